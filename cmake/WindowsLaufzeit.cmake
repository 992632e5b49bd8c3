# What a program built for Windows needs beside its .exe: Qt's libraries and platform plugins and the compiler's
# runtime libraries, copied beside it with each build, so the programs and tests start from the build folder (under Wine too).
# The window program also gets the style of Windows (styles/) and Qt's German texts (translations/, from the build
# machine's Qt: the files are the same on every system).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll OUTPUT_VARIABLE tw_libstdcxx
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll OUTPUT_VARIABLE tw_libgcc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll OUTPUT_VARIABLE tw_winpthread
                OUTPUT_STRIP_TRAILING_WHITESPACE)

find_file(tw_qtbase_de qtbase_de.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

function(tw_windows_laufzeit ziel)
    set(dateien ${tw_libstdcxx} ${tw_libgcc} ${tw_winpthread})
    set(plugins)
    set(fenster)
    if(TARGET Qt6::Core)
        list(APPEND dateien $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>)
        foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QMinimalIntegrationPlugin)
            if(TARGET Qt6::${plugin})
                list(APPEND plugins $<TARGET_FILE:Qt6::${plugin}>)
            endif()
        endforeach()
    endif()
    foreach(modul Widgets PrintSupport)
        if(TARGET Qt6::${modul})
            list(APPEND dateien $<TARGET_FILE:Qt6::${modul}>)
        endif()
    endforeach()
    if(ziel STREQUAL "Tagesweiser")
        if(TARGET Qt6::QWindowsVistaStylePlugin)
            list(APPEND fenster
                 COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${ziel}>/styles
                 COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
                         $<TARGET_FILE_DIR:${ziel}>/styles)
        endif()
        if(tw_qtbase_de)
            list(APPEND fenster
                 COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${ziel}>/translations
                 COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tw_qtbase_de} $<TARGET_FILE_DIR:${ziel}>/translations)
        else()
            message(WARNING "qtbase_de.qm fehlt (Paket qt6-translations-l10n): Qts Knöpfe bleiben englisch")
        endif()
    endif()
    add_custom_target(${ziel}_laufzeit
                      COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${ziel}>/platforms
                      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dateien} $<TARGET_FILE_DIR:${ziel}>
                      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plugins} $<TARGET_FILE_DIR:${ziel}>/platforms
                      ${fenster}
                      VERBATIM)
    add_dependencies(${ziel} ${ziel}_laufzeit)
endfunction()

foreach(ziel tagesweiser-cli tw_tests Tagesweiser)
    if(TARGET ${ziel})
        tw_windows_laufzeit(${ziel})
    endif()
endforeach()
