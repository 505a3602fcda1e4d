#!/usr/bin/env bash
# Times `kenmo-tool render` of a 4000 x 3000, 256-colour GIF to a PNG against Python Pillow
# opening the same GIF and saving it as a PNG, in one hyperfine run, and prints the ratio and the
# sizes of the two files.
#
#   bench/palette_png_render.sh [KENMO_TOOL]   (default build/release/src/kenmo-tool)
#
# Pillow is the reference only (Debian's python3-pil, for /usr/bin/python3; PYTHON chooses
# another interpreter). Without it, or without hyperfine, the benchmark is skipped.
set -euo pipefail

tool=${1:-build/release/src/kenmo-tool}
python=${PYTHON:-/usr/bin/python3}
runs=${RUNS:-10}

if ! "$python" -c 'import PIL' 2>/dev/null; then
  echo "palette_png_render: skipped: Python Pillow is missing (Debian package python3-pil)"
  exit 0
fi
if ! command -v hyperfine >/dev/null; then
  echo "palette_png_render: skipped: hyperfine is missing (Debian package hyperfine)"
  exit 0
fi
[ -x "$tool" ] || { echo "palette_png_render: $tool not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gif=${TMPDIR:-/tmp}/kenmo_render_bench_4000x3000.gif

# A picture-like image: smooth gradients with a little noise, every colour used. Rows repeat in
# blocks, so only the few distinct ones are computed in Python.
if [ ! -s "$gif" ]; then
  "$python" - "$gif" <<'EOF'
import random, sys
from PIL import Image, ImageChops
w, h = 4000, 3000
rows = {}
def row(y):
    key = (y // 12, y // 150)
    if key not in rows:
        rows[key] = bytes((x // 16 + y // 12 + ((x // 200) ^ (y // 150)) * 17) & 0xFF
                          for x in range(w))
    return rows[key]
base = Image.frombytes("L", (w, h), b"".join(row(y) for y in range(h)))
noise = Image.frombytes("L", (w, h), random.Random(42).randbytes(w * h)).point(lambda v: v & 3)
image = Image.frombytes("P", (w, h), ImageChops.add_modulo(base, noise).tobytes())
image.putpalette([c for i in range(256) for c in (i, 255 - i, (i * 7) & 0xFF)])
image.save(sys.argv[1])
EOF
fi

ours=$work/ours.png
pillow=$work/pillow.png
: >"$work/KENMO.INI"
export KENMO_INI=$work/KENMO.INI QT_QPA_PLATFORM=offscreen
hyperfine -N --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  -n kenmo-tool "$tool render $gif -o $ours" \
  -n pillow "$python -c \"import sys; from PIL import Image; Image.open(sys.argv[1]).save(sys.argv[2])\" $gif $pillow"

"$python" - "$work/times.json" "$ours" "$pillow" <<'EOF'
import json, os, sys
times = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
ours, pillow = times["kenmo-tool"], times["pillow"]
print(f"kenmo-tool {ours['mean']:.3f} s (median {ours['median']:.3f}), "
      f"Pillow {pillow['mean']:.3f} s (median {pillow['median']:.3f}), "
      f"ratio {ours['mean'] / pillow['mean']:.2f} (medians {ours['median'] / pillow['median']:.2f})")
print(f"PNG sizes: kenmo-tool {os.path.getsize(sys.argv[2])} bytes, "
      f"Pillow {os.path.getsize(sys.argv[3])} bytes")
EOF
