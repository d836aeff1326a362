# The root, the configuration and the texts that the libraries will read.
"$ORV" info
