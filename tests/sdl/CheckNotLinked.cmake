# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# cmake -DREADELF=<tool> "-DPROGRAMS=<program>;..." -P CheckNotLinked.cmake
# Fails when a program names SDL among the libraries it needs at exec: the sound and
# the gamepad open SDL when they need it, and a link would load it, with the 30
# libraries it needs, before the first window's paint.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} --dynamic ${program}
    RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${program}: ${errors}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
  if(NOT needed)
    message(FATAL_ERROR "${program} needs no library at all: not the program meant")
  endif()
  if(needed MATCHES "libSDL")
    message(FATAL_ERROR "${program} is linked to SDL:\n${needed}")
  endif()
  list(LENGTH needed count)
  message(STATUS "${program}: ${count} libraries needed at exec, none of them SDL")
endforeach()
