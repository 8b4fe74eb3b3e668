#include "app/shell/title_text.h"

#include <QRegularExpression>

namespace tarvo {

QString withoutRepeatedWords(const QString& text) {
    static const QRegularExpression repeated(QStringLiteral("\\b(\\p{L}+)(?:\\s+\\1\\b)+"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString result = text;
    result.replace(repeated, QStringLiteral("\\1"));
    result.replace(spaces, QStringLiteral(" "));
    return result.trimmed();
}

}  // namespace tarvo
