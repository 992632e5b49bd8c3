# Compiler settings shared by every target.
add_library(tw_optionen INTERFACE)
target_compile_options(tw_optionen INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast)
if(TW_WERROR)
    target_compile_options(tw_optionen INTERFACE -Werror)
endif()
if(TW_SANITIZE)
    target_compile_options(tw_optionen INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
    target_link_options(tw_optionen INTERFACE -fsanitize=address,undefined)
endif()
