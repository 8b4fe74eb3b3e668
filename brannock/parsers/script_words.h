// The words the script parsers recognise in a script: act and end-of-act titles, omission
// markers, "Continued" and the name of the dialogue paragraph type. The application hands its
// localized table to a parser; a key without an entry stands for itself.

#pragma once

#include <QHash>
#include <QString>

namespace brannock {

class ScriptWords {
public:
    // The English table.
    ScriptWords();
    // Only the given entries; every other key stands for itself.
    explicit ScriptWords(QHash<QString, QString> table);

    static QHash<QString, QString> englishTable();

    // The text for `key`, or the key itself.
    QString text(const QString& key) const;
    // True when the text begins with one of the omission markers ("OMIT" ... "OMIT6") in upper
    // case.
    bool beginsWithOmissionMarker(const QString& text) const;

private:
    QHash<QString, QString> m_table;
};

}  // namespace brannock
