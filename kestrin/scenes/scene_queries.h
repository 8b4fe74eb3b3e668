// Small text helpers shared by the scene and script operations: a search text made safe for a
// LIKE pattern, trimming of blanks and tabs only, and the one-value queries they run.

#pragma once

#include "kestrin/core/value_queries.h"

#include <QString>

namespace kestrin {

// The escape character of every LIKE pattern built from a user's text ("ESCAPE '\'").
inline constexpr char16_t kLikeEscape = u'\\';

// The text with "%", "_" and the escape character itself escaped, so that within a pattern
// "... LIKE ? ESCAPE '\'" it matches only itself.
QString escapedForLike(const QString& text);
// The text without blanks and tabs at either end; line breaks stay.
QString trimBlanksAndTabs(const QString& text);

}  // namespace kestrin
