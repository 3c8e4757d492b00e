# SPDX-License-Identifier: MIT
# Windows: zol.exe is a windowed program (no console) with its icon, version and manifest
# built in; `cmake --install` lays out the folder the zip and the installer hold: the program,
# the toolkit's libraries and plugin, the fonts, the compiler's runtime libraries and the
# licences.
enable_language(RC)
set_target_properties(zol PROPERTIES WIN32_EXECUTABLE ON)
# No link time in the program's header: two builds of the same source give the same bytes.
target_link_options(zol PRIVATE -Wl,--no-insert-timestamp)

# The icon file, drawn by zol_makeicons: the one built here, or for a cross build the one
# built for the build machine (scripts/windows builds it).
set(ZOL_HOST_MAKEICONS "" CACHE FILEPATH "zol_makeicons for the build machine (cross builds)")
if(CMAKE_CROSSCOMPILING)
    if(NOT ZOL_HOST_MAKEICONS)
        message(FATAL_ERROR "A cross build for Windows needs -DZOL_HOST_MAKEICONS=<zol_makeicons "
                            "built for this machine>; scripts/windows passes it.")
    endif()
    set(zol_makeicons ${ZOL_HOST_MAKEICONS})
else()
    set(zol_makeicons zol_makeicons)
endif()
set(zol_ico ${CMAKE_CURRENT_BINARY_DIR}/zol.ico)
add_custom_command(OUTPUT ${zol_ico}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${zol_makeicons} --ico ${zol_ico} 16 20 24 32 40 48 64 256
    DEPENDS ${zol_makeicons}
    COMMENT "Drawing the program icon for Windows"
    VERBATIM)

configure_file(data/windows/zol.rc.in zol.rc @ONLY)
configure_file(data/windows/zol.exe.manifest zol.exe.manifest COPYONLY)
target_sources(zol PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zol.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/zol.rc PROPERTIES
    OBJECT_DEPENDS "${zol_ico};${CMAKE_CURRENT_BINARY_DIR}/zol.exe.manifest")

# The folder: zol.exe, the toolkit beside it (Windows looks there first), its plugins in the
# subfolders it looks in, and the licences of everything that is not ZOL's own.
install(TARGETS zol RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# The Liberation fonts the windows are drawn in (src/ui/shippedfonts_windows.cpp registers
# them from the fonts folder beside the program): Debian's fonts-liberation, the files the
# Linux build draws with. A copy lies beside the program and beside the test programs in the
# build tree too, so that they run as the installed program does.
set(zol_font_folder /usr/share/fonts/truetype/liberation)
set(ZOL_SHIPPED_FONTS)
foreach(font LiberationSans-Regular LiberationSans-Bold LiberationSerif-Regular
        LiberationSerif-Bold)
    if(NOT EXISTS ${zol_font_folder}/${font}.ttf)
        message(FATAL_ERROR "${zol_font_folder}/${font}.ttf is missing: install fonts-liberation")
    endif()
    list(APPEND ZOL_SHIPPED_FONTS ${zol_font_folder}/${font}.ttf)
endforeach()
file(COPY ${ZOL_SHIPPED_FONTS} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
install(FILES ${ZOL_SHIPPED_FONTS} DESTINATION fonts)
execute_process(COMMAND dpkg-query -W -f=\${Version} fonts-liberation
                OUTPUT_VARIABLE ZOL_FONTS_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's runtime library ${runtime} is not found")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

# The licences of everything in the folder that is not ZOL's own: the toolkit's (with what
# scripts/windows recorded beside it: its licence texts, Debian's copyright file for its source,
# the source package's name and version and the options it was built with) and those of the
# compiler's runtime libraries, from Debian's copyright files for them.
set(zol_qt_notes ${QT6_INSTALL_PREFIX}/source)
if(NOT EXISTS ${zol_qt_notes}/package)
    message(FATAL_ERROR "No record of the toolkit's source in ${zol_qt_notes}: build the "
                        "toolkit with scripts/windows")
endif()
file(STRINGS ${zol_qt_notes}/package ZOL_QT_PACKAGE LIMIT_COUNT 1)
string(REPLACE " " "=" ZOL_QT_PACKAGE_SPEC "${ZOL_QT_PACKAGE}")
file(READ ${zol_qt_notes}/configure-options ZOL_QT_OPTIONS)
string(STRIP "${ZOL_QT_OPTIONS}" ZOL_QT_OPTIONS)
configure_file(data/windows/licenses.txt.in licenses/README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/licenses/README.txt
        ${zol_qt_notes}/LGPL-3.0-only.txt ${zol_qt_notes}/GPL-3.0-only.txt DESTINATION licenses)
install(FILES LICENSE DESTINATION licenses RENAME ZOL.txt)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION licenses
        RENAME Liberation-fonts-copyright.txt)
install(FILES /usr/share/common-licenses/GPL-2 DESTINATION licenses RENAME GPL-2.0-only.txt)
install(FILES ${zol_qt_notes}/copyright DESTINATION licenses RENAME Qt-copyright.txt)
foreach(notice "gcc-mingw-w64-x86-64-posix-runtime:GCC-runtime" "mingw-w64-x86-64-dev:MinGW-w64")
    string(REPLACE ":" ";" notice ${notice})
    list(GET notice 0 package)
    list(GET notice 1 name)
    if(NOT EXISTS /usr/share/doc/${package}/copyright)
        message(FATAL_ERROR "No copyright file of Debian's ${package} for the runtime libraries")
    endif()
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses
            RENAME ${name}-copyright.txt)
endforeach()
