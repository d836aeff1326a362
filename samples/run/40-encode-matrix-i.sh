# The Matrix I encoder on the sample program: a flange with drilling on the
# XY plane, tapping on ZC and reaming on ZY. Shows the header of the program
# file and its first records.
. "$(dirname "$0")/../step_guard.sh"
"$ORV" encode matrix_i "$SAMPLES/matrix_i/flansch.txt" --name FLANSCH --out "$OUT/flansch.pbf"
echo "header (252 bytes) and the first records:"
od -A d -t x1 -v "$OUT/flansch.PBF" | head -n 30
