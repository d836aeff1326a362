# The CIMCO converter on a crafted M32 program file (header with its name, six
# 50-byte records). It works on a copy: the converter deletes its input.
. "$(dirname "$0")/../step_guard.sh"
set -euo pipefail
mkdir -p "$OUT/convert"
cp "$SAMPLES/cimco/4711.M3M" "$OUT/convert/4711.M3M"
"$ORV" convert M32 "$OUT/convert/4711.M3M"
cat "$OUT/convert/4711.MZK"
