// The bump's type and amount in the title sheet.

#include "app/list_editors/bump_payload_editor.h"

#include "app/list_editors/bumps_kind.h"
#include "app/shell/dialogs/number_field_limit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace tarvo {

// Edits a bump's type with radio buttons and its amount with a text field, converting both from
// and to a payload map. setPayload() fills the widgets and payload() reads them afresh on each
// call, so the widgets are the only state. The `edited` signal is passed on from clicks and typing
// alone, so setPayload() does not raise it.
BumpPayloadEditor::BumpPayloadEditor(QWidget* parent) : PayloadEditor(parent) {
    setObjectName(QStringLiteral("bumpPayloadEditor"));
    m_types = new QButtonGroup(this);
    auto* typeRow = new QHBoxLayout;
    for (int bumpType = 1; bumpType <= 3; ++bumpType) {
        auto* button = new QRadioButton(bumpTypeWord(bumpType), this);
        // The type code doubles as the button's id, which lets button() and checkedId() translate
        // between the two without a table.
        m_types->addButton(button, bumpType);
        typeRow->addWidget(button);
    }
    m_tfAmount = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfAmount);
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(typeRow);
    layout->addRow(tr("Amount"), m_tfAmount);
    connect(m_types, &QButtonGroup::idClicked, this, &PayloadEditor::edited);
    connect(m_tfAmount, &QLineEdit::textEdited, this, &PayloadEditor::edited);
}

void BumpPayloadEditor::setPayload(const QVariantMap& payload) {
    const int bumpType = payload.value(QString::fromLatin1(kBumpTypeColumn)).toInt();
    // button() gives null for a code without a button, such as the 0 that a missing column
    // converts to.
    if (QAbstractButton* button = m_types->button(bumpType)) {
        button->setChecked(true);
    }
    m_tfAmount->setText(
        QLocale().toString(payload.value(QString::fromLatin1(kBumpAmountColumn)).toDouble()));
}

QVariantMap BumpPayloadEditor::payload() const {
    // checkedId() is -1 while no button is ticked, which the return below turns into type 1.
    const int ticked = m_types->checkedId();
    bool read = false;
    // With a comma as the decimal sign, "1,5" reads as 1.5. Text that is no number, or an empty
    // field, becomes 0, an amount that the bumps list's payloadRefusal turns down.
    const double amount = QLocale().toDouble(m_tfAmount->text().trimmed(), &read);
    return {{QString::fromLatin1(kBumpTypeColumn), ticked > 0 ? ticked : 1},
            {QString::fromLatin1(kBumpAmountColumn), read ? amount : 0.0}};
}

// Rewrites the field with the number payload() made of it, so the user sees what was understood:
// "abc" turns into "0".
void BumpPayloadEditor::showValuesAsRead() {
    m_tfAmount->setText(
        QLocale().toString(payload().value(QString::fromLatin1(kBumpAmountColumn)).toDouble()));
}

QWidget* BumpPayloadEditor::refusalAnchor() {
    return m_tfAmount;
}

// Null for a code outside 1 to 3.
QRadioButton* BumpPayloadEditor::typeButton(int bumpType) const {
    return qobject_cast<QRadioButton*>(m_types->button(bumpType));
}

}  // namespace tarvo
