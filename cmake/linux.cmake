# SPDX-License-Identifier: MIT
# The program icon in the theme sizes, drawn at build time by the code that draws the
# window icon; the manual page and the Debian changelog compressed as Debian keeps them.
set(ZOL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(zol_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(zol_icon_files)
foreach(size IN LISTS ZOL_ICON_SIZES)
    list(APPEND zol_icon_files ${zol_icon_dir}/${size}x${size}/apps/zol.png)
endforeach()
add_custom_command(OUTPUT ${zol_icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:zol_makeicons> ${zol_icon_dir} ${ZOL_ICON_SIZES}
    DEPENDS zol_makeicons
    COMMENT "Drawing the program icon in the theme sizes"
    VERBATIM)

find_program(GZIP_PROGRAM gzip REQUIRED)
set(zol_compressed)
foreach(file zol.1 changelog)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/data/${file})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/${file} ${copy}
        COMMAND ${GZIP_PROGRAM} -9nf ${copy}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/${file}
        VERBATIM)
    list(APPEND zol_compressed ${copy}.gz)
endforeach()
add_custom_target(zol_data ALL DEPENDS ${zol_icon_files} ${zol_compressed})

include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS zol RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compilers' notes .comment and .note, as
# Debian's own strip step does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zol\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES data/zol.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/localhost.zol.zol.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${zol_icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/zol.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(ZOL_DEBIAN_PACKAGE)
    # ZOL is packaged where it is made, a native package: its changelog is changelog.gz.
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    # lintian's overrides, each with its reason.
    install(FILES data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME zol)
endif()

# The Debian package: scripts/package runs cpack on a release build. The maintainer address
# is on the reserved name localhost: ZOL has no mailbox, and no real domain is implied.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zol)
set(CPACK_PACKAGE_VENDOR "Equipo ZOL")
set(CPACK_PACKAGE_CONTACT "Equipo ZOL <zol@zol.localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "drills for the Spanish personal pronouns, for Hungarian speakers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ZOL is a desktop drill program for one chapter of Spanish grammar, the
personal pronouns, written for learners whose first language is Hungarian.
Its seventeen exercises follow Units 5, 9, 10 and 11 of a printed exercise
book: filling the gap of a reply sentence, rewriting sentences after a
model, and building sentences, questions and answers about eight pictures.
Every screen text is Spanish; the help is in Spanish and in Hungarian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# The toolkit's Wayland support, for a Wayland desktop without an X server beside it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
