// The parts of a slate text: the letters (and marks) at both of its ends, and the core between
// them ("A12B3C" has the prefix "A", the core "12B3" and the suffix "C").

#pragma once

#include <QChar>
#include <QString>

namespace kestrin {

bool isLetterOrMark(QChar character);

struct SlateParts {
    QString prefix;
    QString core;  // empty for an empty text or one of letters only
    QString suffix;
};

SlateParts slateParts(const QString& slate);

}  // namespace kestrin
