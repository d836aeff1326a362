# The 640MT Pro encoder on the sample program: a shaft turned and threaded,
# drilled on XC and milled on XY, with a sub-program, transfer and
# separation. Shows the header, the first records and the layout list.
. "$(dirname "$0")/../step_guard.sh"
"$ORV" encode mt640pro "$SAMPLES/mt640pro/drehteil.txt" --name DREHTEIL --out "$OUT/drehteil.pbb"
echo "header (250 bytes), setup block (500) and the first records:"
od -A d -t x1 -v "$OUT/drehteil.PBB" | head -n 60
echo "layout list (24 bytes an entry):"
tail -c 240 "$OUT/drehteil.PBB" | od -A d -t x1 -v
