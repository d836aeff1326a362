# The 640MT Pro block editor on a manual-program block, answered by a script:
# the sequence line becomes a G4 dwell.
. "$(dirname "$0")/../step_guard.sh"
cp "$SAMPLES/edit/manual_program_block.txt" "$OUT/manual_program_block.txt"
"$ORV" edit mt640pro "$OUT/manual_program_block.txt" --script "$SAMPLES/edit/manual_program.script" --transcript
echo "changed lines:"
diff "$SAMPLES/edit/manual_program_block.txt" "$OUT/manual_program_block.txt" | tr -d '\r' || true
