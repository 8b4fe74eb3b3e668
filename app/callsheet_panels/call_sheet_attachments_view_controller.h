// The call-sheet window's Attachments tab: the files attached to the shoot day's call sheet, each
// through a call-sheet attachment link that belongs to the whole call sheet or to one department.
// The shared attachments pane lists the attachments of the links the user's department sees, in
// rows 60 points high; Add (the sheet, without its private box) and drops attach a file with its
// link, Delete removes only the link. Managers and department heads of the board's unit add; a
// manager removes the whole call sheet's links, a department head those of their department.
// Another window's change to the day's links is followed.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/notes_views/linked_attachments.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_attachment.h"

#include <functional>

namespace tarvo {

class EntityNotesEditing;

// Main thread only.
class CallSheetAttachmentsViewController : public CallSheetPane, public LinkedAttachments {
    Q_OBJECT

public:
    explicit CallSheetAttachmentsViewController(QWidget* parent = nullptr);
    ~CallSheetAttachmentsViewController() override;

    void setCallSheetViewController(CallSheetPaneHost* host) override;
    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;
    // Reads the day's links and their attachments again.
    void refreshAttachments();

    EntityNotesEditing* attachmentsPane() const { return m_pane; }
    const kestrin::RecordList<kestrin::CallSheetAttachment>& links() const { return m_links; }

    void retainAttachments(kestrin::RecordList<kestrin::Attachment>& list) override;
    bool addFile(const QString& description, const QString& path) override;
    QStringList addFiles(const QStringList& paths) override;
    bool addImage(const QByteArray& imageData) override;
    bool addText(const QString& rtf) override;
    bool mayRemove(const QString& attachmentUUID) override;
    bool remove(const QString& attachmentUUID) override;

private:
    bool isDepartmentHead() const;
    bool mayAdd() const;
    // The listed link of the attachment the user may remove; null for none.
    kestrin::CallSheetAttachmentPtr removableLink(const QString& attachmentUUID) const;
    QString dayUUID() const;
    // A dropped image or text attached in the department of the user's drops.
    bool addDropped(
        const std::function<QString(kestrin::Production&, const QString& departmentUUID)>& add);
    // Holds a link an add made (its one use), until the next listing gives it back.
    void keepLink(const QString& linkUUID);
    void releaseLinks();

    EntityNotesEditing* m_pane = nullptr;
    kestrin::ChangeConnections m_changes;
    kestrin::RecordList<kestrin::CallSheetAttachment> m_links;  // one use each
    bool m_writing = false;  // the pane's own write runs: its announcement is not followed
};

}  // namespace tarvo
