// The report/pick-up type popover.

#include "app/callsheet_panels/add_edit_report_pick_up_view_controller.h"

#include "app/common/upper_case_field.h"
#include "app/shell/dialogs/sheet_button_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds a small form with one title field and Save and Cancel, and hands both outcomes to a
// delegate; nothing here stores the title or closes the form. When adding, the title passed in is
// ignored in favour of a default text.
AddEditReportPickUpViewController::AddEditReportPickUpViewController(bool addingNew,
                                                                     const QString& title,
                                                                     QWidget* parent)
    : QWidget(parent), m_addingNew(addingNew) {
    setObjectName(QStringLiteral("addEditReportPickUpViewController"));
    m_lblTitle = new QLabel(addingNew ? tr("Adding RPT/PU") : tr("Edit RPT/PU"), this);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_tfTitle = new QLineEdit(addingNew ? tr("New RPT/PU") : title, this);
    upperCaseAsTyped(m_tfTitle);
    // Save is enabled by the first change of the title.
    const SheetButtonRow buttons =
        SheetButtonRow::make(this, tr("Save"),
                             SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled |
                                 SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttons.save;
    m_cmdCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_tfTitle);
    layout->addLayout(buttons.layout);
    resize(260, 110);
    // textEdited fires for the user's typing and not for setText, so filling the field leaves Save
    // disabled. Once enabled it stays so, even if the old text is typed back.
    connect(m_tfTitle, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    buttons.connectTo(this, &AddEditReportPickUpViewController::cancel,
                      &AddEditReportPickUpViewController::save);
}

void AddEditReportPickUpViewController::save() {
    // Without a delegate the button does nothing. The title is passed on unchecked, so the
    // delegate has to deal with an empty one.
    if (m_delegate) {
        m_delegate->addEditREportPickUpViewWantsToSave(this);
    }
}

void AddEditReportPickUpViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditReportPickUpViewWantsToCancel(this);
    }
}

}  // namespace tarvo
