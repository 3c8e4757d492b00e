# SPDX-License-Identifier: MIT
# The browser: zol.js and zol.wasm, linked with the toolkit's WebAssembly platform, and what
# `cmake --install` lays out beside them as the folder a static web server serves: the page,
# the web app manifest, the offline worker, the icons and the licences. scripts/web then fills
# in the page's and the worker's build figures and writes the compressed copies.

# Links shared by the program and everything else built for the browser: the runtime functions
# the toolkit's platform calls from JavaScript, and a memory that grows as the program needs.
add_library(zol_web_link INTERFACE)
target_link_options(zol_web_link INTERFACE
    "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1")

# The message boxes and the other nested event loops return only when the program can pause
# in the middle of a call and go back to the browser's own loop (asyncify): what lets
# QMessageBox::exec() wait for the learner's Enter as on the desktop. Every function is made
# able to pause: a list of only those on the way to a nested loop would save 0.6 MB of the
# brotli download and some 40 ms of the start, but one missing name stops the program the
# first time that way is taken. The stack that holds the paused calls is 64 kB rather than
# emscripten's 4 kB: a margin for the depth of the toolkit's event delivery between a key press
# and the box it opens.
option(ZOL_WEB_ASYNCIFY "Link with asyncify (message boxes wait for their answer)" ON)
set(ZOL_WEB_ASYNCIFY_LINK)
if(ZOL_WEB_ASYNCIFY)
    set(ZOL_WEB_ASYNCIFY_LINK "SHELL:-s ASYNCIFY=1" "SHELL:-s ASYNCIFY_STACK_SIZE=65536")
endif()
target_link_libraries(zol PRIVATE zol_web_link)
target_link_options(zol PRIVATE ${ZOL_WEB_ASYNCIFY_LINK} "SHELL:-s ENVIRONMENT=web")

# The Liberation fonts the desktop draws the windows in, built into the program with their
# licence shipped beside it (src/ui/shippedfonts_web.cpp registers them at start).
set(ZOL_LIBERATION_DIR /usr/share/fonts/truetype/liberation CACHE PATH
    "Folder of the Liberation fonts (Debian's fonts-liberation)")
set(zol_font_files LiberationSans-Regular.ttf LiberationSans-Bold.ttf
    LiberationSerif-Regular.ttf LiberationSerif-Bold.ttf)
foreach(file IN LISTS zol_font_files)
    if(NOT EXISTS ${ZOL_LIBERATION_DIR}/${file})
        message(FATAL_ERROR "The font ${ZOL_LIBERATION_DIR}/${file} is missing: install "
                            "fonts-liberation (scripts/deps)")
    endif()
endforeach()
list(TRANSFORM zol_font_files PREPEND ${ZOL_LIBERATION_DIR}/ OUTPUT_VARIABLE zol_font_paths)
qt_add_resources(zolui zol_fonts PREFIX /fonts BASE ${ZOL_LIBERATION_DIR}
    FILES ${zol_font_paths})

# The core's tests run under Node: a plain program that runs at once rather than the factory
# a page calls, which ends with its exit code. Its WebAssembly is read from the file and
# compiled before it starts (a Node that has fetch() would otherwise take the file's path
# for an address).
add_library(zol_web_test_link INTERFACE)
target_link_libraries(zol_web_test_link INTERFACE zol_web_link)
target_link_options(zol_web_test_link INTERFACE "SHELL:-s MODULARIZE=0"
    "SHELL:-s ENVIRONMENT=node" "SHELL:-s EXIT_RUNTIME=1" "SHELL:-s WASM_ASYNC_COMPILATION=0")

# The icons, drawn by zol_makeicons built for the build machine (scripts/web builds it): the
# page's own icon, the one a phone puts on its home screen, and the two sizes an installed
# web app asks for.
set(ZOL_HOST_MAKEICONS "" CACHE FILEPATH "zol_makeicons for the build machine")
if(NOT ZOL_HOST_MAKEICONS)
    message(FATAL_ERROR "The browser build needs -DZOL_HOST_MAKEICONS=<zol_makeicons built for "
                        "this machine>; scripts/web passes it.")
