#pragma once

// The hot loops of picture decoding come in two copies: plain ones, which every processor runs,
// and ones using AVX2. The choice between them is made here, once for the whole program: the
// AVX2 copies where the processor has AVX2, unless QUORVEL_PLAIN_KERNELS is set in the
// environment to anything but 0, which forces the plain copies, so that the loops a processor
// without AVX2 takes can be tested and fuzzed on any machine.
bool UseAvx2Kernels();

// Where the AVX2 copies are compiled at all: x86-64 under a compiler that can target AVX2 one
// function at a time (GCC and clang). Elsewhere only the plain copies exist.
#if defined(__x86_64__) && defined(__GNUC__)
#define QUORVEL_X86_KERNELS 1
#endif
