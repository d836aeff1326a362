#!/usr/bin/env bash
# CI's fuzz step: a run in which no fuzz target was built fails and says so,
# so that a broken fuzz build cannot pass as a clean fuzz run. The build and
# test commands are stand-ins that do nothing; the script runs in a copy of
# its folder, as it takes the folder above its own as the clone.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

mkdir -p "$work/clone/.ci" "$work/clone/build/bin" "$work/stubs"
cp "$source/.ci/run" "$work/clone/.ci/run"
for command in make cmake ctest; do
  printf '#!/bin/sh\nexit 0\n' >"$work/stubs/$command"
  chmod +x "$work/stubs/$command"
done
printf '#!/bin/sh\nexit 0\n' >"$work/clone/build/bin/a_test"
chmod +x "$work/clone/build/bin/a_test"

run() {  # EXPECTED-CODE PATTERN-IN-OUTPUT
  local code
  set +e
  PATH="$work/stubs:$PATH" bash "$work/clone/.ci/run" >"$work/out" 2>&1
  code=$?
  set -e
  [ "$code" -eq "$1" ] || fail "exit $code, not $1: $(cat "$work/out")"
  grep -q "$2" "$work/out" || fail "no \"$2\" in: $(cat "$work/out")"
}

# No fuzz target built.
run 1 "^fuzz: no fuzz target was built"
# One built: it runs, and the step passes.
mkdir -p "$work/clone/build-fuzz/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/clone/build-fuzz/bin/fuzz_x"
chmod +x "$work/clone/build-fuzz/bin/fuzz_x"
run 0 "^fuzz: fuzz_x"
echo "ok"
