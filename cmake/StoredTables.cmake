# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the stored puzzle tables of data/tables into gridmoor_core.
set(GRIDMOOR_TABLE_NAMES
  4x4-moderate 4x4-easy
  6x6-difficult 6x6-moderate 6x6-easy 6x6-sudokux
  9x9-difficult 9x9-moderate 9x9-easy 9x9-sudokux
  12x12-difficult 12x12-moderate 12x12-easy
  16x16-difficult 16x16-moderate 16x16-easy
  killer-difficult killer-moderate killer-easy
)
set(table_files "")
foreach(name IN LISTS GRIDMOOR_TABLE_NAMES)
  list(APPEND table_files "${PROJECT_SOURCE_DIR}/data/tables/${name}.txt")
endforeach()
# Commas, not semicolons: a list does not survive the custom command's
# command line whole.
string(REPLACE ";" "," table_name_text "${GRIDMOOR_TABLE_NAMES}")
set(embedded_tables "${PROJECT_BINARY_DIR}/generated/stored_tables_data.cpp")
add_custom_command(
  OUTPUT "${embedded_tables}"
  COMMAND "${CMAKE_COMMAND}"
          "-DTABLES_DIR=${PROJECT_SOURCE_DIR}/data/tables"
          "-DTABLE_NAMES=${table_name_text}"
          "-DOUTPUT=${embedded_tables}"
          -P "${PROJECT_SOURCE_DIR}/cmake/embed_tables.cmake"
  DEPENDS ${table_files} "${PROJECT_SOURCE_DIR}/cmake/embed_tables.cmake"
  COMMENT "Building the stored puzzle tables into the program"
  VERBATIM)
target_sources(gridmoor_core PRIVATE "${embedded_tables}")
