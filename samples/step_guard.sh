# Sourced first by each step of samples/run: a step writes and removes files
# under $OUT and $ORV_ROOT, so it runs only with what scripts/run-samples
# sets, never with those names empty (which would mean the file system's
# root).
for step_guard_var in ORV ORV_ROOT SAMPLES OUT; do
  if [ -z "${!step_guard_var:-}" ] || { [ "$step_guard_var" = ORV ] && [ ! -x "$ORV" ]; } ||
    { [ "$step_guard_var" != ORV ] && [ ! -d "${!step_guard_var}" ]; }; then
    echo "${0##*/}: a step of the main job; run it through scripts/run-samples [BUILD], which sets ORV, ORV_ROOT, SAMPLES and OUT" >&2
    exit 2
  fi
done
unset step_guard_var
