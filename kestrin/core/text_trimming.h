// Trimming of spaces and tabs only, for names typed or listed by the user: line breaks stay.

#pragma once

#include <QString>

namespace kestrin {

inline QString trimmedOfSpacesAndTabs(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start))) {
        ++start;
    }
    while (end > start && blank(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

}  // namespace kestrin
