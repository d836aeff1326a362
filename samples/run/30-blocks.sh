# The block template libraries: the common-unit block of the 640MT library,
# then the drilling block chosen on the 640MT Pro dialog by a script. Each
# call writes the block template file anew.
. "$(dirname "$0")/../step_guard.sh"
"$ORV" blocks Mt640Blocks 1
tr -d '\r' < "$ORV_ROOT/TMP/BAU.IBA"
"$ORV" blocks Mt640ProBlocks 0 --script "$SAMPLES/blocks/bohren.script" --transcript
tr -d '\r' < "$ORV_ROOT/TMP/BAU.IBA"
