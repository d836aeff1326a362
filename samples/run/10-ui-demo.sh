# The sample dialog library, answered by a script, with its transcript.
set -euo pipefail
"$ORV" ui-demo --text "Bohrung" --script "$SAMPLES/ui/demo.script" --transcript | tee "$OUT/ui-demo.txt"
