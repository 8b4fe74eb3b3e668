// The sheet that asks for an on-site item's title.

#include "app/list_editors/add_edit_on_site_item_view_controller.h"

#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds a small sheet with a heading, a title field and the Save and Cancel buttons, then passes
// either button on to the delegate through save() or cancel(). Neither method reads the title or
// closes the sheet, and both do nothing until a delegate is set. The adding flag picks the
// heading, the initial text and whether Save starts enabled.
AddEditOnSiteItemViewController::AddEditOnSiteItemViewController(bool addingNewOnSiteItem,
                                                                 const QString& title,
                                                                 QWidget* parent)
    : QWidget(parent), m_addingNewOnSiteItem(addingNewOnSiteItem) {
    setObjectName(QStringLiteral("addEditOnSiteItemViewController"));
    m_lblTitle = newBoldLabel(
        addingNewOnSiteItem ? tr("Adding On Site Item") : tr("Edit On Site Item"), this);
    // The title keeps the case it is typed in.
    m_tfTitle = new QLineEdit(addingNewOnSiteItem ? tr("New On Site Item") : title, this);
    const auto buttonRow = SheetButtonRow::make(
        this, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;
    // A new item may be saved under its preset title, while an existing one has nothing to save
    // until it is edited.
    m_cmdSave->setEnabled(addingNewOnSiteItem);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_tfTitle);
    layout->addLayout(buttonRow.layout);
    resize(320, 110);
    // textEdited comes from the user's typing and not from setText(), so filling the field from
    // code leaves Save as it is. Once enabled, Save stays so, even if the old title is typed back.
    connect(m_tfTitle, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    buttonRow.connectTo(this, &AddEditOnSiteItemViewController::cancel,
                        &AddEditOnSiteItemViewController::save);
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
