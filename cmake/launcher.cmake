# The start-up step that every way of starting the viewer shares (src/launcher): where the viewer
# runs, and the preparation of the user's program directory and demo copy from the installed
# files. The viewer links it; on Windows the Start-menu entries start the viewer through a small
# program of its own (cmake/windows-programs.cmake).
include(GNUInstallDirs)
file(GLOB launcher_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/launcher/*.cpp ${CMAKE_SOURCE_DIR}/src/launcher/*.h)
list(FILTER launcher_srcs EXCLUDE REGEX ".*/launcher/main_windows\\.cpp$")
add_library(soramina_launcher STATIC ${launcher_srcs})
target_include_directories(soramina_launcher PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(soramina_launcher PUBLIC soramina_data)
if(WIN32)
    target_link_libraries(soramina_launcher PUBLIC shell32 ole32 uuid)
endif()
# The installed files as seen from the viewer's folder (bin/ to share/soramina/), so that an
# unpacked package works too.
file(RELATIVE_PATH viewer_to_share /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/soramina)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/launcher/start_dir.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS SORAMINA_VIEWER_TO_SHARE="${viewer_to_share}")
target_link_libraries(soramina PRIVATE soramina_launcher)
