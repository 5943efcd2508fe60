# The Windows programs, each one self-contained file: the MinGW C and C++ runtimes are linked
# in, and so is Qt (a static build, see scripts/build-windows).
if(MINGW)
    target_link_options(soramina PRIVATE -static)
    target_link_options(soramina-cli PRIVATE -static)
endif()

# The locate screen's 検索 opens Windows' own open-file dialog.
target_link_libraries(soramina_app PUBLIC comdlg32)

# The viewer is a window program: no console opens beside it.
set_target_properties(soramina PROPERTIES WIN32_EXECUTABLE ON)

# A static Qt links only the default platform plugin (windows); the command-line tool draws
# on the offscreen one.
get_target_property(qt_core_type Qt6::Core TYPE)
if(qt_core_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(soramina-cli INCLUDE Qt6::QOffscreenIntegrationPlugin)
endif()

# What the Start-menu entries start: it starts the viewer (which prepares the user's folders)
# and shows a system message box when it cannot. Neither Qt nor the C++ runtime's iostreams: a
# window program of a few kilobytes of its own code.
add_executable(soramina-launcher ${CMAKE_SOURCE_DIR}/src/launcher/main_windows.cpp)
target_include_directories(soramina-launcher PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(soramina-launcher PRIVATE shell32)
target_link_options(soramina-launcher PRIVATE -municode)
set_target_properties(soramina-launcher PROPERTIES WIN32_EXECUTABLE ON)
if(MINGW)
    target_link_options(soramina-launcher PRIVATE -static)
endif()

# Icon, version data and application manifest of each program.
set(SORAMINA_RC_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/soramina.ico)
set(SORAMINA_RC_MANIFEST ${CMAKE_SOURCE_DIR}/packaging/windows/soramina.manifest)
set(SORAMINA_RC_COMPANY "ソラミナ開発チーム")
set(SORAMINA_RC_COPYRIGHT "© 2026 ソラミナ開発チーム")
set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
        list(APPEND version_parts 0)
    else()
        list(APPEND version_parts ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN version_parts "," SORAMINA_RC_VERSION_COMMAS)
function(soramina_windows_resources target description)
    set(SORAMINA_RC_NAME ${target})
    set(SORAMINA_RC_FILE ${target}.exe)
    set(SORAMINA_RC_DESCRIPTION ${description})
    configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in
        ${CMAKE_BINARY_DIR}/resources/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/resources/${target}.rc)
    set_property(SOURCE ${CMAKE_BINARY_DIR}/resources/${target}.rc APPEND PROPERTY
        OBJECT_DEPENDS ${SORAMINA_RC_ICON} ${SORAMINA_RC_MANIFEST})
endfunction()
enable_language(RC)
soramina_windows_resources(soramina "ソラミナ 戦略指数と大勢曲線の表示")
soramina_windows_resources(soramina-cli "ソラミナ コマンドライン版")
soramina_windows_resources(soramina-launcher "ソラミナ 起動プログラム")

# Checks run under wine by scripts/test-windows (the GoogleTest suites are built on Linux only):
# the replacement of `driver` on Windows itself, the CP932 table as this build converts it, and
# the list of the desktop's windows with their classes.
add_executable(driver_write_check ${CMAKE_SOURCE_DIR}/tests/windows/driver_write_check.cpp)
target_link_libraries(driver_write_check PRIVATE soramina_data)
add_executable(cp932_table ${CMAKE_SOURCE_DIR}/tests/windows/cp932_table.cpp)
target_link_libraries(cp932_table PRIVATE soramina_platform)
add_executable(window_list ${CMAKE_SOURCE_DIR}/tests/windows/window_list.cpp)
if(MINGW)
    target_link_options(driver_write_check PRIVATE -static)
    target_link_options(cp932_table PRIVATE -static)
    target_link_options(window_list PRIVATE -static)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
