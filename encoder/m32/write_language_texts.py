#!/usr/bin/env python3
"""Writes the M32 encoder's keyword texts (ids 12051 to 12134) into
lang/LangGerman.lng and lang/LangEnglish.lng as exact CP1252 bytes, keeping
every other id's line and the files sorted by id.

The texts are read from the built-in table in m32_texts.cpp. Both files get
the same words: they are the control's keywords, which the block editors
write into the program lines in either language, so an English file with
translated words would stop the encoder from recognising them. Ids 12001 to
12050 have no text and are left out. Rerun after changing the table.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
LANG = os.path.join(HERE, "..", "..", "lang")
FIRST, LAST = 12001, 12134


def builtin_texts():
    source = open(os.path.join(HERE, "m32_texts.cpp"), encoding="ascii").read()
    return {int(m.group(1)): m.group(2).encode("ascii")
            for m in re.finditer(r'\{(\d+), "((?:[^"\\])*)"\}', source)}


def rewrite(path, texts):
    lines = {}
    for raw in open(path, "rb").read().split(b"\n"):
        raw = raw.rstrip(b"\r")
        if b"\t" not in raw:
            continue
        key, text = raw.split(b"\t", 1)
        if key.isdigit() and not FIRST <= int(key) <= LAST:
            lines[int(key)] = text
    lines.update(texts)
    with open(path, "wb") as out:
        for key in sorted(lines):
            out.write(str(key).encode("ascii") + b"\t" + lines[key] + b"\r\n")


def main():
    texts = builtin_texts()
    assert sorted(texts) == list(range(12051, LAST + 1)), sorted(texts)
    for name in ("LangGerman.lng", "LangEnglish.lng"):
        rewrite(os.path.join(LANG, name), texts)


if __name__ == "__main__":
    main()
