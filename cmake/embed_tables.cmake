# SPDX-License-Identifier: GPL-3.0-or-later
# Script mode: turns the stored tables (one entry a line) into a C++ source
# of string arrays, so the program carries its tables inside it.
#   cmake -DTABLES_DIR=<dir> -DTABLE_NAMES=<a,b,...> -DOUTPUT=<file.cpp> -P embed_tables.cmake
# A line with anything but 0-9 and A-G stops the build: it would otherwise
# surface only when a player reaches that entry. A killer table's line is
# a shape string (1-9, A-G), a tab and a totals list (digits, commas,
# spaces).
string(REPLACE "," ";" TABLE_NAMES "${TABLE_NAMES}")
set(body "")
set(index "")
set(number 0)
foreach(name IN LISTS TABLE_NAMES)
  set(file "${TABLES_DIR}/${name}.txt")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "stored table ${file} is missing")
  endif()
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(entries "")
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line STREQUAL "")
      continue()
    endif()
    if(name MATCHES "^killer-")
      if(NOT line MATCHES "^[1-9A-G]+\t[0-9, ]+$")
        message(FATAL_ERROR "${file}:${line_number}: a killer layout is a shape string, a tab and a totals list")
      endif()
      string(REPLACE "\t" "\\t" line "${line}")
    elseif(NOT line MATCHES "^[0-9A-G]+$")
      message(FATAL_ERROR "${file}:${line_number}: only 0-9 and A-G may appear in an entry")
    endif()
    string(APPEND entries "    \"${line}\",\n")
  endforeach()
  string(APPEND body "constexpr std::string_view kTable${number}[] = {\n${entries}};\n")
  string(APPEND index "    {\"${name}\", kTable${number}},\n")
  math(EXPR number "${number} + 1")
endforeach()

set(source "// Generated at build time from data/tables by cmake/embed_tables.cmake.
#include \"model/stored_tables.h\"

namespace gridmoor::detail {
namespace {

${body}
}  // namespace

extern const EmbeddedTable kEmbeddedTables[] = {
${index}};
extern const std::size_t kEmbeddedTableCount = ${number};

}  // namespace gridmoor::detail
")

# Rewrites only on change, so an unchanged table rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
