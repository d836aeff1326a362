// Key filters of the line dialogs and the value list, as functions of the
// virtual-key code: the code to go on with, 0 for a dropped key.
#pragma once

namespace editor {

// Text: letters only. UnsignedDecimal: a number without sign.
// LettersAndDigits: letters and digits.
enum class KeyClass { Decimal, WholeNumber, Text, UnsignedDecimal, LettersAndDigits };

// The line dialogs' filter for the class of the focused field.
int FilterKey(int key, KeyClass keyClass);
// Digits, ".", "-" and the editing keys for every field, whatever has the
// focus (the figure dialogs and the dialogs that share their filter).
int NumericKeyFilter(int key);
// The value list: digits, "." and the editing keys; no Tab, no minus.
int ValueListKeyFilter(int key);

}  // namespace editor
