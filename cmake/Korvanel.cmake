# One static library per source folder; every .cpp in the folder belongs to it, and with RECURSE every .cpp
# of its subfolders too.
function(korvanel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${KORVANEL_WERROR}>:-Werror>)
  # GCC 12 in optimised builds takes copies inside std::string and std::vector (an assignment, a concatenation,
  # a resize, an insert) for overlapping or out-of-bounds ones (GCC bugs 105329, 105651, 107852); these warnings
  # fire all over such builds and never on a real fault here. The unoptimised test build, which CI runs, keeps
  # them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(falsePositives -Wno-restrict -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
    target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:${falsePositives}>")
  endif()
endfunction()

# The .cpp files of the current folder, and of its subfolders when recurse is set.
function(korvanel_glob_sources out recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(korvanel_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  korvanel_glob_sources(sources ${ARG_RECURSE})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    korvanel_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# An executable of the current folder's .cpp files (with recurse, of its subfolders' too), linked to the libraries
# given; none for a folder without sources.
function(korvanel_folder_program name recurse)
  korvanel_glob_sources(sources ${recurse})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    korvanel_warnings(${name})
  endif()
endfunction()

# One test program per tested folder, each test case a CTest test. It links the shared test helpers
# (korvanel_testsupport), or the ones named by SUPPORT.
function(korvanel_test_program name)
  cmake_parse_arguments(ARG "QT;RECURSE" "RESOURCE_LOCK;SUPPORT" "DEPS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT korvanel_testsupport)
  endif()
  korvanel_folder_program(${name} "${ARG_RECURSE}" ${ARG_DEPS} ${ARG_SUPPORT} GTest::gmock)
  if(NOT TARGET ${name})
    return()
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE korvanel_qtest_main Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE korvanel_test_main)
  endif()
  # Tests of one program that share a file outside a temporary folder name it as a lock, so CTest runs them apart.
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # One value per property: a list value would be split into property names on its way to CTest.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ${lock})
endfunction()

# Compiles the bytes of a source file into a library: the array `symbol` and its length `symbol_size`.
function(korvanel_embed_file target input symbol)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${input} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "Embedding ${input}")
  target_sources(${target} PRIVATE ${output})
endfunction()

# One benchmark program per benchmarked folder; its rows join the table of scripts/bench (see bench/support/BenchRow.h).
function(korvanel_bench_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  korvanel_folder_program(${name} FALSE ${ARG_DEPS} korvanel_benchsupport)
endfunction()
