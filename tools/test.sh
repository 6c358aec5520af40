#!/usr/bin/env bash
# Installs what the tests, benchmarks and fuzzing need, builds every target and runs the whole
# test suite headless; under continuous integration (CI set) or with QUORVEL_CLANG=1 builds
# every target with clang as well; then fuzzes the parsers for a bounded time (tools/fuzz.sh;
# QUORVEL_FUZZ_SECONDS per target, 0 skips). Fails if any of them does.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
status=0
# The end-to-end cases drive the real program against the clock: they run after the rest, on a
# quieter machine.
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE e2e) || status=1
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j3 -L e2e) || status=1
clang="${QUORVEL_CLANG:-}"
[ -z "$clang" ] && [ -n "${CI:-}" ] && clang=1
if [ "$clang" = 1 ]; then
  # The same targets with Debian's other compiler, warnings as errors, built and not run.
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  { cmake --preset clang "${launcher[@]}" >/dev/null &&
    cmake --build --preset clang -j"$(nproc)"; } || status=1
fi
tools/fuzz.sh || status=1
exit "$status"
