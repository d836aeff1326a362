#!/usr/bin/env python3
"""Writes the block libraries' texts (ids 1301 to 1369) into lang/LangGerman.lng
and lang/LangEnglish.lng as exact CP1252 bytes, keeping every other id's line.

German: the built-in texts of frame_layout.cpp and both libraries, so that they
agree. An id whose German text differs between the two libraries (1359: "Mnl"
and "MNL") is left out of the German file, so each library keeps its own.
English: the translations below. Run from anywhere; rerun after changing either.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))
import language_files  # noqa: E402

LANG = os.path.join(HERE, "..", "lang")
FIRST, LAST = 1301, 1369
SOURCES = ["frame_layout.cpp", "mt640pro_blocks.cpp", "mt640_blocks.cpp"]

ENGLISH = {
    1303: "End", 1304: "Sub-prog", 1305: "Conven", 1306: "M-code", 1307: "MMS",
    1311: "Drilling", 1312: "Spot face", 1313: "Back spot", 1314: "Reaming", 1315: "Tapping",
    1316: "Boring", 1317: "Circ.mill", 1318: "Sync.tap", 1319: "Bore T1", 1320: "Bore S1",
    1321: "Bore T2", 1322: "Bore S2", 1323: "Line Ctr", 1324: "Line Rt", 1325: "Line Lt",
    1326: "Line Out", 1327: "Line In", 1328: "Cham Rt", 1329: "Cham Lt", 1330: "Cham Out",
    1331: "Cham In", 1332: "Face", 1333: "End face", 1335: "Pocket", 1338: "Slot",
    1339: "Cycles", 1340: "Other cycles", 1341: "Point machining", 1342: "Contour machining",
    1343: "Face machining", 1344: "Bar machining", 1345: "ROU", 1346: "WPC-M", 1347: "TRS",
    1348: "SEP", 1349: "TOOL-M", 1350: "Bar", 1351: "Copy", 1352: "Corner", 1353: "Facing",
    1354: "Thread", 1355: "Groove", 1356: "T.Drill", 1357: "T.Tap", 1358: "MES", 1359: "MNL",
    1360: "FNL", 1369: "Simult.",
}


def builtin_texts():
    per_id = {}
    for name in SOURCES:
        for key, text in language_files.table_entries(os.path.join(HERE, name)):
            per_id.setdefault(key, set()).add(text)
    return per_id


def main():
    per_id = builtin_texts()
    assert set(per_id) == set(ENGLISH), sorted(set(per_id) ^ set(ENGLISH))
    german = {key: texts.pop() for key, texts in per_id.items() if len(texts) == 1}
    language_files.rewrite(os.path.join(LANG, "LangGerman.lng"), german, FIRST, LAST)
    english = {k: v.encode("cp1252") for k, v in ENGLISH.items()}
    language_files.rewrite(os.path.join(LANG, "LangEnglish.lng"), english, FIRST, LAST)


if __name__ == "__main__":
    main()
