# Read by cpack for each generator (CPACK_PROJECT_CONFIG_FILE): the package file names, and the
# four-part version of the setup program's version data, from the version in force.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "soramina-${CPACK_PACKAGE_VERSION}-setup")
else()
    set(CPACK_PACKAGE_FILE_NAME "soramina-${CPACK_PACKAGE_VERSION}-win64")
endif()
string(REGEX MATCHALL "[0-9]+" version_parts "${CPACK_PACKAGE_VERSION}")
list(APPEND version_parts 0 0 0 0)
list(SUBLIST version_parts 0 4 version_parts)
list(JOIN version_parts "." CPACK_SORAMINA_VERSION_4)
