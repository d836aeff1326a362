# The Matrix I block editor on a free-contour figure section, answered by a
# script: a corner is added to one element and the next becomes an arc.
. "$(dirname "$0")/../step_guard.sh"
cp "$SAMPLES/edit/free_contour_block.txt" "$OUT/free_contour_block.txt"
"$ORV" edit matrix_i "$OUT/free_contour_block.txt" --script "$SAMPLES/edit/free_contour.script" --transcript
echo "changed lines:"
diff "$SAMPLES/edit/free_contour_block.txt" "$OUT/free_contour_block.txt" | tr -d '\r' || true
