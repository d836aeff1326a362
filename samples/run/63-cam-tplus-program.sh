# The road of one request with T Plus, from the launcher to the MZK file: a
# new bar unit from the block library ("Zyklus neu", DREHEN) edited in the
# T Plus editor, the turned profile of welle.dxf picked and merged as shape
# rows, the macro saved, and the program joined by the macro manager,
# written by the encoder and converted by the CIMCO converter, which deletes
# the program file.
. "$(dirname "$0")/../step_guard.sh"
rm -f "$ORV_ROOT/4711.MZK" "$ORV_ROOT/4711.mzkBAK"
"$ORV" cam --model "$SAMPLES/cam/welle.dxf" --picks "$SAMPLES/cam/tplus_welle.picks" \
  --script "$SAMPLES/cam/tplus_programm.script" --transcript
tr -d '\r' < "$ORV_ROOT/Tplus/Welle.tba"
cp "$ORV_ROOT/Tplus/Welle.tba" "$OUT/tplus_road_Welle.tba"
cp "$ORV_ROOT/4711.MZK" "$OUT/tplus_road_4711.MZK"
echo "MZK file: C:\\ORV\\4711.MZK ($ORV_ROOT/4711.MZK, $(stat -c %s "$ORV_ROOT/4711.MZK") bytes)"
