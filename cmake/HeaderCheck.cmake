# Every header compiles on its own: one generated source per header, each including only it.
# The unity build would hide a header that leans on what an earlier file included.
file(GLOB_RECURSE zovade_headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/schema/*.h ${CMAKE_SOURCE_DIR}/common/*.h ${CMAKE_SOURCE_DIR}/dialogs/*.h
  ${CMAKE_SOURCE_DIR}/settings/*.h ${CMAKE_SOURCE_DIR}/Klasifikatori/*.h ${CMAKE_SOURCE_DIR}/documents/*.h
  ${CMAKE_SOURCE_DIR}/reports/*.h ${CMAKE_SOURCE_DIR}/exchange/*.h ${CMAKE_SOURCE_DIR}/service/*.h
  ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/designer/*.h ${CMAKE_SOURCE_DIR}/tests/*.h)
# With a base revision, only the headers changed since it, committed or not (scripts/test gives
# the revision the last full check passed at; scripts/check-headers checks them all).
set(ZOVADE_HEADER_CHECK_BASE "" CACHE STRING "Check only headers changed since this git revision")
if(ZOVADE_HEADER_CHECK_BASE)
  execute_process(COMMAND git diff --name-only ${ZOVADE_HEADER_CHECK_BASE} -- *.h
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE changed RESULT_VARIABLE rc
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "header check: no git revision ${ZOVADE_HEADER_CHECK_BASE}")
  endif()
  execute_process(COMMAND git ls-files --others --exclude-standard -- *.h
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE added OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" changed "${changed}\n${added}")
  set(kept)
  foreach(h ${zovade_headers})
    if(h IN_LIST changed)
      list(APPEND kept ${h})
    endif()
  endforeach()
  set(zovade_headers ${kept})
  list(LENGTH zovade_headers n)
  message(STATUS "header check: ${n} header(s) changed since ${ZOVADE_HEADER_CHECK_BASE}")
endif()
set(header_srcs)
foreach(h ${zovade_headers})
  string(MAKE_C_IDENTIFIER ${h} id)
  set(src ${CMAKE_BINARY_DIR}/header_check/${id}.cpp)
  # written only when it changes, so ccache and ninja keep unchanged headers free
  file(CONFIGURE OUTPUT ${src} CONTENT "#include \"${h}\"\n")
  list(APPEND header_srcs ${src})
endforeach()
if(NOT header_srcs)
  return()
endif()
add_library(header_check OBJECT ${header_srcs})
set_target_properties(header_check PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
# the include folders and definitions of everything the headers may use
target_link_libraries(header_check PRIVATE app testlib)
