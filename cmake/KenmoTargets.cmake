# Helpers that turn a source folder into a target. Folders are globbed so that adding a file to a
# subsystem needs no edit here; CONFIGURE_DEPENDS re-runs the glob when files come and go.

# kenmo_library(<target> GLOBS <patterns...> [EXCLUDE <regex>] [DEPS <targets...>])
function(kenmo_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "GLOBS;DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_GLOBS})
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kenmo_test(<subsystem> DEPS <targets...> [ENVIRONMENT <k=v...>])
# One GoogleTest executable per folder tests/<subsystem>/, named <subsystem>_tests.
function(kenmo_test sub)
  cmake_parse_arguments(ARG "" "" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${sub}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${sub}_tests ${srcs})
  target_link_libraries(${sub}_tests PRIVATE ${ARG_DEPS} kenmo_test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(${sub}_tests PRIVATE
    KENMO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    KENMO_DEMO_DATASET="${PROJECT_SOURCE_DIR}/samples/demo/demo.duv")
  gtest_discover_tests(${sub}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
