// Writing the tagged fields of exchange-file records: "<TAG>value</TAG>", integers in decimal,
// floats with six decimals, texts as they stand.

#pragma once

#include <QString>
#include <QStringView>

namespace brannock {

inline void appendTagged(QString& text, QStringView tag, const QString& value) {
    text += u'<';
    text += tag;
    text += u'>';
    text += value;
    text += u"</";
    text += tag;
    text += u'>';
}

inline void appendTagged(QString& text, QStringView tag, qint64 value) {
    appendTagged(text, tag, QString::number(value));
}

inline void appendTagged(QString& text, QStringView tag, float value) {
    appendTagged(text, tag, QString::number(static_cast<double>(value), 'f', 6));
}

}  // namespace brannock
