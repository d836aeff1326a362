# The M32 encoder on the sample program: a plate with drilling, a line
# contour, a pocket and a conventional tapping unit. Shows the header of the
# program file and its first records (50 bytes each, most significant byte
# first).
. "$(dirname "$0")/../step_guard.sh"
"$ORV" encode m32 "$SAMPLES/m32/platte.txt" --name PLATTE --out "$OUT/platte.m3m"
echo "header (250 bytes) and the first records:"
od -A d -t x1 -v "$OUT/platte.M3M" | head -n 24
