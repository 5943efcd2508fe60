# The Windows installation and its packages (CPack, scripts/package-windows):
#   soramina-<version>-setup.exe   a per-user setup program (NSIS, Japanese)
#   soramina-<version>-win64.zip   the same files to unpack anywhere
# Installed, in %LOCALAPPDATA%\Programs\Soramina by default:
#   soramina.exe, soramina-cli.exe   the viewer and the command-line tool
#   soramina-launcher.exe            what the Start-menu entries start
#   program\                         pictures and advice texts of a program directory
#   demo\                            the demo installation with its host data
# The pictures, advice texts and demo data are the Linux build's demo installation (the same
# bytes on both systems), named by SORAMINA_DEMO_TREE.
install(TARGETS soramina soramina-cli soramina-launcher RUNTIME DESTINATION .)

set(SORAMINA_DEMO_TREE "" CACHE PATH "The demo installation of a Linux build (build/demo) to package")
if(SORAMINA_DEMO_TREE)
    list(TRANSFORM SORAMINA_PROGRAM_FILES PREPEND ${SORAMINA_DEMO_TREE}/ OUTPUT_VARIABLE program_files)
    install(FILES ${program_files} DESTINATION program)
    # The demo's `driver` is written by the viewer in the user's copy.
    install(DIRECTORY ${SORAMINA_DEMO_TREE}/ DESTINATION demo PATTERN driver EXCLUDE)
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME soramina)
set(CPACK_PACKAGE_VENDOR "ソラミナ開発チーム")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Soramina)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ソラミナ 戦略指数と大勢曲線の表示")
set(CPACK_STRIP_FILES OFF)
# The file names of each generator, also for a version given to cpack with -D.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/windows/cpack-config.cmake)
# The setup program's script is our own (packaging/windows/NSIS.template.in): per user, in
# Japanese, with the uninstall entry and shortcuts it names.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/soramina.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_SOURCE_DIR}/packaging/windows/soramina.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_SORAMINA_COPYRIGHT "${SORAMINA_RC_COPYRIGHT}")
# Lists the package's files with their sizes for the setup script, which stages and checks them.
set(CPACK_SORAMINA_PACKAGE_FILES_SCRIPT ${CMAKE_SOURCE_DIR}/packaging/windows/package-files.sh)
include(CPack)