endif()
set(ZOL_WEB_ICON_SIZES 32 180 192 512)
set(zol_web_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(zol_web_icons)
foreach(size IN LISTS ZOL_WEB_ICON_SIZES)
    list(APPEND zol_web_icons ${zol_web_icon_dir}/${size}x${size}/apps/zol.png)
endforeach()
add_custom_command(OUTPUT ${zol_web_icons}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${ZOL_HOST_MAKEICONS} ${zol_web_icon_dir} ${ZOL_WEB_ICON_SIZES}
    DEPENDS ${ZOL_HOST_MAKEICONS}
    COMMENT "Drawing the program icon for the page"
    VERBATIM)
add_custom_target(zol_web_icons ALL DEPENDS ${zol_web_icons})

# The page, its manifest and worker, with the program's name and version.
set(zol_web_data ${CMAKE_CURRENT_SOURCE_DIR}/data/web)
configure_file(${zol_web_data}/index.html.in index.html @ONLY)
configure_file(${zol_web_data}/manifest.webmanifest.in manifest.webmanifest @ONLY)
configure_file(${zol_web_data}/service-worker.js.in service-worker.js @ONLY)

install(FILES $<TARGET_FILE_DIR:zol>/zol.js $<TARGET_FILE_DIR:zol>/zol.wasm
        ${CMAKE_CURRENT_BINARY_DIR}/index.html ${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest
        ${CMAKE_CURRENT_BINARY_DIR}/service-worker.js DESTINATION .)
foreach(size IN LISTS ZOL_WEB_ICON_SIZES)
    install(FILES ${zol_web_icon_dir}/${size}x${size}/apps/zol.png DESTINATION icons
            RENAME zol-${size}.png)
endforeach()

# The licences of what the program holds that is not ZOL's own: the toolkit, linked in
# statically (its licence texts, Debian's copyright file for its source, the source package,
# the options and the one change it was built with, as scripts/web recorded them), the fonts,
# and how to rebuild and relink the program from source, which the toolkit's licence asks for.
set(zol_qt_notes ${QT6_INSTALL_PREFIX}/source)
if(NOT EXISTS ${zol_qt_notes}/package)
    message(FATAL_ERROR "No record of the toolkit's source in ${zol_qt_notes}: build the "
                        "toolkit with scripts/web")
endif()
foreach(record package configure-options source-change compiler)
    file(READ ${zol_qt_notes}/${record} content)
    string(STRIP "${content}" content)
    string(MAKE_C_IDENTIFIER "ZOL_QT_${record}" variable)
    string(TOUPPER ${variable} variable)
    set(${variable} "${content}")
endforeach()
string(REPLACE " " "=" ZOL_QT_PACKAGE_SPEC "${ZOL_QT_PACKAGE}")
configure_file(${zol_web_data}/licenses.txt.in licenses/README.txt @ONLY)
if(NOT EXISTS /usr/share/doc/fonts-liberation/copyright)
    message(FATAL_ERROR "No copyright file of Debian's fonts-liberation for the built-in fonts")
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/licenses/README.txt
        ${zol_qt_notes}/LGPL-3.0-only.txt ${zol_qt_notes}/GPL-3.0-only.txt DESTINATION licenses)
install(FILES LICENSE DESTINATION licenses RENAME ZOL.txt)
install(FILES ${zol_qt_notes}/copyright DESTINATION licenses RENAME Qt-copyright.txt)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION licenses
        RENAME Liberation-fonts-copyright.txt)
install(FILES /usr/share/common-licenses/GPL-2 DESTINATION licenses RENAME GPL-2.0.txt)

# One empty window built and linked the same way: the yardstick of the start-up benchmark
# (scripts/web --bare), outside the default build.
add_executable(zol_bare EXCLUDE_FROM_ALL bench/bare.cpp)
target_link_libraries(zol_bare PRIVATE Qt6::Widgets zol_web_link zol_warnings)
target_link_options(zol_bare PRIVATE ${ZOL_WEB_ASYNCIFY_LINK} "SHELL:-s ENVIRONMENT=web")
