#!/usr/bin/env bash
# `make install` into a fresh PREFIX, then the installed orv from another
# folder with no root named: it finds the root installed beside it.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/elsewhere" "$work/home"
cp "$source/samples/matrix_i/flansch.txt" "$work/elsewhere/"
cd "$work/elsewhere"
run() { env -u ORV_ROOT -u XDG_DATA_HOME HOME="$work/home" "$work/prefix/bin/orv" "$@"; }
out=$(run encode matrix_i flansch.txt)
[[ $out == "wrote flansch.PBF: "*" records" ]] || { echo "encode said: $out"; exit 1; }
[[ -s flansch.PBF ]] || { echo "no flansch.PBF"; exit 1; }
info=$(run info 2>&1)
grep -qx "ORV root:     $work/prefix/share/orv" <<<"$info" || { echo "$info"; exit 1; }
grep -q "the root installed with this program" <<<"$info" || { echo "$info"; exit 1; }
# The libraries that show dialogs and the CAM road's host come along.
for f in bin/camhost lib/orv/liborv_terminal.so share/orv/Zava/X7/CamLinkLauncher.so share/orv/Common/LangGerman.lng; do
  [[ -e $work/prefix/$f ]] || { echo "not installed: $f"; exit 1; }
done
[[ -d $work/prefix/share/orv/TMP ]] || { echo "no TMP folder"; exit 1; }
echo "installed orv encoded from another folder"
