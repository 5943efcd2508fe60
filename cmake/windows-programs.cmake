# The two Windows programs, each one self-contained file: the MinGW C and C++ runtimes are
# linked in, and so are Qt and ICU (a static build, see scripts/build-windows).
if(MINGW)
    target_link_options(soramina PRIVATE -static)
    target_link_options(soramina-cli PRIVATE -static)
endif()

# The viewer is a window program: no console opens beside it.
set_target_properties(soramina PROPERTIES WIN32_EXECUTABLE ON)

# A static Qt links only the default platform plugin (windows); the command-line tool draws
# on the offscreen one.
get_target_property(qt_core_type Qt6::Core TYPE)
if(qt_core_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(soramina-cli INCLUDE Qt6::QOffscreenIntegrationPlugin)
endif()

# A check of the replacement of `driver` on Windows itself, run under wine by
# scripts/test-windows (the GoogleTest suites are built on Linux only).
add_executable(driver_write_check ${CMAKE_SOURCE_DIR}/tests/windows/driver_write_check.cpp)
target_link_libraries(driver_write_check PRIVATE soramina_data)
if(MINGW)
    target_link_options(driver_write_check PRIVATE -static)
endif()
