# Every folder of sources lists its files once, in its own CMakeLists.txt, and both the Linux
# and the Windows builds take their targets from those lists. Where the two systems differ, a
# list names each system's files apart; a file is built for one system only.
function(soramina_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES;POSIX;WINDOWS")
    set(chosen ${arg_FILES})
    if(WIN32)
        list(APPEND chosen ${arg_WINDOWS})
    else()
        list(APPEND chosen ${arg_POSIX})
    endif()
    if(chosen)
        target_sources(${target} PRIVATE ${chosen})
    endif()
    foreach(file IN LISTS arg_FILES arg_POSIX arg_WINDOWS)
        get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(GLOBAL APPEND PROPERTY SORAMINA_LISTED_SOURCES ${path})
    endforeach()
endfunction()

# A file that no list names would be built by neither system and its mistakes found by nobody:
# the configuration stops and names it. Files named but missing stop it too (CMake's own error).
function(soramina_check_source_lists)
    set(present)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp
             ${PROJECT_SOURCE_DIR}/${dir}/*.cc ${PROJECT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND present ${found})
    endforeach()
    get_property(listed GLOBAL PROPERTY SORAMINA_LISTED_SOURCES)
    if(listed)
        list(REMOVE_ITEM present ${listed})
    endif()
    if(present)
        list(JOIN present "\n  " unlisted)
        message(FATAL_ERROR "Not named in any folder's CMakeLists.txt:\n  ${unlisted}")
    endif()
endfunction()
