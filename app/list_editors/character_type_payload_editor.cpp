// The character type's starting number and suffix in the title sheet.

#include "app/list_editors/character_type_payload_editor.h"

#include "app/list_editors/character_types_kind.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "kestrin/core/string_utilities.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tarvo {

// Holds a character type's starting number and suffix in two text fields, which are themselves the
// only store. setPayload fills the fields and payload() parses them again on each call, so a
// half-typed number already reads as its leading digits. Typing in either field emits edited,
// while filling them from code does not, because setText sends no textEdited.
CharacterTypePayloadEditor::CharacterTypePayloadEditor(QWidget* parent) : PayloadEditor(parent) {
    setObjectName(QStringLiteral("characterTypePayloadEditor"));
    m_tfNumber = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfNumber);
    m_tfSuffix = new QLineEdit(this);
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("Starting number"), m_tfNumber);
    layout->addRow(tr("Suffix"), m_tfSuffix);
    connect(m_tfNumber, &QLineEdit::textEdited, this, &PayloadEditor::edited);
    connect(m_tfSuffix, &QLineEdit::textEdited, this, &PayloadEditor::edited);
    // At the end of editing the number shows as read.
    connect(m_tfNumber, &QLineEdit::editingFinished, this, [this] {
        // Goes through payload(), so the field ends up showing exactly the number that would be
        // saved: "12abc" becomes "12" and an empty field "0".
        m_tfNumber->setText(
            QString::number(payload().value(QString::fromLatin1(kFirstNumberColumn)).toLongLong()));
    });
}

void CharacterTypePayloadEditor::setPayload(const QVariantMap& payload) {
    m_tfNumber->setText(
        QString::number(payload.value(QString::fromLatin1(kFirstNumberColumn)).toLongLong()));
    m_tfSuffix->setText(payload.value(QString::fromLatin1(kSuffixColumn)).toString());
}

QVariantMap CharacterTypePayloadEditor::payload() const {
    // The leading whole number, as "12abc" reads 12 and "abc" 0.
    return {{QString::fromLatin1(kFirstNumberColumn), kestrin::longLongValue(m_tfNumber->text())},
            {QString::fromLatin1(kSuffixColumn), m_tfSuffix->text()}};
}

// The kind's payload refusal concerns the starting number, so the number field is the anchor.
QWidget* CharacterTypePayloadEditor::refusalAnchor() {
    return m_tfNumber;
}

}  // namespace tarvo
