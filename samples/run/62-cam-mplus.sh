# The road of one request with M Plus, from the launcher to the MZK file: the
# M Plus add-in in the stand-in CAD host, a drilling unit from the block
# library with the index output, the six holes of stirnseite.dxf picked in
# the face's view and merged as point rows below the index unit, the macro
# saved, and the program joined by the macro manager, written by the encoder
# and converted by the CIMCO converter, which deletes the program file.
. "$(dirname "$0")/../step_guard.sh"
rm -f "$ORV_ROOT/4711.MZK" "$ORV_ROOT/4711.mzkBAK"
"$ORV" cam --model "$SAMPLES/cam/stirnseite.dxf" --picks "$SAMPLES/cam/mplus_bohren.picks" \
  --script "$SAMPLES/cam/mplus_bohren.script" --transcript
tr -d '\r' < "$ORV_ROOT/Mplus/Bohren.mba"
cp "$ORV_ROOT/Mplus/Bohren.mba" "$OUT/Bohren.mba"
cp "$ORV_ROOT/4711.MZK" "$OUT/mplus_road_4711.MZK"
echo "MZK file: C:\\ORV\\4711.MZK ($ORV_ROOT/4711.MZK, $(stat -c %s "$ORV_ROOT/4711.MZK") bytes)"
