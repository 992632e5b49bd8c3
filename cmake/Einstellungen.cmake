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
if(WIN32)
    # Windows 10 and later; windows.h without its min/max macros.
    target_compile_definitions(tw_optionen INTERFACE _WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX WIN32_LEAN_AND_MEAN
                                                     UNICODE _UNICODE)
endif()
