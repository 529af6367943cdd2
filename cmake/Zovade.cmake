# One static library per folder: every .cpp of the folder (not below it), so a
# folder may hold both its own library and subfolders with theirs.
# PARTS: subfolders whose sources belong to this library too, a large register split by concern
# (its window, lines, operations, …) whose parts call each other both ways and so stay one library.
function(zovade_library name)
  cmake_parse_arguments(Z "" "" "DEPS;PARTS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(p ${Z_PARTS})
    file(GLOB part CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${p}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${p}/*.h)
    list(APPEND srcs ${part})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Z_DEPS})
  zovade_product_compile(${name})
  zovade_keep_registration(${name} ${srcs})
endfunction()

# A library registers its windows from a static object of its …Logi.cpp (ZOVADE_LOGI, common/data/
# LoguRegistrs.h) that no other file names: every program linking the library asks the linker for the
# object's symbol, so the object, and with it the registration, is never left out of a static link.
function(zovade_keep_registration name)
  foreach(f ${ARGN})
    if(f MATCHES "Logi\\.cpp$")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
      file(STRINGS ${f} rindas REGEX "^ZOVADE_LOGI\\(")
      foreach(r ${rindas})
        string(REGEX REPLACE "^ZOVADE_LOGI\\(([A-Za-z0-9_]+).*" "\\1" id "${r}")
        target_link_options(${name} INTERFACE "LINKER:--undefined=zovade_logi_${id}")
      endforeach()
    endif()
  endforeach()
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

# Test programs and benchmarks are many programs that each link much of the product statically:
# lld links them about four times faster than the default linker. The product's own programs keep
# the system's default.
find_program(ZOVADE_LLD ld.lld)
function(zovade_fast_link target)
  if(ZOVADE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# The standard and Qt headers that most of the code parses (the tests add GoogleTest's), compiled
# once per build into a precompiled header that the targets share (zovade_shared_pch).
set(ZOVADE_PCH_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstdio> <cstring> <deque> <functional> <map> <memory>
    <optional> <set> <string> <tuple> <unordered_map> <utility> <variant> <vector>
    <QString> <QStringList> <QByteArray> <QVariant> <QDate> <QDateTime> <QHash> <QMap> <QList>
    <QSet> <QVector> <QLocale> <QDir> <QFile> <QFileInfo> <QSaveFile> <QTemporaryDir> <QUrl>
    <QRegularExpression> <QElapsedTimer> <QObject> <QPointer> <QEvent> <QKeyEvent> <QImage> <QColor>
    <QFont> <QApplication> <QWidget> <QDialog> <QAction> <QMenu> <QMenuBar> <QToolBar> <QStatusBar>
    <QLineEdit> <QPlainTextEdit> <QPushButton> <QRadioButton> <QButtonGroup> <QComboBox>
    <QCheckBox> <QLabel> <QDateEdit> <QTabWidget> <QGroupBox> <QScrollArea> <QSplitter>
    <QProgressBar> <QMessageBox> <QListWidget> <QTreeWidget> <QTableWidget> <QTableView>
    <QHeaderView> <QAbstractItemModel> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QFormLayout>)

# A target that only compiles those headers with the flags its users compile with: a precompiled
# header is used only where the compiler options and predefined macros match the ones it was
# made with, so the host links what the users link (see zovade_tests, bench/).
function(zovade_pch_host name)
  cmake_parse_arguments(Z "" "" "HEADERS;DEPS" ${ARGN})
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "")
  endif()
  add_library(${name} OBJECT ${src})
  target_link_libraries(${name} PRIVATE ${Z_DEPS})
  target_precompile_headers(${name} PRIVATE ${Z_HEADERS})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
endfunction()

# Compiles a program's sources with the precompiled header of the host. CMake adds -Winvalid-pch,
# so where a define makes the header unusable a ZOVADE_WERROR build fails at once instead of every
# program quietly parsing the headers again.
function(zovade_shared_pch target host)
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# The product's libraries and programs (and the benchmarks) share one precompiled header built
# with the product's flags: each unity batch otherwise parses the same standard and Qt headers
# again, about half of the product's compile. A precompiled header is unusable where a macro it
# was made with is not defined, so its host defines only what every user does (Qt Core's) and
# merely finds the widget headers.
option(ZOVADE_PRODUCT_PCH "The product shares one precompiled header" ON)
function(zovade_product_pch_host)
  zovade_pch_host(zovade_product_pch HEADERS ${ZOVADE_PCH_HEADERS} DEPS Qt6::Core)
  target_include_directories(zovade_product_pch PRIVATE
                             $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()
function(zovade_product_compile target)
  if(ZOVADE_PRODUCT_PCH)
    zovade_shared_pch(${target} zovade_product_pch)
    # moc's few small files would cost more loading the header than they parse
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Test code itself needs no optimisation (what it tests is built at the build type's level): at -O0 it
# compiles a fifth faster. And a test folder is one unity file: each batch parses the same Qt and
# GoogleTest headers again, a large part of a test batch's time.
function(zovade_test_compile target)
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# CTest's test `name` running COMMAND, or with DALAS n (more than 1) the tests name_1 … name_n side by
# side, each running the k-th part of the program's cases (ZOVADE_TEST_DALA, tests/testlib/TestMain.cpp)
# in a working folder of its own under the test folder's build folder (WORKING_DIRECTORY, when given,
# is the single test's). COST: seconds the whole program takes, shared among the parts. "@DALA@" in
# COMMAND stands for the part's number (0 for the single test).
function(zovade_add_test name)
  cmake_parse_arguments(Z "" "COST;DALAS;TIMEOUT;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT Z_TIMEOUT)
    set(Z_TIMEOUT 1800)
  endif()
  if(NOT Z_DALAS OR Z_DALAS LESS 2)
    string(REPLACE "@DALA@" "0" Z_COMMAND "${Z_COMMAND}")
    if(Z_WORKING_DIRECTORY)
      file(MAKE_DIRECTORY ${Z_WORKING_DIRECTORY})
      add_test(NAME ${name} COMMAND ${Z_COMMAND} WORKING_DIRECTORY ${Z_WORKING_DIRECTORY})
    else()
      add_test(NAME ${name} COMMAND ${Z_COMMAND})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${Z_ENVIRONMENT}" TIMEOUT ${Z_TIMEOUT})
    if(Z_COST)
      set_tests_properties(${name} PROPERTIES COST ${Z_COST})
    endif()
    return()
  endif()
  foreach(k RANGE 1 ${Z_DALAS})
    # a folder of its own: a program leaves files in its working folder (an outside program's
    # stand-in) that another part, running at the same moment, must not overwrite
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name}_${k})
    string(REPLACE "@DALA@" "${k}" komanda "${Z_COMMAND}")
    add_test(NAME ${name}_${k} COMMAND ${komanda} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name}_${k})
    set_tests_properties(${name}_${k} PROPERTIES ENVIRONMENT "${Z_ENVIRONMENT};ZOVADE_TEST_DALA=${k}/${Z_DALAS}"
                                                 TIMEOUT ${Z_TIMEOUT})
    if(Z_COST)
      math(EXPR dala "(${Z_COST} + ${Z_DALAS} - 1) / ${Z_DALAS}")
      set_tests_properties(${name}_${k} PROPERTIES COST ${dala})
    endif()
  endforeach()
endfunction()

# One test executable per library: every .cpp of tests/<folder> and of its PARTS subfolders.
# The test folder mirrors the library's folder.
# COST: seconds the program takes; a clean clone has no timings of earlier runs, so the longest
# programs are named to start first instead of running on alone at the end.
# DALAS: a long program runs as that many CTest tests side by side (zovade_add_test), so that the
# two cores of CI share it instead of one running it alone.
function(zovade_tests name)
  cmake_parse_arguments(Z "" "COST;DALAS" "DEPS;PARTS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(p ${Z_PARTS})
    file(GLOB part CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${p}/*.cpp)
    list(APPEND srcs ${part})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE testlib ${Z_DEPS})
  zovade_test_compile(${name})
  zovade_shared_pch(${name} zovade_test_pch)
  zovade_fast_link(${name})
  zovade_add_test(${name} COMMAND ${name} COST ${Z_COST} DALAS ${Z_DALAS}
                  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZOVADE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Runs a test program of windows once more under a real X server (Xvfb), where a window is
# activated later than it is shown and focus follows the window system: what the offscreen platform
# does at once there comes late or not at all. Skipped where Xvfb is not installed.
# CASES: a file of the program's cases that depend on that (one `Suite.Case` or gtest pattern a line,
# `#` starts a comment); only those run again, the rest once offscreen. Without it the whole program
# runs again. A named case that the program's sources no longer define fails the configure step, so the
# list cannot quietly shrink to nothing.
# DALAS: as zovade_tests' (name_x11_1 … name_x11_n).
function(zovade_x11_test name)
  cmake_parse_arguments(Z "" "COST;CASES;DALAS" "" ${ARGN})
  find_program(ZOVADE_XVFB_RUN xvfb-run)
  if(NOT ZOVADE_XVFB_RUN OR NOT TARGET ${name})
    return()
  endif()
  set(filter "")
  if(Z_CASES)
    set(list_file ${CMAKE_CURRENT_SOURCE_DIR}/${Z_CASES})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    file(STRINGS ${list_file} lines)
    file(GLOB srcs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(all_sources "")
    foreach(src ${srcs})
      file(READ ${src} text)
      string(APPEND all_sources "${text}")
    endforeach()
    set(patterns "")
    foreach(line ${lines})
      string(REGEX REPLACE "#.*" "" line "${line}")
      string(STRIP "${line}" line)
      if(line STREQUAL "")
        continue()
      endif()
      if(NOT line MATCHES "[*?]")
        string(REPLACE "." ";" parts "${line}")
        list(GET parts 0 suite)
        list(GET parts 1 case)
        string(REGEX MATCH "TEST_[FP]?\\(${suite}, ${case}\\)" found "${all_sources}")
        if(NOT found)
          message(FATAL_ERROR "${Z_CASES}: ${line} is no case of ${name}")
        endif()
      endif()
      list(APPEND patterns "${line}")
    endforeach()
    list(JOIN patterns ":" joined)
    set(filter "--gtest_filter=${joined}")
  endif()
  # a working folder of its own (x11, or one for each part): the program leaves files there (an outside
  # program's stand-in) that the offscreen run of the same program, running at the same time, must not
  # overwrite
  # xvfb-run -a takes the first display number without a lock file from the one given: two servers
  # started at the same moment from one number take the same. Each test (and part) searches from a
  # number of its own: its two digits, then the part's.
  get_property(nr GLOBAL PROPERTY ZOVADE_X11_TESTI)
  if(NOT nr)
    set(nr 10)
  endif()
  math(EXPR nakamais "${nr} + 1")
  set_property(GLOBAL PROPERTY ZOVADE_X11_TESTI ${nakamais})
  zovade_add_test(${name}_x11
                  COMMAND ${ZOVADE_XVFB_RUN} -n ${nr}@DALA@ -a -s "-screen 0 1280x800x24 -nolisten tcp"
                          $<TARGET_FILE:${name}> ${filter}
                  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/x11 COST ${Z_COST} DALAS ${Z_DALAS}
                  ENVIRONMENT "QT_QPA_PLATFORM=xcb;ZOVADE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
