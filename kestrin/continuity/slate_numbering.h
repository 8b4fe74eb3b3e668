// The slate numbering: the slate text of the next shot under the production's numbering method
// (the setting OSKELARSlateNumberingMethod), skipping texts a live shot of the episode uses.
// Method 0 or 1 steps letters ("12", "12A", "12B"), 2 a count ("12/1", "12/2"), 3 a plain number;
// any other method has no proposal. Every operation answers a text, the empty text where it has
// no other answer.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// The 22 letters of method 1: the capitals without I, O, Q and S, in order.
QStringList possibleSlates();

// The next slate by method 1: "12" gives "12A", "12H" "12J", "12Z" "12AA", "12AZ" "12BA"; a text
// without a number gives "1".
QString nextSlateMethod1(const QString& slate);
// The next slate by method 2: "12/3" gives "12/4"; a text without "/" or number gives "1/1".
QString nextSlateMethod2(const QString& slate);
// The next slate by the form of the text, without the setting: "12A/3" gives "12/4", "12A" gives
// "12B"; a text without a number gives "".
QString nextSlate(const QString& slate);

// The numbering method of the production's setting, read as an integer ("" reads as 0).
int slateNumberingMethod(Production& production);

// The first text after the slate, under the production's method, that no live shot of the episode
// uses; "" when the method has none, or when stepping comes back to a text already tried.
QString nextSlateForSlate(Production& production, const QString& slate, const QString& episodeUUID);

}  // namespace kestrin
