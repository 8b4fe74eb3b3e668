// Pick boxes of titles (the calendars' units, phases and stripboards, the crew's departments,
// titles and countries, a strip's type and phase, an element row's character) also take a typed
// title: when the typing ends, the item the box's lookup gives for the text is chosen. The typed
// text never becomes an item.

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
// the first item whose title is exactly that text.
void takeTypedTitles(QComboBox* box, UnknownTitle unknown, TitleLookup lookup = {});

}  // namespace tarvo
