# Configures the project as a packager does (no options beyond the build type) and checks that
# warnings are not errors there: one compiler's false alarm at -O3 must not fail their build.
# Run with -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder>.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DCMAKE_BUILD_TYPE=Release
          -DKENMO_UI=OFF -DKENMO_TESTS=OFF -DKENMO_BENCH=OFF
  RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configure failed: ${errors}")
endif()
file(STRINGS "${WORK_DIR}/CMakeCache.txt" werror REGEX "^KENMO_WERROR:")
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT werror STREQUAL "KENMO_WERROR:BOOL=OFF")
  message(FATAL_ERROR "a plain configure gives '${werror}', expected KENMO_WERROR:BOOL=OFF")
endif()
