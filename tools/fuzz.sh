#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each one over its
# seed corpus for QUORVEL_FUZZ_SECONDS seconds (default 20; 0 skips fuzzing); fuzz_picture spends
# half of it on the plain loops that a processor without AVX2 takes. Any crash, sanitizer
# report, leak or hang is a finding: its input is kept in build-fuzz/fuzz/findings/ and the
# script fails. Reproduce one with: build-fuzz/fuzz/fuzz_<name> <input file> (with
# QUORVEL_PLAIN_KERNELS=1 for a finding named picture-plain-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QUORVEL_FUZZ_SECONDS:-20}"
if [ "$seconds" = 0 ]; then
  echo "Fuzzing skipped (QUORVEL_FUZZ_SECONDS=0)"
  exit 0
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The preset (CMakePresets.json) names the compiler, the build folder and the options.
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

out=build-fuzz/fuzz
mkdir -p "$out/findings"
status=0
# Runs one target over its corpus: fuzz <target> <name for its log and findings> <seconds>.
fuzz() {
  local target="$1" run="$2" time="$3" name="${1##*/fuzz_}"
  mkdir -p "$out/corpus/$name"
  echo "Fuzzing $run for ${time} s"
  if ! ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/tools/lsan_system.supp":print_suppressions=0 \
    "$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/$run-" -print_final_stats=1 "$out/corpus/$name" \
    >"$out/$run.log" 2>&1; then
    echo "fuzz_$name found a fault (log: $out/$run.log, input: $out/findings/):"
    tail -n 40 "$out/$run.log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$out/$run.log" | tr '\n' ' '
    echo
  fi
}
for target in "$out"/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="${target##*/fuzz_}"
  if [ "$name" = picture ]; then
    fuzz "$target" picture $(((seconds + 1) / 2))
    QUORVEL_PLAIN_KERNELS=1 fuzz "$target" picture-plain $((seconds / 2 > 0 ? seconds / 2 : 1))
  else
    fuzz "$target" "$name" "$seconds"
  fi
done
exit "$status"
