// A text field that takes as many characters as its column in the file allows (the n of its
// "varchar(n)"). A longer text typed or pasted is refused whole, never cut, and the field's owner
// is told so that it can tell the user; a stored text longer than that (an older program's) still
// shows whole and may be edited, though not lengthened past its own length.

#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

namespace kestrin {
struct TableDef;
}  // namespace kestrin

namespace tarvo {

// Main thread only; a child of its field.
class ColumnTextLimit : public QValidator {
public:
    // Called with the limit when a text was refused.
    using Refused = std::function<void(qsizetype limit)>;

    // Limits `field` to the length of `column` of `table`; a column without a declared length
    // (or one the table lacks) leaves the field as it is and answers null.
    static ColumnTextLimit* apply(QLineEdit* field, const kestrin::TableDef& table,
                                  const char* column, Refused refused);
    // The n of a declaration that begins "varchar(n)"; -1 for any other.
    static qsizetype declaredLength(const char* declaration);

    qsizetype limit() const { return m_limit; }
    State validate(QString& input, int& position) const override;

    // "At most %1 characters fit in this field, so the longer text was not taken."
    static QString refusalMessage(qsizetype limit);

private:
    ColumnTextLimit(QLineEdit* field, qsizetype limit);
    void textChanged(const QString& text);

    qsizetype m_limit;
    // The longest text the field may hold now: the limit, or a longer text it was given.
    qsizetype m_allowed;
    // What the last validation passed, to tell a user's edit from a text the field was given.
    mutable QString m_validated;
};

}  // namespace tarvo
