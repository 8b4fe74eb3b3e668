// The attachment sheet.

#include "app/notes_views/add_attachment_sheet.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

// A null attachment means a new one: the fields start empty and the title stays "Add Attachment".
// build must run before the rest of the body, as it creates the label and the check box used
// there, and it reads m_editingContent, which is set before it.
AddAttachmentSheet::AddAttachmentSheet(const kestrin::AttachmentPtr& attachment,
                                       bool editingContent, QWidget* parent)
    : QWidget(parent), m_attachment(attachment), m_editingContent(editingContent) {
    build(attachment ? attachment->description() : QString(),
          attachment ? attachment->fileName() : QString());
    if (m_attachment) {
        m_lblTitle->setText(tr("Edit Attachment"));
        m_chkPrivate->setChecked(m_attachment->privateFlag() == 1);
    }
}

AddAttachmentSheet::AddAttachmentSheet(const kestrin::MasterAttachmentPtr& masterAttachment,
                                       bool editingContent, QWidget* parent)
    : QWidget(parent), m_masterAttachment(masterAttachment), m_editingContent(editingContent) {
    build(masterAttachment ? masterAttachment->description() : QString(),
          masterAttachment ? masterAttachment->fileName() : QString());
    // A saved attachment has no private setting here; the hidden box starts unchecked, so
    // isPrivate gives false.
    m_chkPrivate->hide();
    if (m_masterAttachment) {
        m_lblTitle->setText(tr("Edit Saved Attachment"));
    }
}

void AddAttachmentSheet::build(const QString& description, const QString& fileName) {
    setObjectName(QStringLiteral("addAttachmentSheet"));
    auto* layout = new QVBoxLayout(this);
    m_lblTitle = newBoldLabel(tr("Add Attachment"), this);
    layout->addWidget(m_lblTitle);
    auto* fields = new QFormLayout;
    m_tfDescription = new QLineEdit(this);
    m_tfFileName = new QLineEdit(this);
    auto* cmdSelectFile = new QPushButton(tr("Select File…"), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_tfFileName, 1);
    fileRow->addWidget(cmdSelectFile);
    fields->addRow(tr("Description:"), m_tfDescription);
    fields->addRow(tr("File:"), fileRow);
    layout->addLayout(fields);
    m_chkPrivate = new QCheckBox(tr("Private"), this);
    layout->addWidget(m_chkPrivate);
    layout->addStretch(1);
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);

    m_tfDescription->setText(description);
    m_tfFileName->setText(fileName);
    // Kept so that chosenFile can tell an untouched field from a newly picked file.
    m_givenFileName = fileName;
    // The file dialog sits behind a function member, which selectFile calls; it returns an empty
    // path when the user cancels.
    m_chooseFile = [this] { return QFileDialog::getOpenFileName(this, tr("Select File")); };
    connect(cmdSelectFile, &QPushButton::clicked, this, &AddAttachmentSheet::selectFile);
    buttonRow.connectTo(this, &AddAttachmentSheet::cancel, &AddAttachmentSheet::save);
    if (m_editingContent) {
        // Once the sheet is on screen.
        QTimer::singleShot(0, this, [this] { displayEditingContentAlert(); });
    }
    resize(460, 180);
}

QDialog* AddAttachmentSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddAttachmentSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

QString AddAttachmentSheet::description() const {
    return m_tfDescription->text();
}

QString AddAttachmentSheet::fileName() const {
    return m_tfFileName->text();
}

bool AddAttachmentSheet::isPrivate() const {
    return m_chkPrivate->isChecked();
}

// Tells which file to take in, with an empty result when an existing attachment keeps the file it
// has. If it was opened with "plan.pdf" and the field is unchanged, the result is empty, or
// "plan.pdf" when its content is being edited. After picking "/tmp/new.pdf" it is that path in
// both cases. A new attachment gives the field's text.
QString AddAttachmentSheet::chosenFile() const {
    const QString field = m_tfFileName->text();
    if (m_editingContent && field == m_givenFileName) {
        return m_givenFileName;  // the copy written out for this edit
    }
    const bool existing = m_attachment || m_masterAttachment;
    return existing && field == m_givenFileName ? QString() : field;
}

void AddAttachmentSheet::selectFile() {
    const QString path = m_chooseFile ? m_chooseFile() : QString();
    // A cancelled dialog leaves the name already in the field.
    if (!path.isEmpty()) {
        m_tfFileName->setText(path);
    }
}

// Checks the description, then the file, and stops at the first that is blank, so one message
// shows at a time. Storing and closing are left to the delegate; without one, nothing happens.
void AddAttachmentSheet::save() {
    if (m_tfDescription->text().isEmpty()) {
        showMessage(kSelectDescription, tr("Save Attachment"),
                    tr("The description cannot be blank."), m_tfDescription, m_tfDescription);
        return;
    }
    if (m_tfFileName->text().isEmpty()) {
        showMessage(AlertViewController::kMessageOnly, tr("Save Attachment"),
                    tr("Please select a file."), m_tfFileName);
        // Opens the file dialog straight after the message. Picking a file just fills the field,
        // and the user presses Save again.
        selectFile();
        return;
    }
    if (m_delegate) {
        m_delegate->addAttachmentViewWantsToSave(this);
    }
}

void AddAttachmentSheet::cancel() {
    if (m_delegate) {
        m_delegate->addAttachmentViewWantsToCancel(this);
    }
}

// Shows a one-button message at the given widget and records its name in m_lastMessage. When
// focusOnAnswer is given, it gets the focus once the message is answered.
void AddAttachmentSheet::showMessage(const QString& name, const QString& title,
                                     const QString& message, QWidget* at, QWidget* focusOnAnswer) {
    m_lastMessage = name;
    auto* alert =
        new AlertViewController(name, title, message, tr("Ok"), QString(), QString(), 1, 0, this);
    alert->setAnswer(
        answerWhileAlive(this, [alert, focus = QPointer<QWidget>(focusOnAnswer)](AlertAnswer) {
            alert->dismiss();
            if (focus) {
                focus->setFocus();
            }
        }));
    alert->showInPopover(at);
}

// Points at Save, the button the user has to come back to after changing the file in another
// program.
void AddAttachmentSheet::displayEditingContentAlert() {
    showMessage(AlertViewController::kMessageOnly, tr("Edit Content"),
                tr("If you make changes to the file, return here to Save the changes.") +
                    QStringLiteral("\n\n") + tr("If you make no changes, click Cancel."),
                m_cmdSave);
}

}  // namespace tarvo
