// The sheet that asks for an on-site item's title.

#include "app/list_editors/add_edit_on_site_item_view_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

AddEditOnSiteItemViewController::AddEditOnSiteItemViewController(bool addingNewOnSiteItem,
                                                                 const QString& title,
                                                                 QWidget* parent)
    : QWidget(parent), m_addingNewOnSiteItem(addingNewOnSiteItem) {
    setObjectName(QStringLiteral("addEditOnSiteItemViewController"));
    m_lblTitle =
        new QLabel(addingNewOnSiteItem ? tr("Adding On Site Item") : tr("Edit On Site Item"), this);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    // The title keeps the case it is typed in.
    m_tfTitle = new QLineEdit(addingNewOnSiteItem ? tr("New On Site Item") : title, this);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    m_cmdSave->setEnabled(addingNewOnSiteItem);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_tfTitle);
    layout->addLayout(buttons);
    resize(320, 110);
    connect(m_tfTitle, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    connect(m_cmdSave, &QPushButton::clicked, this, &AddEditOnSiteItemViewController::save);
    connect(cancelButton, &QPushButton::clicked, this, &AddEditOnSiteItemViewController::cancel);
}

void AddEditOnSiteItemViewController::save() {
    if (m_delegate) {
        m_delegate->addEditOnSiteItemViewWantsToSave(this);
    }
}

void AddEditOnSiteItemViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditOnSiteItemViewWantsToCancel(this);
    }
}

}  // namespace tarvo
