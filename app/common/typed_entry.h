// A combo box that is typed into as well as chosen from, over a list that never grows: the typed
// text chooses the entry it names (by default the entry of exactly that text, case-sensitive), or
// no entry, the text staying as typed. Either each typed change chooses at once
// (chooseEntryAsTyped), or the choice is made when the typing ends (takeTypedTitles).

#pragma once

#include <QString>
#include <functional>

class QComboBox;

namespace tarvo {

// The entry of exactly that text, -1 for none.
int entryOfText(const QComboBox* box, const QString& text);
// Makes the entry the box's text names its current one, or none, keeping the text and the cursor.
void selectTypedEntry(QComboBox* box);
// Makes the box editable over a fixed list, without completion, each typed change choosing the
// entry as selectTypedEntry does (a change of the current entry is announced as a pick is).
void chooseEntryAsTyped(QComboBox* box);

// What a typed text that names no entry does when the typing ends.
enum class UnknownTitle {
    ChoosesNothing,  // no entry is chosen any more (the text stays as typed)
    KeepsTheChoice,  // the chosen entry stays, and the box shows it again
};
// The entry position a text names, -1 for none.
using TitleLookup = std::function<int(const QString& text)>;
// Makes `box` editable without adding what is typed to its entries; when the typing ends, the
// entry the lookup gives for the text is chosen (without a lookup, entryOfText).
void takeTypedTitles(QComboBox* box, UnknownTitle unknown, TitleLookup lookup = {});

}  // namespace tarvo
