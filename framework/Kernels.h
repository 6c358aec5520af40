#pragma once

// The hot loops of picture decoding come in two copies: plain ones, which every processor runs,
// and ones using AVX2. The choice between them is made here, once for the whole program: the
// AVX2 copies where the processor has AVX2, unless QUORVEL_PLAIN_KERNELS is set in the
// environment to anything but 0, which forces the plain copies, so that the loops a processor
// without AVX2 takes can be tested and fuzzed on any machine.
bool UseAvx2Kernels();
