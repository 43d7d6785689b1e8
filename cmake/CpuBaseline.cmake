# SPDX-License-Identifier: GPL-3.0-or-later
# On x86-64 everything is built for x86-64-v2 (POPCNT and SSE4.2, on every
# x86-64 processor made since 2009), so the engine counts candidates with
# one POPCNT instruction instead of a library call. The flag is used only
# when a program built with it runs on the building machine, so a build
# always runs where it was made; -DGRIDMOOR_X86_64_V2=OFF builds for plain
# x86-64, for copying the program to an older machine.
option(GRIDMOOR_X86_64_V2 "Build for x86-64-v2 on x86-64 machines" ON)
if(GRIDMOOR_X86_64_V2 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_FLAGS -march=x86-64-v2)
  check_cxx_source_runs([[
    int main() {
      __builtin_cpu_init();
      return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("sse4.2") ? 0 : 1;
    }]] GRIDMOOR_RUNS_X86_64_V2)
  unset(CMAKE_REQUIRED_FLAGS)
  if(GRIDMOOR_RUNS_X86_64_V2)
    add_compile_options(-march=x86-64-v2)
  else()
    message(STATUS "This processor lacks x86-64-v2: building for plain x86-64")
  endif()
endif()
