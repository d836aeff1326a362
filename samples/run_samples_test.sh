#!/usr/bin/env bash
# The main job's frame: each step refuses to run without what
# scripts/run-samples sets (and so never touches the file system's root), and
# run-samples takes --help and a missing build folder for what they are.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir -p "$work/cwd" "$work/root"
cd "$work/cwd"
fail() { echo "$*"; exit 1; }

# Each step alone: nothing set; only the root set (a user's shell may hold
# ORV_ROOT); all set but the output folder missing.
refused() {  # STEP VAR=VALUE...
  local step=$1 name=${1##*/} code made
  shift
  set +e
  env -i PATH="$PATH" "$@" bash -e "$step" >"$work/out" 2>"$work/err"
  code=$?
  set -e
  [ "$code" -eq 2 ] || fail "$name with '$*': exit $code"
  [ ! -s "$work/out" ] || fail "$name with '$*' printed: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name with '$*' said: $(cat "$work/err")"
  grep -q "^$name: .*run it through scripts/run-samples" "$work/err" || fail "$name said: $(cat "$work/err")"
  made=$(find "$work/cwd" "$work/root" -mindepth 1)
  [ -z "$made" ] || fail "$name with '$*' wrote: $made"
}
for step in "$source"/samples/run/*.sh; do
  refused "$step"
  refused "$step" ORV_ROOT="$work/root"
  refused "$step" ORV_ROOT="$work/root" ORV=/bin/true SAMPLES="$source/samples" OUT="$work/gone"
done

# run-samples: usage for --help, refusal of a folder that is no build.
set +e
"$source/scripts/run-samples" --help >"$work/out" 2>"$work/err"
code=$?
set -e
[ "$code" -eq 0 ] && grep -q "^usage: scripts/run-samples \[BUILD\]" "$work/out" || fail "--help: exit $code: $(cat "$work/out" "$work/err")"
for args in "no-such-build" "--bogus" "build extra"; do
  set +e
  # shellcheck disable=SC2086 # the words of each case
  "$source/scripts/run-samples" $args >"$work/out" 2>"$work/err"
  code=$?
  set -e
  [ "$code" -eq 2 ] || fail "run-samples $args: exit $code: $(cat "$work/out" "$work/err")"
  [ -s "$work/err" ] || fail "run-samples $args said nothing"
done
[ ! -e "$source/--help" ] && [ ! -e "$source/no-such-build" ] || fail "run-samples made a folder in the clone"
grep -q "no-such-build is no build folder" <(cd "$source" && scripts/run-samples no-such-build 2>&1) || fail "no reason given"
echo "the sample steps refuse to run alone; run-samples checks its argument"
