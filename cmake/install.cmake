# Installation as a desktop program (cmake --install) and its Debian package (CPack).
#   bin/soramina, bin/soramina-cli          the viewer (what the menu entry starts) and the tool
#   share/soramina/program/                 pictures and advice texts of a program directory
#   share/soramina/demo/                    the demo installation with its host data
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man1, share/doc,
#   share/lintian/overrides
# Instrumented builds (sanitizers, fuzzing) are never installed.
if(SORAMINA_SANITIZE OR SORAMINA_FUZZ OR NOT UNIX OR APPLE)
    return()
endif()
include(GNUInstallDirs)

set(SORAMINA_APP_ID jp.soramina.Viewer)
set(packaging_src ${CMAKE_SOURCE_DIR}/packaging/linux)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(share_dir ${CMAKE_INSTALL_DATADIR}/soramina)

install(TARGETS soramina soramina-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripping install (the package's) also drops the compiler's version notes, as Debian's own
# packages do (dh_strip): strip alone keeps .comment and .note.
foreach(program soramina soramina-cli)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# The files of a program directory, as the demo build makes them (advice texts in CP932).
list(TRANSFORM SORAMINA_PROGRAM_FILES PREPEND ${CMAKE_BINARY_DIR}/demo/ OUTPUT_VARIABLE program_files)
install(FILES ${program_files} DESTINATION ${share_dir}/program)
# The demo holds the same files: each is a relative link to the program directory's copy, so
# that the package ships them once. The viewer's per-user copy of the demo reads through the
# links and gets plain files (launcher/user_dirs.cpp).
set(demo_excludes PATTERN driver EXCLUDE)
foreach(name ${SORAMINA_PROGRAM_FILES})
    list(APPEND demo_excludes PATTERN ${name} EXCLUDE)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/demo/ DESTINATION ${share_dir}/demo ${demo_excludes})
foreach(name ${SORAMINA_PROGRAM_FILES})
    set(link "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${share_dir}/demo/${name}")
    install(CODE "message(STATUS \"Installing: ${link} -> ../program/${name}\")
        file(CREATE_LINK ../program/${name} \"${link}\" SYMBOLIC)")
endforeach()

# The demo's `driver` names an absolute path below the install prefix; it is made here, so that
# installing only copies files. The package is built from a tree configured with prefix /usr (scripts/package), as Debian builds with CMake; DESTDIR stages.
set(demo_driver ${packaging_out}/demo-driver)
file(CONFIGURE OUTPUT ${demo_driver}
     CONTENT "${CMAKE_INSTALL_PREFIX}/${share_dir}/demo/hostdata/\n" NEWLINE_STYLE CRLF)
install(FILES ${demo_driver} DESTINATION ${share_dir}/demo RENAME driver)
install(FILES ${packaging_src}/${SORAMINA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES ${packaging_src}/${SORAMINA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${packaging_src}/icons/icon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${SORAMINA_APP_ID}.png)
endforeach()
install(FILES ${packaging_src}/icons/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SORAMINA_APP_ID}.svg)

# Manual pages and the changelog, compressed as Debian wants them: the viewer's page is written
# by hand, the tool's made by help2man from its --help (packaging/linux/make_cli_manual.sh).
# Only a tree that makes the package needs help2man and gzip; a build for development and tests
# leaves these files out.
option(SORAMINA_PACKAGE "Make the manual pages and the changelog of the package (needs help2man, gzip)" OFF)
if(SORAMINA_PACKAGE)
    find_program(HELP2MAN help2man REQUIRED)
    find_program(GZIP gzip REQUIRED)
    add_custom_command(OUTPUT ${packaging_out}/soramina.1.gz
        COMMAND ${GZIP} -9nc ${packaging_src}/soramina.1 > ${packaging_out}/soramina.1.gz
        DEPENDS ${packaging_src}/soramina.1
        VERBATIM)
    add_custom_command(OUTPUT ${packaging_out}/soramina-cli.1.gz
        COMMAND ${packaging_src}/make_cli_manual.sh $<TARGET_FILE:soramina-cli> ${PROJECT_VERSION}
                ${packaging_out}/soramina-cli.1.gz
        DEPENDS soramina-cli ${packaging_src}/make_cli_manual.sh
        VERBATIM)
    add_custom_command(OUTPUT ${packaging_out}/changelog.gz
        COMMAND ${GZIP} -9nc ${packaging_src}/changelog > ${packaging_out}/changelog.gz
        DEPENDS ${packaging_src}/changelog
        VERBATIM)
    add_custom_target(packaging_files ALL DEPENDS
        ${packaging_out}/soramina.1.gz ${packaging_out}/soramina-cli.1.gz ${packaging_out}/changelog.gz)
    install(FILES ${packaging_out}/soramina.1.gz ${packaging_out}/soramina-cli.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${packaging_src}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging_src}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME soramina)

# The Debian package: soramina_<version>_<arch>.deb (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME soramina)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "market-timing viewer of a Japanese market index")
# The summary is the package's synopsis, the description its extended text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ソラミナ reads the weekly bars of a Japanese market index from the data files of
a host stock-analysis product and shows the strategy index (0 to 100), its
smoothed copy and the major trend curve on three screens, in Japanese. The
charts can be printed; soramina-cli prints the same figures without a display.
A demo installation shows the screens without a host product.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The payload compressed as Debian's own packages are.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ソラミナ開発チーム <dev@soramina.jp>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://soramina.jp/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: the screens' fonts and Qt's platform plugins (Qt's Japanese texts
# are built into the programs).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
