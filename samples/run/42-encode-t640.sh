# The 640T encoder on the sample program: a shaft with its blank contour,
# turned, threaded and finished by hand. Shows the header of the program
# file, its setup block and first records.
. "$(dirname "$0")/../step_guard.sh"
"$ORV" encode t640 "$SAMPLES/t640/welle.txt" --name WELLE --out "$OUT/welle.t6m"
echo "header (250 bytes), setup block (250 bytes) and the first records:"
od -A d -t x1 -v "$OUT/welle.T6M" | head -n 40
