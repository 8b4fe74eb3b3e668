// The words a window gives for a change the file refused, with the file's cause of the refused
// write in a paragraph of its own when it gave one (SQLite's message).

#pragma once

#include <QString>

namespace tarvo::test {

inline QString changeNotSavedText(const QString& cause = QString()) {
    const QString sentence = QStringLiteral("The change could not be saved. Nothing was changed.");
    return cause.isEmpty()
               ? sentence
               : sentence + QStringLiteral("\n\nThe file could not be written: ") + cause + u'.';
}

}  // namespace tarvo::test
