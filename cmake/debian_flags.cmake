# Programs built for use (not the instrumented sanitizer and fuzzing builds) are compiled as Debian
# compiles its packages: the flags of dpkg-buildflags with every hardening feature (fortified
# functions, strong stack protector, read-only relocations bound at start, position-independent
# code), and the stack clash and control-flow protection that later Debian releases add to them
# (the control-flow mark reaches a program only where the C library's start files carry it too,
# which Debian 12's do not).
# Paths of the source and build trees are mapped to ".", so that no folder of the building
# machine reaches a program: builds of one commit in different folders give the same bytes.
if(SORAMINA_SANITIZE OR SORAMINA_FUZZ OR NOT UNIX OR APPLE)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # dpkg-buildflags maps the folder it runs in to ".".
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS} -fstack-clash-protection -fcf-protection
    -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
add_link_options(${debian_LDFLAGS})
