// The attachment sheet: the description, the file and the private box of a new attachment or of
// one to edit (a production's or a saved one, which has no private box); after the stored file
// was opened for editing, it asks the user to come back and save. The sheet checks that a
// description and a file are given and tells which file the user chose; its opener reads the
// fields back, writes the attachment and dismisses it.

#pragma once

#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddAttachmentSheet;

class AddAttachmentDelegate {
public:
    virtual ~AddAttachmentDelegate() = default;
    virtual void addAttachmentViewWantsToCancel(AddAttachmentSheet* sheet) = 0;
    virtual void addAttachmentViewWantsToSave(AddAttachmentSheet* sheet) = 0;
};

// Main thread only.
class AddAttachmentSheet : public QWidget {
    Q_OBJECT

public:
    static inline const QString kSelectDescription = QStringLiteral("selectDescription");

    // `attachment` is the attachment to edit, none for a new one; `editingContent` when its
    // stored file was opened for editing.
    explicit AddAttachmentSheet(const kestrin::AttachmentPtr& attachment,
                                bool editingContent = false, QWidget* parent = nullptr);
    // A saved attachment to edit, none for a new one.
    explicit AddAttachmentSheet(const kestrin::MasterAttachmentPtr& masterAttachment,
                                bool editingContent = false, QWidget* parent = nullptr);

    void setDelegate(AddAttachmentDelegate* delegate) { m_delegate = delegate; }
    // Picks the file to attach; a file dialog unless replaced (tests). "" keeps the field.
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void selectFile();
    void save();
    void cancel();

    const kestrin::AttachmentPtr& attachment() const { return m_attachment; }
    const kestrin::MasterAttachmentPtr& masterAttachment() const { return m_masterAttachment; }
    bool editingContent() const { return m_editingContent; }
    // The file to read at Save: the one the user picked in the file panel, typed or dropped into
    // the file field, or the copy opened for editing content; "" when the field still holds the
    // file name the record came with (fileName(), which the opener may read again).
    QString chosenFile() const;
    QString description() const;
    QString fileName() const;
    bool isPrivate() const;
    QLineEdit* tfDescription() const { return m_tfDescription; }
    QLineEdit* tfFileName() const { return m_tfFileName; }
    QCheckBox* chkPrivate() const { return m_chkPrivate; }
    QLabel* lblTitle() const { return m_lblTitle; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    // The name of the message shown last, "" for none (tests).
    const QString& lastMessage() const { return m_lastMessage; }

private:
    // The click takes the alert away, then gives `focusOnAnswer` (may be null) the focus.
    void showMessage(const QString& name, const QString& title, const QString& message, QWidget* at,
                     QWidget* focusOnAnswer = nullptr);
    void displayEditingContentAlert();
    void build(const QString& description, const QString& fileName);

    kestrin::AttachmentPtr m_attachment;
    kestrin::MasterAttachmentPtr m_masterAttachment;
    bool m_editingContent = false;
    // The file name the sheet opened with; the user's choice is any other text.
    QString m_givenFileName;
    std::function<QString()> m_chooseFile;
    QString m_lastMessage;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QLineEdit* m_tfFileName = nullptr;
    QCheckBox* m_chkPrivate = nullptr;
    QPushButton* m_cmdSave = nullptr;
    AddAttachmentDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
