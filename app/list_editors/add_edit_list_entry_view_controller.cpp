// The sheet that asks for a pick-list entry's title.

#include "app/list_editors/add_edit_list_entry_view_controller.h"

#include "app/list_editors/payload_editor.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds a sheet with a heading, a title field and, where the list kind supplies one, an editor
// for its other columns. Typing in the title or an `edited` signal from the payload editor enables
// Save, which starts enabled only for a new entry, so its preset title can be accepted untouched.
// save() and cancel() just hand the sheet to the delegate, which reads the values back through
// tfTitle() and payload(); with no delegate set they do nothing.
AddEditListEntryViewController::AddEditListEntryViewController(
    const ListEditorKind& kind, bool managingMaster, bool addingNewEntry, const QString& title,
    const QVariantMap& payload, QWidget* parent)
    : QWidget(parent), m_addingNewEntry(addingNewEntry) {
    setObjectName(QStringLiteral("addEditListEntryViewController"));
    const ListEditorTexts& texts = kind.texts;
    // The adding heading alone decides for both: a kind that leaves masterAddingHeading empty
    // shows its production headings in the master list too, even if masterEditHeading is set.
    const bool masterHeadings = managingMaster && !texts.masterAddingHeading.isEmpty();
    const QString adding = masterHeadings ? texts.masterAddingHeading : texts.addingHeading;
    const QString editing = masterHeadings ? texts.masterEditHeading : texts.editHeading;
    m_lblTitle = newBoldLabel(addingNewEntry ? adding : editing, this);
    m_tfTitle = new QLineEdit(addingNewEntry ? texts.newTitle : title, this);
    const auto buttonRow = SheetButtonRow::make(
        this, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;
    m_cmdSave->setEnabled(addingNewEntry);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_tfTitle);
    if (kind.makePayloadEditor) {
        m_payloadEditor = kind.makePayloadEditor();
        m_payloadEditor->setParent(this);
        // Filled before `edited` is connected, so loading the initial values cannot enable Save.
        m_payloadEditor->setPayload(addingNewEntry ? kind.newPayload : payload);
        layout->addWidget(m_payloadEditor);
        connect(m_payloadEditor, &PayloadEditor::edited, this,
                [this] { m_cmdSave->setEnabled(true); });
    }
    layout->addLayout(buttonRow.layout);
    resize(320, kind.makePayloadEditor ? 190 : 110);
    // Copied into the lambda by value, since `texts` refers into the caller's `kind`, which need
    // not live as long as the sheet.
    const bool upperCase = texts.upperCaseTitles;
    connect(m_tfTitle, &QLineEdit::textEdited, this, [this, upperCase](const QString& text) {
        m_cmdSave->setEnabled(true);
        const QString capitals = text.toUpper();
        if (upperCase && capitals != text) {
            // setText() moves the cursor to the end, so its place is kept and put back: a "b"
            // typed between "A" and "C" leaves it at 2 in "ABC", not at 3. setText() does not emit
            // textEdited, so this handler does not call itself.
            const int cursor = m_tfTitle->cursorPosition();
            m_tfTitle->setText(capitals);
            m_tfTitle->setCursorPosition(cursor);
        }
    });
    buttonRow.connectTo(this, &AddEditListEntryViewController::cancel,
                        &AddEditListEntryViewController::save);
}

// An empty map stands for a list of titles only.
QVariantMap AddEditListEntryViewController::payload() const {
    return m_payloadEditor ? m_payloadEditor->payload() : QVariantMap();
}

void AddEditListEntryViewController::save() {
    if (m_delegate) {
        m_delegate->addEditListEntryViewWantsToSave(this);
    }
}

void AddEditListEntryViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditListEntryViewWantsToCancel(this);
    }
}

}  // namespace tarvo
