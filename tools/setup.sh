#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine needs, then configures build/ and builds.
#   tools/setup.sh           the program alone, and only the packages it needs (tools/run.sh)
#   tools/setup.sh --tests   every target, with the packages of the tests, benchmarks and
#                            fuzzing too (tools/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=0
[ "${1:-}" = --tests ] && tests=1

program_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libcurl4-openssl-dev ca-certificates libdeflate-dev
  libx11-dev libxcb1-dev
  fonts-liberation2 fontconfig
)
# Without a display the program runs under xvfb-run, which needs xauth.
display_packages=(xvfb xauth)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 xdotool x11-apps x11-utils openbox
  clang libclang-rt-14-dev
)

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

wanted=("${program_packages[@]}")
if [ "$tests" = 1 ] || { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }; then
  wanted+=("${display_packages[@]}")
fi
[ "$tests" = 1 ] && wanted+=("${test_packages[@]}")
mapfile -t missing < <(missing_of "${wanted[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

options=()
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "$tests" = 1 ]; then
  options+=(-DBUILD_TESTING=ON -DQUORVEL_BENCHMARKS=ON)
elif [ -n "$(missing_of "${test_packages[@]}")" ]; then
  # The tests' packages are not all here: configure without the tests and benchmarks, which
  # would look for them. Once they are, build/ keeps the configuration tools/test.sh gave it.
  options+=(-DBUILD_TESTING=OFF -DQUORVEL_BENCHMARKS=OFF)
fi
# The builds are named in CMakePresets.json; both of these build into build/. Continuous
# integration (CI set) treats every warning as an error.
preset=normal
[ -n "${CI:-}" ] && preset=ci
cmake --preset "$preset" "${options[@]}" >/dev/null
if [ "$tests" = 1 ]; then
  cmake --build --preset "$preset" -j"$(nproc)"
else
  cmake --build --preset "$preset" -j"$(nproc)" --target quorvel
fi
