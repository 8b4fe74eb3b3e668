// The actor editor's photo well: an image dropped on it becomes an attachment of the actor and
// its photo, a dragged attachment row of this actor names the photo, a double click asks to
// clear it; only a user who may manage the actor changes it.

#include "app/actors/actor_view_controller.h"

#include "app/actors/tr.h"
#include "app/notes_views/entity_notes_editing.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/actor_edits.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/entity_notes_writes.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/settings/production_settings.h"

#include <QBuffer>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>

namespace tarvo {

using actors::Tr;
using Announcement = kestrin::ActorAnnouncement;

namespace {

// A saved actor's dropped photo: no production setting reaches the saved actor's editor.
constexpr int kSavedActorPhotoDimension = 512;

}  // namespace

void ActorViewController::postPhotoChanged() {
    if (m_actor && m_production) {
        Q_EMIT m_production->changes<kestrin::ActorChanges>().actorPhotoChanged(m_actor->key());
    } else if (m_masterActor && m_masterData) {
        Q_EMIT m_masterData->changes<kestrin::ActorChanges>().actorPhotoChanged(
            m_masterActor->key());
    }
}

void ActorViewController::setHeadShotUUID(const QString& key) {
    saveChange([key](kestrin::Actor& actor) { actor.setHeadShotAttachmentUUID(key); },
               [key](kestrin::MasterActor& actor) { actor.setHeadShotAttachmentUUID(key); },
               Announcement::None);
    showPhoto();
}

bool ActorViewController::dropOnPhoto(const QMimeData* dropped) {
    // The photo is the manager's: a dropped image becomes an attachment of the actor, which a user
    // who may not manage the actor may not add (the attachments pane offers them no Add).
    if (!dropped || (!m_actor && !m_masterActor) || !canManageActor()) {
        return false;
    }
    bool changed = false;
    if (dropped->hasImage()) {
        // Qt decoded the image under its allocation limit; a null image is no image.
        const QImage image = qvariant_cast<QImage>(dropped->imageData());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull() && image.save(&buffer, "PNG")) {
            QString key;
            if (m_actor) {
                if (const auto attachment = kestrin::createAttachmentForEntityUUID(
                        *m_production, m_actor->actorUUID(), bytes,
                        kestrin::maxDroppedPhotoDimension(*m_production))) {
                    kestrin::changeAttachmentDescription(*m_production, attachment,
                                                         Tr::tr("Actor Photo"));
                    key = attachment->key();
                }
            } else if (const auto attachment = kestrin::createMasterAttachmentForEntityUUID(
                           *m_masterData, m_masterActor->masterActorUUID(), bytes,
                           kSavedActorPhotoDimension)) {
                kestrin::changeAttachmentDescription(*m_masterData, attachment,
                                                     Tr::tr("Actor Photo"));
                key = attachment->key();
            }
            if (!key.isEmpty()) {
                setHeadShotUUID(key);
                m_notes->refreshAttachments();
                changed = true;
            }
        }
    } else if (dropped->hasText()) {
        const QStringList fields = dropped->text().split(QLatin1Char(':'));
        const QString kind =
            m_actor ? QStringLiteral("Attachment") : QStringLiteral("MasterAttachment");
        const QString entity = m_actor ? m_actor->actorUUID() : m_masterActor->masterActorUUID();
        if (fields.size() == 3 && fields[0] == kind && fields[1] == entity) {
            // Only a live attachment of this record.
            const bool live =
                m_actor ? [&] {
                    const auto found =
                        kestrin::getRecordForUUID<kestrin::Attachment>(*m_production, fields[2]);
                    return found && found->entityUUID() == entity;
                }()
                        : [&] {
                              const auto found = kestrin::getRecordForUUID<kestrin::MasterAttachment>(
                                  *m_masterData, fields[2]);
                              return found && found->entityUUID() == entity;
                          }();
            if (live) {
                setHeadShotUUID(fields[2]);
                changed = true;
            }
        }
    }
    postPhotoChanged();
    return changed;
}

void ActorViewController::clearPhotoAsked() {
    // The photo is the manager's: a user who may not manage the actor is not asked, so the
    // double click cannot empty the actor's head shot past that right.
    if (!canManageActor()) {
        return;
    }
    showAlert(kClearHeadShotAlert, Tr::tr("Clear Actor Photo"),
              Tr::tr("Are you sure you want to remove the photo?"), Tr::tr("No"), Tr::tr("Yes"),
              m_imgHeadShot, [this](AlertAnswer answer) { clearPhotoAnswered(answer); });
}

void ActorViewController::clearPhotoAnswered(AlertAnswer answer) {
    if (answer == AlertAnswer::Second) {
        setHeadShotUUID(QString());
        postPhotoChanged();
    }
}

bool ActorViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_imgHeadShot) {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDropEvent*>(event);
                if (canManageActor() &&
                    (drag->mimeData()->hasImage() || drag->mimeData()->hasText())) {
                    drag->acceptProposedAction();
                } else {
                    drag->ignore();
                }
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                drop->setAccepted(dropOnPhoto(drop->mimeData()));
                return true;
            }
            case QEvent::MouseButtonDblClick:
                clearPhotoAsked();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvo
