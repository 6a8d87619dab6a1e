# vexmora_library(<name> [DEPS <targets>...]): every .cpp of the current folder is one static library.
function(vexmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vexmora_test(<folder> [DEPS <targets>...]): one GoogleTest executable for tests/<folder>.
function(vexmora_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(exe test_${folder})
  string(REPLACE "/" "_" exe ${exe})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE vexmora_test_support ${ARG_DEPS} GTest::gmock)
  add_dependencies(${exe} vexmora_data)
  add_test(NAME ${exe} COMMAND ${exe})
  set_tests_properties(${exe} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEXMORA_DATA_DIR=${CMAKE_SOURCE_DIR}/data"
    TIMEOUT 600)
endfunction()
