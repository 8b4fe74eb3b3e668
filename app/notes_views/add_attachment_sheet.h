// The attachment sheet: the description, the file and the private box of a new attachment or of
// one to edit; after the stored file was opened for editing, it asks the user to come back and
// save, and Save reads the edited copy back. The sheet checks that a description and a file are
// given; its opener reads the fields back, writes the attachment and dismisses it.

#pragma once

#include "kestrin/records/attachment.h"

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

    void setDelegate(AddAttachmentDelegate* delegate) { m_delegate = delegate; }
    // Picks the file to attach; a file dialog unless replaced (tests). "" keeps the field.
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void selectFile();
    void save();
    void cancel();

    const kestrin::AttachmentPtr& attachment() const { return m_attachment; }
    bool editingContent() const { return m_editingContent; }
    // False when the edited copy could not be read back at Save (the stored file was kept).
    bool editedContentStored() const { return m_editedContentStored; }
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
    void showMessage(const QString& name, const QString& title, const QString& message,
                     QWidget* at);
    void displayEditingContentAlert();

    kestrin::AttachmentPtr m_attachment;
    bool m_editingContent = false;
    bool m_editedContentStored = true;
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
