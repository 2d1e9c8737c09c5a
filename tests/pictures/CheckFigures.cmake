# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# The committed figures are the package's files, unchanged: each has the checksum
# `make figures` recorded on fetching it (SHA256SUMS), so a byte changed where the
# decoder does not look is caught too; each is named in NOTICE.md, with where it came
# from, and carries its licence in a .license file. Neither list names a figure that
# is gone.
# cmake -DFIGURES=<figure folder> -P CheckFigures.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB figures RELATIVE "${FIGURES}" "${FIGURES}/*.webp")
if(NOT figures)
  message(FATAL_ERROR "no figures in ${FIGURES}")
endif()
file(READ "${FIGURES}/NOTICE.md" notice)
file(STRINGS "${FIGURES}/SHA256SUMS" sums)

set(faults "")
set(summed "")
foreach(line IN LISTS sums)
  if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
    list(APPEND faults "SHA256SUMS: cannot read \"${line}\"")
    continue()
  endif()
  set(name "${CMAKE_MATCH_2}")
  set(expected "${CMAKE_MATCH_1}")
  list(APPEND summed "${name}")
  if(NOT EXISTS "${FIGURES}/${name}")
    list(APPEND faults "SHA256SUMS names ${name}, which is not in ${FIGURES}")
    continue()
  endif()
  file(SHA256 "${FIGURES}/${name}" actual)
  if(NOT actual STREQUAL expected)
    list(APPEND faults "${name}: not the file as packaged (SHA-256 ${actual}, not ${expected})")
  endif()
endforeach()

foreach(figure IN LISTS figures)
  if(NOT figure IN_LIST summed)
    list(APPEND faults "${figure}: no checksum in SHA256SUMS")
  endif()
  string(FIND "${notice}" "\n| `${figure}` |" row)
  if(row EQUAL -1)
    list(APPEND faults "${figure}: no row in NOTICE.md")
  endif()
  if(EXISTS "${FIGURES}/${figure}.license")
    file(READ "${FIGURES}/${figure}.license" licence)
    # REUSE-IgnoreStart: the notice a sidecar must hold, not this file's own
    if(NOT licence MATCHES "SPDX-FileCopyrightText: Microsoft Corporation\n"
       OR NOT licence MATCHES "SPDX-License-Identifier: MIT\n")
    # REUSE-IgnoreEnd
      list(APPEND faults "${figure}.license: not Microsoft's copyright and the MIT licence")
    endif()
  else()
    list(APPEND faults "${figure}: no ${figure}.license")
  endif()
endforeach()

# The first column of the table: the file's name in this folder.
string(REGEX MATCHALL "\n\\| `[^`]+\\.webp` \\|" rows "${notice}")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "\n\\| `([^`]+)` \\|" "\\1" named "${row}")
  if(NOT named IN_LIST figures)
    list(APPEND faults "NOTICE.md names ${named}, which is not in ${FIGURES}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "The committed figures are not as their notice says:\n  ${report}")
endif()
list(LENGTH figures count)
message(STATUS "${count} figures, each as packaged, named and licensed")
