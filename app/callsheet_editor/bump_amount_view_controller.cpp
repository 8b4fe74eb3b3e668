// The sheet that edits the amount of one applied bump.

#include "app/callsheet_editor/bump_amount_view_controller.h"

#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/daily_schedule/bump_repository.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

BumpAmountViewController::BumpAmountViewController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bumpAmountViewController"));
    m_lblBumpTitle = new QLabel(this);
    m_lblType = new QLabel(this);
    m_tfAmount = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfAmount);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"),
                             SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled |
                                 SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;
    auto* grid = new QGridLayout;
    grid->addWidget(m_lblBumpTitle, 0, 0, 1, 2);
    grid->addWidget(m_lblType, 1, 0);
    grid->addWidget(m_tfAmount, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow.layout);
    // editingFinished comes on Return and when the field loses focus, so the text is rewritten
    // once typing is over, not at each key.
    connect(m_tfAmount, &QLineEdit::editingFinished, this,
            &BumpAmountViewController::amountEditingFinished);
    buttonRow.connectTo(this, &BumpAmountViewController::cancel, &BumpAmountViewController::save);
}

// With a multiplier or percentage, "1.5" becomes "1.500". A type that matches none of the three,
// such as the initial 0, leaves the text as typed; openers can use that to edit a plain number.
// Save is enabled in either case, and since it starts disabled, this is the step that makes it
// usable.
void BumpAmountViewController::amountEditingFinished() {
    if (m_bumpType == kestrin::kBumpMultiplier || m_bumpType == kestrin::kBumpPercentage) {
        m_tfAmount->setText(QString::asprintf("%.03f", kestrin::floatValue(m_tfAmount->text())));
    } else if (m_bumpType == kestrin::kBumpFlatAmount) {
        m_tfAmount->setText(kestrin::currencyString(m_tfAmount->text()));
    }
    m_cmdSave->setEnabled(true);
}

// Only passes the request on, with this sheet as argument so that the delegate can read tfAmount()
// from it. Without a delegate nothing happens.
void BumpAmountViewController::save() {
    if (m_delegate) {
        m_delegate->bumpAmountViewWantsToSave(this);
    }
}

void BumpAmountViewController::cancel() {
    if (m_delegate) {
        m_delegate->bumpAmountViewWantsToCancel(this);
    }
}

}  // namespace tarvo
