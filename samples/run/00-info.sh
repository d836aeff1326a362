# The root, the configuration and the texts that the libraries will read.
. "$(dirname "$0")/../step_guard.sh"
"$ORV" info
