// The report/pick-up type popover.

#include "app/callsheet_panels/add_edit_report_pick_up_view_controller.h"

#include "app/common/upper_case_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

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
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    // Enabled by the first change of the title.
    m_cmdSave->setEnabled(false);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_tfTitle);
    layout->addLayout(buttons);
    resize(260, 110);
    connect(m_tfTitle, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    connect(m_cmdSave, &QPushButton::clicked, this, &AddEditReportPickUpViewController::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &AddEditReportPickUpViewController::cancel);
}

void AddEditReportPickUpViewController::save() {
    if (m_delegate) {
        m_delegate->addEditReportPickUpViewWantsToSave(this);
    }
}

void AddEditReportPickUpViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditReportPickUpViewWantsToCancel(this);
    }
}

}  // namespace tarvo
