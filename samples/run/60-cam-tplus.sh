# The T Plus add-in in the stand-in CAD host: a saved macro of a bar unit,
# the turned profile of welle.dxf picked with rounded corners, the shape rows
# merged into the block and saved as a macro.
. "$(dirname "$0")/../step_guard.sh"
mkdir -p "$ORV_ROOT/Tplus"
cp "$SAMPLES/cam/tplus_welle.tba" "$ORV_ROOT/Tplus/"
"$ORV" cam tplus --model "$SAMPLES/cam/welle.dxf" --picks "$SAMPLES/cam/tplus_welle.picks" \
  --script "$SAMPLES/cam/tplus_welle.script" --transcript
tr -d '\r' < "$ORV_ROOT/TMP/Ergebnis.dat"
cp "$ORV_ROOT/Tplus/Welle.tba" "$OUT/Welle.tba"
tr -d '\r' < "$OUT/Welle.tba"
