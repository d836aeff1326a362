#!/usr/bin/env python3
"""Adds the Smart M editor's second text table (ids 16001 to 16134) to
lang/LangGerman.lng and lang/LangEnglish.lng as exact CP1252 bytes, keeping
every line that is there. Ids 1401 to 1566 are the Matrix I editor's lines
(editor/core/write_language_files.py), with the same German texts; the four it
lacks (1403, 1404, 1414, 1415) take their built-in German texts.

German: the built-in texts of smart_m_texts.cpp. English: the same; the
headings and keywords are words of the control. A heading's line holds its
131 columns and the title code, no line end.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import language_files  # noqa: E402

LANG = os.path.join(HERE, "..", "..", "lang")
FIRST, LAST = 16001, 16134


def builtin_texts():
    source = open(os.path.join(HERE, "smart_m_texts.cpp"), encoding="ascii").read()
    texts = {int(m.group(1)): language_files.c_literal_bytes(m.group(2))
             for m in re.finditer(r'^\s*\{(\d+), ((?:"(?:[^"\\]|\\.)*"\s*)+)\},\s*$', source, re.M)}
    return {k: v.rstrip(b"\n") for k, v in texts.items()}


def add_missing(path, texts):
    lines = language_files.read_lines(path)
    added = {k: v for k, v in texts.items() if k not in lines}
    kept = {k: v for k, v in lines.items() if FIRST <= k <= LAST}
    language_files.rewrite(path, {**kept, **added}, FIRST, LAST)
    return sorted(added)


def main():
    german = {k: v for k, v in builtin_texts().items() if FIRST <= k <= LAST}
    english = dict(german)
    print("German:", add_missing(os.path.join(LANG, "LangGerman.lng"), german))
    print("English:", add_missing(os.path.join(LANG, "LangEnglish.lng"), english))


if __name__ == "__main__":
    main()
