// What a harness asserts beyond "no crash": a check that fails aborts the process, so the fuzzer keeps the input
// that made it fail, and its replay fails the ctest.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_COMPROBAR(condicion)                                                           \
  do {                                                                                      \
    if (!(condicion)) {                                                                     \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condicion);  \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)
