# The Matrix I block editor on a tapping unit's tool lines, answered by a
# script: the tap's nominal size comes from the thread picker, the drill gets
# another cycle.
. "$(dirname "$0")/../step_guard.sh"
cp "$SAMPLES/edit/tool_lines_block.txt" "$OUT/tool_lines_block.txt"
"$ORV" edit matrix_i "$OUT/tool_lines_block.txt" --script "$SAMPLES/edit/tool_lines.script" --transcript
echo "changed lines:"
diff "$SAMPLES/edit/tool_lines_block.txt" "$OUT/tool_lines_block.txt" | tr -d '\r' || true
