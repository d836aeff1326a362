#!/usr/bin/env python3
"""Puts the 640M editor's second text table (ids 14001 to 14134) into
lang/LangGerman.lng and lang/LangEnglish.lng as exact CP1252 bytes, keeping
every other line. Each text is the Smart M editor's text of the same entry
(id 16000 + n, written by editor/smart_m/write_language_files.py) in the
same file: the two editors show the same keywords and headings.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import language_files  # noqa: E402

LANG = os.path.join(HERE, "..", "..", "lang")
FIRST, LAST, SMART_M = 14001, 14134, 16000


def main():
    for name in ("LangGerman.lng", "LangEnglish.lng"):
        path = os.path.join(LANG, name)
        count = language_files.copy_range(path, SMART_M, FIRST, LAST)
        print(name, count, "texts")


if __name__ == "__main__":
    main()
