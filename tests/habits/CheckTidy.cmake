# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# cmake -DRUN_CLANG_TIDY=<tool> -DCLANG_TIDY=<tool> -DSOURCE_DIR=<dir> -DBUILD_DIR=<dir>
#       -DWORK_DIR=<dir> -DJOBS=<n> -P CheckTidy.cmake
# Runs clang-tidy, as .clang-tidy sets it up, over the product code's sources with the
# flags they are built with; their headers come in through its HeaderFilterRegex.
# Fails on any finding and prints them all.

# The product code: the program's own folders, not the tests, benchmarks or tools
# that are built beside it.
set(product "^(core|platform|assets|screens|sdl|sound|speech|gamepad|app)/[^/]+\\.cpp$")

file(READ ${BUILD_DIR}/compile_commands.json database)
string(JSON entries LENGTH "${database}")
set(selected "")
set(count 0)
if(entries GREATER 0)
  math(EXPR last "${entries} - 1")
  foreach(index RANGE ${last})
    string(JSON file GET "${database}" ${index} file)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    if(relative MATCHES "${product}")
      string(JSON entry GET "${database}" ${index})
      if(count GREATER 0)
        string(APPEND selected ",\n")
      endif()
      string(APPEND selected "${entry}")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "No product source in ${BUILD_DIR}/compile_commands.json")
endif()

# run-clang-tidy runs every entry of a compilation database: give it one with the
# product's entries alone.
set(database_dir ${WORK_DIR}/tidy)
file(WRITE ${database_dir}/compile_commands.json "[\n${selected}\n]\n")

execute_process(
  COMMAND ${RUN_CLANG_TIDY} -clang-tidy-binary ${CLANG_TIDY} -p ${database_dir} -j ${JOBS} -quiet
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-tidy found faults in the product code (above)")
endif()
message(STATUS "${count} product sources and their headers pass clang-tidy")
