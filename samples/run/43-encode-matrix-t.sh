# The Matrix T encoder on the sample program: a shaft turned and threaded,
# then drilled on a bolt circle on the ZC plane. Shows the header of the
# program file and its first records.
. "$(dirname "$0")/../step_guard.sh"
"$ORV" encode matrix_t "$SAMPLES/matrix_t/welle.txt" --name WELLE --out "$OUT/welle.pbf"
echo "header (252 bytes) and the first records:"
od -A d -t x1 -v "$OUT/welle.PBF" | head -n 30
