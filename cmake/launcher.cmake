# soramina-launcher, the program the menu entry starts: it prepares the per-user program
# directory and starts the viewer there. Installed in libexec; it finds the viewer and the
# shared files by their paths relative to its own folder, so an unpacked package works too.
# It belongs to the Linux desktop installation only.
if(NOT UNIX OR APPLE)
    return()
endif()
include(GNUInstallDirs)
set(SORAMINA_LAUNCHER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/soramina)

file(GLOB launcher_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/launcher/*.cpp ${CMAKE_SOURCE_DIR}/src/launcher/*.h)
list(FILTER launcher_srcs EXCLUDE REGEX ".*/launcher/main(_windows)?\\.cpp$")
add_library(soramina_launcher STATIC ${launcher_srcs})
target_include_directories(soramina_launcher PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(soramina_launcher PUBLIC soramina_widgets soramina_data)

file(RELATIVE_PATH launcher_to_viewer /${SORAMINA_LAUNCHER_DIR} /${CMAKE_INSTALL_BINDIR}/soramina)
file(RELATIVE_PATH launcher_to_share /${SORAMINA_LAUNCHER_DIR} /${CMAKE_INSTALL_DATADIR}/soramina)
add_executable(soramina-launcher ${CMAKE_SOURCE_DIR}/src/launcher/main.cpp)
target_link_libraries(soramina-launcher PRIVATE soramina_launcher)
target_compile_definitions(soramina-launcher PRIVATE
    SORAMINA_LAUNCHER_TO_VIEWER="${launcher_to_viewer}"
    SORAMINA_LAUNCHER_TO_SHARE="${launcher_to_share}")
