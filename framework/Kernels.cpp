/*
 * Decides once whether the AVX2 kernels run.
 */
#include "framework/Kernels.h"

#include <cstdlib>
#include <string_view>

bool UseAvx2Kernels() {
  // The static keeps the first answer, so later changes to the environment are ignored.
  static const bool avx2 = [] {
    const char* plain = std::getenv("QUORVEL_PLAIN_KERNELS");
    if (plain && *plain && std::string_view(plain) != "0") return false;
#ifdef QUORVEL_X86_KERNELS
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
  }();
  return avx2;
}
