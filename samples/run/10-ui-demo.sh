# The sample dialog library, answered by a script, with its transcript.
. "$(dirname "$0")/../step_guard.sh"
set -euo pipefail
"$ORV" ui-demo --text "Bohrung" --script "$SAMPLES/ui/demo.script" --transcript | tee "$OUT/ui-demo.txt"
