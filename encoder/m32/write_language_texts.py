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
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import language_files  # noqa: E402

LANG = os.path.join(HERE, "..", "..", "lang")
FIRST, LAST = 12001, 12134


def main():
    texts = dict(language_files.table_entries(os.path.join(HERE, "m32_texts.cpp")))
    assert sorted(texts) == list(range(12051, LAST + 1)), sorted(texts)
    for name in ("LangGerman.lng", "LangEnglish.lng"):
        language_files.rewrite(os.path.join(LANG, name), texts, FIRST, LAST)


if __name__ == "__main__":
    main()
