// A combo box that is typed into as well as chosen from: the typed text chooses the entry of
// exactly that text (case-sensitive), or no entry, the text staying as typed; the list itself
// never grows.

#pragma once

#include <QString>

class QComboBox;

namespace tarvo {

// The entry of exactly that text, -1 for none.
int entryOfText(const QComboBox* box, const QString& text);
// Makes the entry the box's text names its current one, or none, keeping the text and the cursor.
void selectTypedEntry(QComboBox* box);
// Makes the box editable over a fixed list, without completion, each typed change choosing the
// entry as selectTypedEntry does (a change of the current entry is announced as a pick is).
void chooseEntryAsTyped(QComboBox* box);

}  // namespace tarvo
