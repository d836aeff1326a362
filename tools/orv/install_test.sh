#!/usr/bin/env bash
# `make install` into a fresh PREFIX whose name holds a blank, quotes and
# "$", then the installed orv from another folder with no root named: it
# finds the root installed beside it. An install over it that fails (a file
# size limit stands for a full disk) leaves it as it was and working.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/pre fix \"q\" 'a' \$HOME"
fail() { echo "$*"; exit 1; }

# The Makefile hands PREFIX to the shell unexpanded and quoted.
line=$(make -s -n -C "$source" install PREFIX="$prefix" | tail -1)
[[ $line == "scripts/install build "* ]] || fail "make install runs: $line"
eval "set -- ${line#scripts/install build }"
[[ $# -eq 1 && $1 == "$prefix" ]] || fail "make install gives the prefix as: $*"
# So does the default, HOME/.local, whatever HOME holds.
line=$(env -u PREFIX HOME="$prefix" make -s -n -C "$source" install | tail -1)
eval "set -- ${line#scripts/install build }"
[[ $# -eq 1 && $1 == "$prefix/.local" ]] || fail "make install gives the default prefix as: $*"

"$source/scripts/install" "$build" "$prefix" >/dev/null
mkdir -p "$work/elsewhere" "$work/home"
cp "$source/samples/matrix_i/flansch.txt" "$work/elsewhere/"
cd "$work/elsewhere"
run() { env -u ORV_ROOT -u XDG_DATA_HOME HOME="$work/home" "$prefix/bin/orv" "$@"; }
encodes() {
  rm -f flansch.PBF
  out=$(run encode matrix_i flansch.txt)
  [[ $out == "wrote flansch.PBF: "*" records" ]] || fail "encode said: $out"
  [[ -s flansch.PBF ]] || fail "no flansch.PBF"
}
encodes
info=$(run info 2>&1)
grep -qxF "ORV root:     $prefix/share/orv" <<<"$info" || fail "$info"
grep -q "the root installed with this program" <<<"$info" || fail "$info"
# The libraries that show dialogs and the CAM road's host come along.
for f in bin/camhost lib/orv/liborv_terminal.so share/orv/Zava/X7/CamLinkLauncher.so share/orv/Common/LangGerman.lng; do
  [[ -e $prefix/$f ]] || fail "not installed: $f"
done
[[ -d $prefix/share/orv/TMP ]] || fail "no TMP folder"

# Each file's bytes and inode: a failed install replaces none of them.
state() { (cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 stat -c '%i %s %n' && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(state)
if (trap '' XFSZ; ulimit -f 4096; "$source/scripts/install" "$build" "$prefix") >/dev/null 2>"$work/err"; then
  fail "an install that cannot write its files succeeded"
fi
grep -q "is as it was" "$work/err" || fail "the failed install said: $(cat "$work/err")"
[[ "$(state)" == "$before" ]] || fail "the failed install changed the installation"
leftover=$(find "$prefix" -name '.*.installing')
[[ -z $leftover ]] || fail "left behind: $leftover"
encodes

# A whole install over it replaces each file by a new one.
"$source/scripts/install" "$build" "$prefix" >/dev/null
[[ "$(cd "$prefix" && stat -c '%i %s %n' ./bin/orv)" != "$(grep -m1 ' \./bin/orv$' <<<"$before")" ]] ||
  fail "bin/orv was written in place, not replaced"
encodes
echo "installed orv encoded from another folder, also after a failed install over it"
