// The field's validator refuses every edit that makes the text longer than allowed; QLineEdit then
// keeps the text it had and announces inputRejected, which reaches the owner. QLineEdit's own
// maxLength (32767 by default) is left above every column's length: it cuts a paste silently.

#include "app/common/column_text_limit.h"

#include "app/common/tr.h"
#include "kestrin/core/table_def.h"

#include <QLineEdit>
#include <cstring>

namespace tarvo {

qsizetype ColumnTextLimit::declaredLength(const char* declaration) {
    constexpr char kPrefix[] = "varchar(";
    if (!declaration || std::strncmp(declaration, kPrefix, sizeof(kPrefix) - 1) != 0) {
        return -1;
    }
    const char* digits = declaration + sizeof(kPrefix) - 1;
    qsizetype length = 0;
    bool any = false;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        length = length * 10 + (*digits - '0');
        any = true;
    }
    return any && *digits == ')' && length > 0 ? length : -1;
}

ColumnTextLimit* ColumnTextLimit::apply(QLineEdit* field, const kestrin::TableDef& table,
                                        const char* column, Refused refused) {
    const kestrin::ColumnDef* definition = table.fileColumn(column);
    const qsizetype limit = definition ? declaredLength(definition->declaration) : -1;
    if (!field || limit <= 0) {
        return nullptr;
    }
    auto* validator = new ColumnTextLimit(field, limit);
    field->setValidator(validator);
    QObject::connect(field, &QLineEdit::textChanged, validator,
                     [validator](const QString& text) { validator->textChanged(text); });
    if (refused) {
        QObject::connect(field, &QLineEdit::inputRejected, validator,
                         [validator, refused] { refused(validator->m_limit); });
    }
    return validator;
}

ColumnTextLimit::ColumnTextLimit(QLineEdit* field, qsizetype limit)
    : QValidator(field), m_limit(limit), m_allowed(std::max(limit, field->text().size())) {}

QValidator::State ColumnTextLimit::validate(QString& input, int&) const {
    if (input.size() > m_allowed) {
        return Invalid;
    }
    m_validated = input;
    return Acceptable;
}

void ColumnTextLimit::textChanged(const QString& text) {
    // A text that passed no validation was given to the field (setText): it may keep its length.
    if (text != m_validated) {
        m_allowed = std::max(m_limit, text.size());
    }
    m_validated.clear();
}

QString ColumnTextLimit::refusalMessage(qsizetype limit) {
    return common::Tr::tr(
               "At most %1 characters fit in this field, so the longer text was not taken.")
        .arg(limit);
}

}  // namespace tarvo
