// Version texts are split at "." and compared part by part; malformed parts never throw.

#include "app/shell/version_comparison.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace tarvo {

namespace {

// The list is never empty: splitting an empty text still gives one empty part, which counts as 0.
QList<qint64> versionParts(const QString& version) {
    QList<qint64> parts;
    const QStringList texts = version.trimmed().split(QLatin1Char('.'));
    for (const QString& text : texts) {
        qint64 value = 0;
        for (const QChar c : text.trimmed()) {
            // Digits of other scripts pass isDigit() too, but subtracting '0' gives their value
            // only for ASCII ones, so they end the number.
            if (!c.isDigit() || c.unicode() > 0x7f) {
                break;
            }
            // Clamp absurdly long parts instead of overflowing.
            value = std::min<qint64>(value * 10 + (c.unicode() - '0'), 999999999);
        }
        parts.append(value);
    }
    return parts;
}

}  // namespace

// The first differing part decides: "1.10" against "1.9" ties on 1, then 10 beats 9 and gives 1,
// where comparing as text would say the opposite.
int compareVersion(const QString& first, const QString& second) {
    const QList<qint64> a = versionParts(first);
    const QList<qint64> b = versionParts(second);
    const qsizetype count = std::max<qsizetype>(std::max(a.size(), b.size()), 3);
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 left = i < a.size() ? a.at(i) : 0;
        const qint64 right = i < b.size() ? b.at(i) : 0;
        if (left != right) {
            return left > right ? 1 : -1;
        }
    }
    return 0;
}

// Uses the same ASCII limit as versionParts.
bool isUsableVersion(const QString& version) {
    return std::any_of(version.begin(), version.end(),
                       [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
}

}  // namespace tarvo
