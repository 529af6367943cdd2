# One static library per folder: every .cpp of the folder (not below it), so a
# folder may hold both its own library and subfolders with theirs.
function(zovade_library name)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Z_DEPS})
endfunction()

# Adds every subfolder that has a CMakeLists.txt (common/<theme>, documents/<register>, …).
# Libraries name each other as link dependencies, so the order does not matter.
function(zovade_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(f ${lists})
    get_filename_component(d ${f} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()

# Test code itself needs no optimisation (what it tests is built as the product is): at -O0 it
# compiles a fifth faster. And a test folder is one unity file: each batch parses the same Qt and
# GoogleTest headers again, a large part of a test batch's time.
function(zovade_test_compile target)
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# One test executable per library: every .cpp of tests/<folder>.
# The test folder mirrors the library's folder.
function(zovade_tests name)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE testlib ${Z_DEPS})
  zovade_test_compile(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZOVADE_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 1800)
endfunction()
