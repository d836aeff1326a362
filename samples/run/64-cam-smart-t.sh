# The road of one request with Smart T, from the launcher to the program
# file: a new bar unit from the block library, the turned profile of
# welle.dxf picked and merged as shape rows, the macro saved, and the program
# joined by the macro manager and written by the encoder. Names match
# without regard to case: the Matrix I road's 4711.PBF would be replaced
# under its own name.
. "$(dirname "$0")/../step_guard.sh"
rm -f "$ORV_ROOT/4711.pbf" "$ORV_ROOT/4711.PBF"
"$ORV" cam --model "$SAMPLES/cam/welle.dxf" --picks "$SAMPLES/cam/tplus_welle.picks" \
  --script "$SAMPLES/cam/smart_t_welle.script" --transcript
tr -d '\r' < "$ORV_ROOT/Smart_T/Welle.tba"
cp "$ORV_ROOT/Smart_T/Welle.tba" "$OUT/smart_t_road_Welle.tba"
cp "$ORV_ROOT/4711.pbf" "$OUT/smart_t_road_4711.pbf"
echo "program file: C:\\ORV\\4711.pbf ($ORV_ROOT/4711.pbf, $(stat -c %s "$ORV_ROOT/4711.pbf") bytes)"
