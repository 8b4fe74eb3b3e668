// Rows of a scene's notes.

#include "app/scenes/scene_notes_model.h"

#include "kestrin/records/participant.h"

namespace tarvo {

SceneNotesModel::SceneNotesModel(QObject* parent)
    : RecordRowsModel<kestrin::Note>(QStringLiteral("Note"), parent) {}

QVariant SceneNotesModel::data(const QModelIndex& index, int role) const {
    // A row without a record answers an invalid QVariant for every role.
    const auto note = recordAt(index.row());
    if (!note) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return note->note();
        case NoteRowDelegate::PrivateRole:
            return note->privateFlag() == 1;
        case NoteRowDelegate::EditableRole: {
            // Until setProduction is called, or without a current user, no note is editable. Being
            // the file owner does not count here, though it does in userMayDeleteNote.
            const auto user = m_production ? m_production->currentUser() : nullptr;
            return user && note->noteOwnerUUID() == user->participantUUID();
        }
        default:
            return QVariant();
    }
}

}  // namespace tarvo
