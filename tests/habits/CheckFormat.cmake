# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# cmake -DCLANG_FORMAT=<tool> -DSOURCE_DIR=<dir> -DBUILD_DIR=<dir> -P CheckFormat.cmake
# Fails when a C++ file differs from what clang-format makes of it, and prints where.
# The files are those git tracks; in a tree without git (an unpacked source archive)
# every C++ file outside the build trees.

set(cpp_file "\\.(c|cc|cpp|cxx|h|hh|hpp|hxx)$")

execute_process(
  COMMAND git -c core.quotePath=false ls-files
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE git_status
  OUTPUT_VARIABLE tracked
  ERROR_QUIET)

set(files "")
if(git_status EQUAL 0)
  string(REPLACE "\n" ";" tracked "${tracked}")
  foreach(file IN LISTS tracked)
    # A tracked file deleted in the worktree is not there to check.
    if(file MATCHES "${cpp_file}" AND EXISTS "${SOURCE_DIR}/${file}")
      list(APPEND files "${file}")
    endif()
  endforeach()
else()
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
  file(RELATIVE_PATH build_in_source ${SOURCE_DIR} ${BUILD_DIR})
  foreach(file IN LISTS found)
    # The project's build trees are build*/ at the top (.gitignore); any other may sit there too.
    if(file MATCHES "${cpp_file}" AND NOT file MATCHES "^(build[^/]*|scratch)/"
       AND NOT file MATCHES "^${build_in_source}/")
      list(APPEND files "${file}")
    endif()
  endforeach()
endif()

list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "No C++ file found under ${SOURCE_DIR}")
endif()

execute_process(
  COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not in the house format (above); `clang-format -i <file>` fixes it.")
endif()
message(STATUS "${count} C++ files follow the house format")
