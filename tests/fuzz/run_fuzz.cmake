# Builds the fuzz target with clang and runs it for a fixed number of inputs from a fixed seed.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/fuzz/target -B ${BUILD_DIR} -G Ninja
                        -DCMAKE_CXX_COMPILER=${CLANGXX} -DKUVO_ROOT=${SOURCE_DIR} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the fuzz target failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building the fuzz target failed")
endif()
set(corpus ${BUILD_DIR}/corpus)
file(REMOVE_RECURSE ${corpus})
file(MAKE_DIRECTORY ${corpus})
file(GLOB seeds ${SOURCE_DIR}/examples/demo/*.kuv ${SOURCE_DIR}/tests/fixtures/*.kuv)
file(COPY ${seeds} DESTINATION ${corpus})
execute_process(COMMAND ${BUILD_DIR}/read_project_fuzz -seed=1 -runs=${RUNS} -max_len=65536 ${corpus}
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the fuzz target found a fault (exit ${rc})")
endif()
