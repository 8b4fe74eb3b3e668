// The list models of a notes and attachments pane, over the shared record rows: a note row's text,
// private mark and edit button, and, where notes are reordered, its drag text "Note:<key>" (none
// for a note of another user); an attachment row's description, thumbnail, private mark, owner
// and edit button, and its drag text "<kind>:<entity key>:<attachment key>" where rows may be
// dragged out. One model each for a production's records and a saved record's.

#pragma once

#include "app/common/record_rows_model.h"
#include "app/notes_views/attachment_row_delegate.h"
#include "app/notes_views/note_row_delegate.h"

#include <QHash>
#include <QImage>
#include <functional>

namespace tarvo {

// What a row model asks of its pane about one record.
template <class R>
struct NotesPaneRowFacts {
    std::function<bool(const R&)> editable;      // the current user may edit it
    std::function<QString(const R&)> ownerName;  // "" for none
    std::function<std::optional<QByteArray>(const R&)> thumbnail;
};

// Main thread only.
template <class N>
class NoteRowsModel : public RecordRowsModel<N> {
public:
    explicit NoteRowsModel(QObject* parent = nullptr)
        : RecordRowsModel<N>(QStringLiteral("Note"), parent) {}
    void setFacts(NotesPaneRowFacts<N> facts) { m_facts = std::move(facts); }

    // Only the user's own notes are dragged: another's row gives no text.
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        return newDragTextPayload(indexes, [this](int row) {
            const auto note = this->recordAt(row);
            return note && this->dragAllowed() && m_facts.editable && m_facts.editable(*note)
                       ? dragTextForRecord(QStringLiteral("Note"), note->key())
                       : QString();
        });
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto note = this->recordAt(index.row());
        if (!note) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
                return note->note();
            case NoteRowDelegate::PrivateRole:
                return note->privateFlag() == 1;
            case NoteRowDelegate::EditableRole:
                return m_facts.editable && m_facts.editable(*note);
            default:
                return {};
        }
    }

private:
    NotesPaneRowFacts<N> m_facts;
};

// Main thread only. Thumbnails are read once per reset.
template <class A>
class AttachmentRowsModel : public RecordRowsModel<A> {
public:
    explicit AttachmentRowsModel(QObject* parent = nullptr)
        : RecordRowsModel<A>(QString(), parent) {}
    void setFacts(NotesPaneRowFacts<A> facts) { m_facts = std::move(facts); }
    // Rows dragged out carry "<kind>:<entityUUID>:<key>"; an empty kind drags nothing.
    void setDragOut(const QString& kind, const QString& entityUUID) {
        m_dragKind = kind;
        m_entityUUID = entityUUID;
        this->setDragAllowed(!kind.isEmpty());
    }
    // The thumbnail of a row was stored again.
    void forgetThumbnail(const QString& key) { m_thumbnails.remove(key); }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto attachment = this->recordAt(index.row());
        if (!attachment) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
                return attachment->description();
            case Qt::DecorationRole:
                return thumbnail(*attachment);
            case AttachmentRowDelegate::PrivateRole:
                return privateFlag(*attachment) == 1;
            case AttachmentRowDelegate::EditableRole:
                return m_facts.editable && m_facts.editable(*attachment);
            case AttachmentRowDelegate::OwnerNameRole:
                return m_facts.ownerName ? m_facts.ownerName(*attachment) : QString();
            default:
                return {};
        }
    }
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        QStringList texts;
        for (const QModelIndex& index : indexes) {
            if (const auto attachment = this->recordAt(index.row());
                attachment && this->dragAllowed()) {
                texts.append(
                    QStringLiteral("%1:%2:%3").arg(m_dragKind, m_entityUUID, attachment->key()));
            }
        }
        return texts.isEmpty() ? nullptr : newDragTextPayload(texts);
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

protected:
    void recordsReset() override { m_thumbnails.clear(); }

private:
    static qint64 privateFlag(const A& attachment) {
        if constexpr (requires { attachment.privateFlag(); }) {
            return attachment.privateFlag();
        } else {
            return 0;
        }
    }
    QImage thumbnail(const A& attachment) const {
        const QString key = attachment.key();
        if (const auto found = m_thumbnails.constFind(key); found != m_thumbnails.cend()) {
            return *found;
        }
        QImage image;
        if (m_facts.thumbnail) {
            if (const auto bytes = m_facts.thumbnail(attachment)) {
                image = QImage::fromData(*bytes);
            }
        }
        m_thumbnails.insert(key, image);
        return image;
    }

    NotesPaneRowFacts<A> m_facts;
    QString m_dragKind;
    QString m_entityUUID;
    mutable QHash<QString, QImage> m_thumbnails;
};

}  // namespace tarvo
