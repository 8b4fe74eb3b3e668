// Pick boxes of titles also take a typed title, over a list that never grows: the typed text
// chooses the item it names (by default the item of exactly that text, letter case counting), or
// no item, the text staying as typed. Either the choice is made when the typing ends
// (takeTypedTitles: the calendars' units, phases and stripboards, the crew's departments, titles
// and countries, a strip's type and phase, an element row's character, a character's type, a
// report's first and last day, the extras casting's stripboard, type and day), or each typed change
// chooses at once (chooseEntryAsTyped: the strip-style boxes, the script editor's character box,
// the call-sheet note's font and size).

#pragma once

#include <QString>
#include <functional>

class QComboBox;

namespace tarvo {

// What a typed text that names no item does.
enum class UnknownTitle {
    ChoosesNothing,  // no item is chosen any more (the text stays as typed)
    KeepsTheChoice,  // the chosen item stays, and the box shows it again
};

// The item position a text names, -1 for none.
using TitleLookup = std::function<int(const QString& text)>;

// Makes `box` editable without adding what is typed to its items. Without a lookup, a text names
// the first item whose title is exactly that text (entryOfText); the chosen item's own title keeps
// that item, so the editing that ends on a repeated title does not choose its first holder.
void takeTypedTitles(QComboBox* box, UnknownTitle unknown, TitleLookup lookup = {});

// The item of exactly that text, -1 for none.
int entryOfText(const QComboBox* box, const QString& text);
// Makes the item the box's text names its current one, or none, keeping the text and the cursor.
void selectTypedEntry(QComboBox* box);
// Makes the box editable over a fixed list, without completion, each typed change choosing the
// item as selectTypedEntry does (a change of the current item is announced as a pick is).
void chooseEntryAsTyped(QComboBox* box);

}  // namespace tarvo
