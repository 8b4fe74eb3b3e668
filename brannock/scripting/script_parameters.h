// The values a mail or script handler takes: whole numbers, texts, and lists that stay one
// parameter each. Converting the caller's values is all or nothing, and a list of texts can be
// read back in order or sorted.
//
//   value given                          handed over as
//   number (integer, real, boolean)      32-bit integer, cut toward zero; false 0, true 1
//   text                                 the text
//   list (of texts or of values)         the list itself, one parameter, never flattened
//   anything else (a date, ...)          refused: the whole call is refused

#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace brannock {

// One value converted by the table above; none when its kind is refused.
std::optional<QVariant> handlerParameter(const QVariant& value);
// Every value converted, in order; none as soon as one is refused.
std::optional<QVariantList> handlerParameters(const QVariantList& values);

// The text of each item of a list, in list order.
QStringList listOfStringsToArray(const QVariantList& list);
// The same, sorted ascending without regard to case.
QStringList listOfStringsToSortedArray(const QVariantList& list);

}  // namespace brannock
