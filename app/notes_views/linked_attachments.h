// The attachments a host reaches through link rows of its own (a call sheet's day) instead of
// through their EntityUUID: the host lists, adds and removes the links; the notes and attachments
// pane shows the linked attachments, edits them and opens their files as for any other host.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/attachment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only; the host outlives the pane's use of it.
class LinkedAttachments {
public:
    virtual ~LinkedAttachments() = default;
    // The attachments of the links the user sees, one use each, given back by the pane.
    virtual void retainAttachments(kestrin::RecordList<kestrin::Attachment>& list) = 0;
    // A new attachment from the sheet with its link; false when nothing was written.
    virtual bool addFile(const QString& description, const QString& path) = 0;
    // Dropped files (each described by its name), an image and RTF text with their links: the
    // names of the files refused (all of them when nothing may be added), and whether the image
    // or text was written.
    virtual QStringList addFiles(const QStringList& paths) = 0;
    virtual bool addImage(const QByteArray& imageData) = 0;
    virtual bool addText(const QString& rtf) = 0;
    // Whether the user may remove the link of a listed attachment, and the removal (the
    // attachment itself stays); false when nothing was written.
    virtual bool mayRemove(const QString& attachmentUUID) = 0;
    virtual bool remove(const QString& attachmentUUID) = 0;
};

}  // namespace tarvo
