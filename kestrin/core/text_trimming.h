// Trimming of chosen characters only: spaces and tabs for names typed or listed by the user (line
// breaks stay), commas for lists built by appending an item and a comma each.

#pragma once

#include <QString>

namespace kestrin {

// The text without the characters that `trimmed` takes at either end.
template <typename Trimmed>
QString trimmedOf(const QString& text, Trimmed trimmed) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimmed(text.at(start))) {
        ++start;
    }
    while (end > start && trimmed(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

inline QString trimmedOfSpacesAndTabs(const QString& text) {
    return trimmedOf(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

inline QString trimmedOfCommas(const QString& text) {
    return trimmedOf(text, [](QChar c) { return c == u','; });
}

}  // namespace kestrin
