#!/usr/bin/env python3
"""Writes the T32 editor's second text table (ids 22001 to 22134) into
lang/LangGerman.lng and lang/LangEnglish.lng as exact CP1252 bytes, keeping
every other id's line.

The turning editors carry the milling editors' second table slot for slot
(the sequence headings in slots 40 to 42 and 44, the keywords in 51 to 134):
each file's texts 16001 to 16134 (the Smart M editor's, written by
editor/smart_m/write_language_files.py) become 22001 to 22134. No T32 dialog
shows one. Run from anywhere, after the Smart M texts.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import language_files  # noqa: E402

LANG = os.path.join(HERE, "..", "..", "lang")
SOURCE, FIRST, LAST = 16000, 22001, 22134


def main():
    for name in ("LangGerman.lng", "LangEnglish.lng"):
        path = os.path.join(LANG, name)
        count = language_files.copy_range(path, SOURCE, FIRST, LAST)
        print(name + ":", count, "texts")


if __name__ == "__main__":
    main()
