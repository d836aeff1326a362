#!/usr/bin/env python3
"""Writes the CAM link add-ins' texts (ids 1101 to 1154) into lang/LangGerman.lng
and lang/LangEnglish.lng as exact CP1252 bytes, keeping every other id's line.

German: the built-in texts of t_plus/t_plus_profile.cpp, so that both agree.
The ids 1311 to 1368 that the add-ins also read belong to the block libraries'
writer. Text 1110 holds a line break, which a language file line cannot
carry: it stays out of both files, so its built-in text is shown. English: the
translations below. Run from anywhere; rerun after
changing either.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))
import language_files  # noqa: E402

LANG = os.path.join(HERE, "..", "lang")
FIRST, LAST = 1101, 1154

ENGLISH = {
    1101: "Make block", 1105: "New cycle", 1106: "Load cycle", 1107: "Edit", 1108: "Manage",
    1109: "could not write the request!",
    1111: "Error: AfxLoadLibrary - cannot access -> %s",
    1112: "Error: GetProcAddress - function not found -> %s",
    1113: "Please choose a macro", 1114: "File could not be written -> %s",
    1116: "Geometry could not be chosen", 1117: "Error writing the result file!",
    1118: "Request not found", 1119: "Element skipped: no finite coordinates",
    1120: "Choose points", 1122: "Choose contours", 1124: "Spline, enter element length:",
    1125: "Step:", 1126: "Target path", 1128: "Input", 1129: "Block result",
    1130: "Ok, end", 1131: "Ok, continue", 1132: "Cancel, continue", 1133: "Cancel, end",
    1134: "Result file not found", 1136: "Manage", 1137: "Macro list", 1138: "Macro content",
    1139: "Selection", 1140: "Take", 1141: "Delete macro", 1142: "Delete all", 1143: "Preview",
    1144: "Combine", 1145: "Editor", 1146: "Close", 1147: "Up", 1148: "Down",
    1150: "Transitions", 1151: "XY output", 1152: "Mazatrol blocks (*.tba)|*.tba|",
    1153: "SPT-Y", 1154: "C axis",
}


def main():
    entries = language_files.table_entries(os.path.join(HERE, "t_plus", "t_plus_profile.cpp"))
    german = {key: text for key, text in entries if FIRST <= key <= LAST and b"\n" not in text}
    assert set(german) == set(ENGLISH), sorted(set(german) ^ set(ENGLISH))
    language_files.rewrite(os.path.join(LANG, "LangGerman.lng"), german, FIRST, LAST)
    english = {k: v.encode("cp1252") for k, v in ENGLISH.items()}
    language_files.rewrite(os.path.join(LANG, "LangEnglish.lng"), english, FIRST, LAST)


if __name__ == "__main__":
    main()
