# The road of one request, from the launcher to the program file: the Matrix
# I add-in in the stand-in CAD host, a drilling unit from the block library
# edited in the Matrix I editor, the six holes of stirnseite.dxf picked on the
# face and merged as figure rows, the macro saved, and the program joined by
# the macro manager and written by the Matrix I encoder.
. "$(dirname "$0")/../step_guard.sh"
# Names match without regard to case: the Smart T road's 4711.pbf would be
# replaced under its own name.
rm -f "$ORV_ROOT/4711.PBF" "$ORV_ROOT/4711.pbf"
"$ORV" cam --model "$SAMPLES/cam/stirnseite.dxf" --picks "$SAMPLES/cam/matrix_i_bohren.picks" \
  --script "$SAMPLES/cam/matrix_i_bohren.script" --transcript
tr -d '\r' < "$ORV_ROOT/Matrix_I/Bohren.iba"
cp "$ORV_ROOT/Matrix_I/Bohren.iba" "$OUT/Bohren.iba"
cp "$ORV_ROOT/4711.PBF" "$OUT/matrix_i_road_4711.PBF"
echo "program file: C:\\ORV\\4711.PBF ($ORV_ROOT/4711.PBF, $(stat -c %s "$ORV_ROOT/4711.PBF") bytes)"
