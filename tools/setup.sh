#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine needs, then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libcurl4-openssl-dev ca-certificates libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  xvfb xauth
  python3 libx11-dev xdotool x11-apps x11-utils openbox
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The builds are named in CMakePresets.json; both of these build into build/. Continuous
# integration (CI set) treats every warning as an error.
preset=normal
[ -n "${CI:-}" ] && preset=ci
cmake --preset "$preset" "${launcher[@]}" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
