# The Windows programs, each one self-contained file: the MinGW C and C++ runtimes are linked
# in, and so is Qt (a static build, see scripts/build-windows).
if(MINGW)
    foreach(program soramina soramina-cli soramina-launcher)
        target_link_options(${program} PRIVATE -static)
    endforeach()
endif()

# The viewer is a window program: no console opens beside it.
set_target_properties(soramina PROPERTIES WIN32_EXECUTABLE ON)

# A static Qt links only the default platform plugin (windows); the command-line tool draws
# on the offscreen one.
get_target_property(qt_core_type Qt6::Core TYPE)
if(qt_core_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(soramina-cli INCLUDE Qt6::QOffscreenIntegrationPlugin)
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

include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
