# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Configures and builds the fuzzer with clang in BUILD_DIR, then runs it for SECONDS
# on a scratch copy of the committed seed corpus (new finds never touch the source).
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANGXX=clang++ -DSECONDS=60 -P RunFuzzer.cmake
foreach(var SOURCE_DIR BUILD_DIR CLANGXX SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DCMAKE_CXX_COMPILER=${CLANGXX}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo)
run(${CMAKE_COMMAND} --build ${BUILD_DIR})

set(work ${BUILD_DIR}/corpus-work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work} ${BUILD_DIR}/artifacts)
run(${CMAKE_COMMAND} -E env UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ${BUILD_DIR}/rules_fuzzer ${work} ${SOURCE_DIR}/corpus
    -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=4096
    -print_final_stats=1 -artifact_prefix=${BUILD_DIR}/artifacts/)
