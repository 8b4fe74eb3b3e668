// Titles and headings put together from a record's title and the kind of window or list ("%1
// Stripboard" with a board titled "Main Stripboard"): said once, with single spaces.

#pragma once

#include <QString>

namespace tarvo {

// `text` with each run of one word repeated (letters, case aside: "Stripboard stripboard") kept
// once and its spaces made single: "Boneyard for Main Stripboard Stripboard" becomes "Boneyard
// for Main Stripboard".
QString withoutRepeatedWords(const QString& text);

}  // namespace tarvo
