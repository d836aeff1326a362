#!/usr/bin/env python3
"""Writes the CAM link add-ins' texts (ids 1101 to 1162) into lang/LangGerman.lng
and lang/LangEnglish.lng as exact CP1252 bytes, keeping every other id's line.

German: the built-in texts of the T Plus, Matrix I and milling add-ins and of
the engine's own texts (engine/addin_state.cpp), so that all agree; an id
that two of them hold has the same text in both.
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
FIRST, LAST = 1101, 1162

ENGLISH = {
    1101: "Make block", 1102: "Output indexing", 1103: "Horizontal", 1104: "Variaxis", 1105: "New cycle", 1106: "Load cycle", 1107: "Edit", 1108: "Manage",
    1109: "could not write the request!",
    1111: "Error: AfxLoadLibrary - cannot access -> %s",
    1112: "Error: GetProcAddress - function not found -> %s",
    1113: "Please choose a macro",
    1116: "Geometry could not be chosen", 1117: "Error writing the result file!",
    1118: "Request not found", 1119: "Choose the zero point",
    1120: "Choose points", 1121: "Tilted about X and Y, the angles are wrong",
    1122: "Choose contours",
    1123: "The chain is not closed! A closed chain must be chosen.",
    1124: "Spline, enter element length:",
    1125: "Step:", 1126: "Target path",
    1127: "The folder named in the configuration file %s, %s, does not exist! Cancelled!",
    1128: "Input", 1129: "Block result",
    1130: "Ok, end", 1131: "Ok, continue", 1132: "Cancel, continue", 1133: "Cancel, end",
    1134: "Result file not found", 1135: "Mazatrol blocks (*.mba)|*.mba|", 1136: "Manage", 1137: "Macro list", 1138: "Macro content",
    1139: "Selection", 1140: "Take", 1141: "Delete macro", 1142: "Delete all", 1143: "Preview",
    1144: "Combine", 1145: "Editor", 1146: "Close", 1147: "Up", 1148: "Down",
    1150: "Transitions", 1151: "XY output", 1152: "Mazatrol blocks (*.tba)|*.tba|",
    1153: "SPT-Y", 1154: "C axis", 1155: "Mazatrol blocks (*.iba)|*.iba|", 1156: "B axis",
    1157: "File could not be written -> %s", 1158: "Too many units: at most 999 in one program",
    1159: "Element skipped: no finite coordinates",
    1160: "Program number %s not valid: letters, digits, _ and - only",
    1161: "File could not be read -> %s",
    1162: "%s: %s does not fit its %s columns",
}


def main():
    german = {}
    for source in ("t_plus/t_plus_profile.cpp", "matrix_i/matrix_i_profile.cpp", "milling/milling_texts.cpp",
                   "engine/addin_state.cpp"):
        for key, text in language_files.table_entries(os.path.join(HERE, source)):
            if FIRST <= key <= LAST and b"\n" not in text:
                assert german.get(key, text) == text, (key, source)
                german[key] = text
    assert set(german) == set(ENGLISH), sorted(set(german) ^ set(ENGLISH))
    language_files.rewrite(os.path.join(LANG, "LangGerman.lng"), german, FIRST, LAST)
    english = {k: v.encode("cp1252") for k, v in ENGLISH.items()}
    language_files.rewrite(os.path.join(LANG, "LangEnglish.lng"), english, FIRST, LAST)


if __name__ == "__main__":
    main()
