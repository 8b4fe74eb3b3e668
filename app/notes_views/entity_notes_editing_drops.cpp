// Drops on the notes pane's attachments list: dropped files, an image or text become attachments
// of the record (or of the host's links), a drag from outside is taken as a link or a copy and
// never as a move, and the files or items that could not be added are named.

#include "app/notes_views/entity_notes_editing.h"

#include "app/notes_views/linked_attachments.h"
#include "app/notes_views/tr.h"
#include "app/shell/application_defaults.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/production_settings.h"

#include <QBuffer>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QMimeData>
#include <QUrl>

namespace tarvo {

using notes_views::Tr;

namespace {

// Plain text as an RTF document, with RTF's special characters escaped.
QString plainTextAsRtf(const QString& text) {
    QString body;
    for (const QChar character : text) {
        if (character == QLatin1Char('\\') || character == QLatin1Char('{') ||
            character == QLatin1Char('}')) {
            body += QLatin1Char('\\') + character;
        } else if (character == QLatin1Char('\n')) {
            body += QStringLiteral("\\par\n");
        } else if (character.unicode() > 127) {
            body += QStringLiteral("\\u%1?").arg(static_cast<qint16>(character.unicode()));
        } else {
            body += character;
        }
    }
    return QStringLiteral("{\\rtf1\\ansi\\deff0 ") + body + QLatin1Char('}');
}

// The dropped paths that name files: missing paths, folders (links resolved) and application
// bundles are passed over without a word.
QStringList droppedFilePaths(const QMimeData* dropped) {
    QStringList paths;
    const QList<QUrl> urls = dropped->urls();
    if (!urls.isEmpty()) {
        qCInfo(lcTarvo).noquote() << QStringLiteral("file name = %1")
                                         .arg(urls.front().toDisplayString(QUrl::PreferLocalFile));
    }
    for (const QUrl& url : urls) {
        const QFileInfo file(url.toLocalFile());
        if (url.isLocalFile() && file.exists() && !file.isDir() &&
            !kestrin::isApplicationBundlePath(file.filePath())) {
            paths << file.filePath();
        }
    }
    return paths;
}

// A dropped file is attached only as a regular file, links resolved, under the attachment cap.
bool isAttachableFile(const QString& path) {
    const QFileInfo target(QFileInfo(path).canonicalFilePath());
    return target.isFile() && target.size() <= kestrin::maxAttachableFileSize();
}

// A dropped image as PNG bytes; empty when the drop holds no readable image (Qt decoded it under
// its allocation limit; a null image is no image).
QByteArray droppedImageBytes(const QMimeData* dropped) {
    const QImage image = qvariant_cast<QImage>(dropped->imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

// A drop from outside is a link where the source allows one, else a copy, else refused: never a
// move, after which the source would remove its file.
Qt::DropAction dropActionFor(Qt::DropActions possible) {
    if (possible & Qt::LinkAction) {
        return Qt::LinkAction;
    }
    return possible & Qt::CopyAction ? Qt::CopyAction : Qt::IgnoreAction;
}

}  // namespace

bool EntityNotesEditing::canDropOnAttachments(const QMimeData* dropped) const {
    return dropped && m_rules.takesDrops && !m_entityUUID.isEmpty() && mayAdd() &&
           (dropped->hasUrls() || dropped->hasImage() || dropped->hasText() ||
            dropped->hasFormat(QStringLiteral("text/rtf")));
}

int EntityNotesEditing::dropOnAttachments(const QMimeData* dropped) {
    if (!canDropOnAttachments(dropped)) {
        return 0;
    }
    if (m_rules.linkedAttachments) {
        return dropOnLinkedAttachments(dropped);
    }
    int added = 0;
    bool failed = false;
    QStringList refused;
    const auto keep = [&](const auto& record) {
        if (!record) {
            failed = true;
            return false;
        }
        // Made without a cache entry: the cache keeps it while the list shows it.
        kestrin::addInsertedRecord(database(), record);
        keepInserted(record);
        ++added;
        return true;
    };
    if (dropped->hasUrls()) {
        for (const QString& path : droppedFilePaths(dropped)) {
            const bool made =
                isAttachableFile(path) &&
                (isSaved() ? keep(kestrin::createMasterAttachmentForEntityUUIDFromFile(
                                 *m_master, m_entityUUID, path))
                           : keep(kestrin::createAttachmentForEntityUUIDFromFile(
                                 *m_production, m_entityUUID, path)));
            if (!made) {
                refused << QFileInfo(path).fileName();
            }
        }
    } else if (dropped->hasImage()) {
        const QByteArray bytes = droppedImageBytes(dropped);
        if (bytes.isEmpty()) {
            failed = true;
        } else if (isSaved()) {
            keep(kestrin::createMasterAttachmentForEntityUUID(
                *m_master, m_entityUUID, bytes, kestrin::maxDroppedPhotoDimension(*m_master)));
        } else {
            keep(kestrin::createAttachmentForEntityUUID(
                *m_production, m_entityUUID, bytes,
                kestrin::maxDroppedPhotoDimension(*m_production)));
        }
    } else if (dropped->hasText()) {
        const QString rtf = plainTextAsRtf(dropped->text());
        if (isSaved()) {
            keep(kestrin::createMasterAttachmentForEntityUUIDFromRTFString(*m_master, m_entityUUID,
                                                                           rtf));
        } else {
            keep(kestrin::createAttachmentForEntityUUIDFromRTFString(*m_production, m_entityUUID,
                                                                     rtf));
        }
    }
    refreshAttachments();
    tellDropRefusals(refused, failed);
    if (added > 0) {
        Q_EMIT changed();
    }
    return added;
}

void EntityNotesEditing::tellDropRefusals(const QStringList& refusedFiles, bool failed) {
    if (!refusedFiles.isEmpty()) {
        message(Tr::tr("Add Attachment"), Tr::tr("These files could not be attached: %1")
                                              .arg(refusedFiles.join(QStringLiteral(", "))));
    } else if (failed) {
        message(Tr::tr("Add Attachment"), Tr::tr("A dropped item could not be added."));
    }
}

int EntityNotesEditing::dropOnLinkedAttachments(const QMimeData* dropped) {
    LinkedAttachments& links = *m_rules.linkedAttachments;
    int added = 0;
    QStringList refused;
    bool failed = false;
    if (dropped->hasUrls()) {
        qCDebug(lcTarvo).noquote()
            << QStringLiteral("file name = %1").arg(dropped->urls().first().toLocalFile());
        // A file the host refuses (unreadable, over the cap, not a regular file) is named.
        const QStringList paths = droppedFilePaths(dropped);
        refused = links.addFiles(paths);
        added = static_cast<int>(paths.size() - refused.size());
    } else if (dropped->hasImage()) {
        const QByteArray bytes = droppedImageBytes(dropped);
        failed = bytes.isEmpty() || !links.addImage(bytes);
        added = failed ? 0 : 1;
    } else if (dropped->hasText()) {
        failed = !links.addText(plainTextAsRtf(dropped->text()));
        added = failed ? 0 : 1;
    }
    refreshAttachments();
    tellDropRefusals(refused, failed);
    if (added > 0) {
        Q_EMIT changed();
    }
    return added;
}

bool EntityNotesEditing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tvAttachments->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            const Qt::DropAction action = dropActionFor(drag->possibleActions());
            // A drag of the list's own rows is not dropped back on it.
            if (drag->source() != m_tvAttachments && action != Qt::IgnoreAction &&
                canDropOnAttachments(drag->mimeData())) {
                drag->setDropAction(action);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const Qt::DropAction action = dropActionFor(drop->possibleActions());
            if (drop->source() == m_tvAttachments || action == Qt::IgnoreAction) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(action);
            drop->setAccepted(dropOnAttachments(drop->mimeData()) > 0);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvo
