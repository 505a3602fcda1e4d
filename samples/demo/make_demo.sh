#!/bin/sh
# Builds the demo dataset demo.duv (binary) from the hand-written text index demo_index.duv.
#   samples/demo/make_demo.sh [KENMO_TOOL] [--backgrounds]
# KENMO_TOOL defaults to build/release/src/kenmo-tool; --backgrounds first rewrites the
# background files (plots, notes, pictures) with make_backgrounds.py.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-"$here/../../build/release/src/kenmo-tool"}
if [ "${2:-}" = "--backgrounds" ]; then
  python3 "$here/make_backgrounds.py"
fi
rm -f "$here/demo.duv" "$here/demo.bak"
"$tool" convert "$here/demo_index.duv" "$here/demo.duv"
rm -f "$here/demo.bak"
