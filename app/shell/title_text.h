// Titles and headings put together from a record's title and the kind of window or list ("%1
// Stripboard" with a board titled "Main Stripboard"): said once, with single spaces.

#pragma once

#include <QString>

namespace tarvo {

// `text` with each run of one word repeated (letters, case aside: "Stripboard stripboard") kept
// once and its spaces made single: "Boneyard for Main Stripboard Stripboard" becomes "Boneyard
// for Main Stripboard".
QString withoutRepeatedWords(const QString& text);

// `format` with `marker` ("%1") replaced by a record's `title`, the kind word that follows the
// marker in the format left out when the title already ends with that word (letter case aside):
// "%1 Stripboard" with "Main Stripboard" gives "Main Stripboard". The title's own words stay as
// they are, a repeated one included ("Main Copy Copy Stripboard").
QString withTitleKindOnce(const QString& format, const QString& marker, const QString& title);

}  // namespace tarvo
