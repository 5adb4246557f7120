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

# The .cpp files of the current folder, and with recurse set those of its subfolders too; with recurse set to
# SUBFOLDERS, only those of its subfolders (the folder's own are programs). A subfolder support/ holds a test
# folder's helpers, a library of their own, and is left out.
function(korvanel_glob_sources out recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER found EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/support/")
    if(recurse STREQUAL "SUBFOLDERS")
      list(FILTER found INCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/[^/]+/")
    endif()
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Precompiled headers: the standard library and third-party headers that most sources include, compiled once for
# each kind of target (plain, Qt, tests) and reused by every target of that kind, which compiles them
# with the same flags and definitions. Larger sets (with Asio, or with all of Qt) cost each source more to load
# than they save in parsing.
set(KORVANEL_PCH_HEADERS <algorithm> <cstdint> <functional> <list> <map> <memory> <mutex> <optional> <set>
  <string> <string_view> <vector> <pugixml.hpp>)
set(KORVANEL_PCH_QT_HEADERS <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QString> <QVBoxLayout> <QWidget>)
set(KORVANEL_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
# Test programs compile their sources in batches of this many, each batch one translation unit.
set(KORVANEL_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per translation unit of a test program")

# Whether the target links the given library, itself or through the libraries it links.
function(korvanel_links target library out)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending item)
    if(item STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    get_target_property(type ${item} TYPE)
    if(imported)
      continue()
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# A program runs only the matrix-script worker beside it (devices/scripts/MatrixWorkerPath.h): a test or benchmark
# program that may run matrix scripts gets a link to the one the build made beside it.
function(korvanel_needs_matrix_worker target)
  korvanel_links(${target} korvanel_devices runsScripts)
  if(runsScripts)
    add_dependencies(${target} korvanel_matrix_worker)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:korvanel_matrix_worker>
              $<TARGET_FILE_DIR:${target}>/korvanel_matrix_worker)
  endif()
endfunction()

# Gives the target the precompiled headers of its kind: with Qt's widgets if it links them, with GoogleTest and
# GoogleMock if it links them. The first target of a kind creates the library that compiles them.
function(korvanel_precompile_headers target)
  korvanel_links(${target} Qt6::Widgets qt)
  korvanel_links(${target} GTest::gtest test)
  set(kind korvanel_pch)
  set(headers ${KORVANEL_PCH_HEADERS})
  set(links)
  if(qt)
    string(APPEND kind _qt)
    list(APPEND headers ${KORVANEL_PCH_QT_HEADERS})
    list(APPEND links Qt6::Widgets)
  endif()
  if(test)
    string(APPEND kind _test)
    list(APPEND headers ${KORVANEL_PCH_TEST_HEADERS})
    list(APPEND links GTest::gmock)
  endif()
  # Qt's test library defines each target's own folders, which a precompiled header must be compiled with. A
  # target of no more sources than one unity batch would spend more time and over 200 MB of disk on its own
  # header than the header saves it.
  if(qt AND test)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    if(count GREATER KORVANEL_UNITY_BATCH_SIZE)
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
    return()
  endif()
  if(NOT TARGET ${kind})
    add_library(${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
    target_link_libraries(${kind} PRIVATE ${links})
    korvanel_warnings(${kind})
    target_precompile_headers(${kind} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${kind})
endfunction()

# A static library of the current folder's sources; with RECURSE of its subfolders' too, with SUBFOLDERS of its
# subfolders' only.
function(korvanel_library name)
  cmake_parse_arguments(ARG "RECURSE;SUBFOLDERS" "" "DEPS" ${ARGN})
  set(recurse ${ARG_RECURSE})
  if(ARG_SUBFOLDERS)
    set(recurse SUBFOLDERS)
  endif()
  korvanel_glob_sources(sources "${recurse}")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    korvanel_warnings(${name})
    korvanel_precompile_headers(${name})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KORVANEL_UNITY_BATCH_SIZE})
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
  korvanel_needs_matrix_worker(${name})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE korvanel_qtest_main Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE korvanel_test_main)
  endif()
  korvanel_precompile_headers(${name})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KORVANEL_UNITY_BATCH_SIZE})
  # A batch includes each source into one translation unit, where GCC takes a fixture in a source's anonymous
  # namespace for one in a header that other translation units could see; each source still stands alone.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # Tests of one program that share a file outside a temporary folder name it as a lock, so CTest runs them apart.
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  # CTest lists the tests before its run; a sanitised program on a busy machine may take far longer than the
  # default 5 s to list them, and a listing cut short fails the whole run.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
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
  if(TARGET ${name})
    korvanel_needs_matrix_worker(${name})
    korvanel_precompile_headers(${name})
  endif()
endfunction()
