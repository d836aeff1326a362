# The Matrix I block editor on a sample block, answered by a script: the
# M-code unit and a conventional sequence line are changed; the block file is
# written back because it changed.
. "$(dirname "$0")/../step_guard.sh"
cp "$SAMPLES/edit/m_code_block.txt" "$OUT/m_code_block.txt"
"$ORV" edit matrix_i "$OUT/m_code_block.txt" --script "$SAMPLES/edit/m_code.script" --transcript
echo "changed lines:"
diff "$SAMPLES/edit/m_code_block.txt" "$OUT/m_code_block.txt" | tr -d '\r' || true
