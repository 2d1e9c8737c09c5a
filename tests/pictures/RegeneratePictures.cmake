# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Runs the picture generator over the committed figures into a scratch folder and
# compares what it writes with the committed pictures, doubled art and icons, byte for
# byte: the committed art must be exactly what its committed source makes. Names every
# file that differs, that the generator no longer writes, or that it writes anew.
# With EMULATOR (qemu-x86_64), the generator runs on the processor it emulates, whose
# arithmetic differs from the machine's own where an instruction is only approximate.
# cmake -DPICTUREGEN=<picturegen> -DFIGURES=<figure folder> -DPICTURES=<assets folder>
#       -DSCRATCH=<scratch folder> [-DEMULATOR=<qemu-x86_64>] -P RegeneratePictures.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(run "")
if(EMULATOR)
  set(run "${EMULATOR}" -cpu max)
endif()
execute_process(COMMAND ${run} "${PICTUREGEN}" "${FIGURES}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "picturegen failed (${result}) over ${FIGURES}")
endif()

file(GLOB_RECURSE written RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB committed RELATIVE "${PICTURES}"
  "${PICTURES}/*.gif" "${PICTURES}/*.jpg" "${PICTURES}/*.png" "${PICTURES}/icons/*.png")
list(SORT written)
list(SORT committed)

set(faults "")
foreach(file IN LISTS committed)
  if(NOT file IN_LIST written)
    list(APPEND faults "${file}: committed, but the generator no longer writes it")
  endif()
endforeach()
foreach(file IN LISTS written)
  if(NOT file IN_LIST committed)
    list(APPEND faults "${file}: written by the generator, but not committed")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/${file}" "${PICTURES}/${file}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND faults "${file}: differs from what the generator writes (${SCRATCH}/${file})")
  endif()
endforeach()

list(LENGTH written count)
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "The committed art is not what its figures make:\n  ${report}\n"
    "If the figures or the generator changed on purpose, run `make pictures` and commit "
    "the pictures it writes; if not, restore the file that changed.")
endif()
message(STATUS "${count} files, each the same bytes as committed")
