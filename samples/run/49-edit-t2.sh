# The T2 block editor on a bar unit with three shape lines, answered by a
# script: the unit and each shape line change, and each line's code follows
# its new shape word.
. "$(dirname "$0")/../step_guard.sh"
cp "$SAMPLES/edit/t2_bar_block.txt" "$OUT/t2_bar_block.txt"
"$ORV" edit t2 "$OUT/t2_bar_block.txt" --script "$SAMPLES/edit/t2_bar.script" --transcript
echo "changed lines:"
diff "$SAMPLES/edit/t2_bar_block.txt" "$OUT/t2_bar_block.txt" | tr -d '\r' || true
