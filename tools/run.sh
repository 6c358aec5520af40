#!/usr/bin/env bash
# Installs what the program needs, builds the program alone and starts it. Without a display it
# runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1400x800x24" build/quorvel "$@"
fi
exec build/quorvel "$@"
