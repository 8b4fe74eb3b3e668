// The list model of the participants window: the rows of a ParticipantsList, headings in bold,
// people by full name with the notify marker of a participant sharing the data. It only shows:
// what a row is and what may be done with it is the list's to say.

#pragma once

#include "app/common/drag_payload.h"
#include "app/crew_views/participant_row_texts.h"
#include "app/crew_views/participants_list.h"
#include "kestrin/core/change_connections.h"

#include <QAbstractListModel>
#include <map>
#include <optional>

namespace tarvo {

class ParticipantsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // True for a heading row.
    static constexpr int kHeadingRole = Qt::UserRole + 1;
    // A person's ParticipantRowTexts.
    static constexpr int kTextsRole = Qt::UserRole + 2;
    // True for a person the notify button shows for (sharing the data).
    static constexpr int kNotifyRole = Qt::UserRole + 3;

    explicit ParticipantsListModel(ParticipantsList& list, QObject* parent = nullptr);
    ~ParticipantsListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // People move within their title by dragging, as "Participant:<person>:<title>".
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return DragPayload::mimeTypes(); }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Rebuilds the list for the search text and tells the views.
    void refresh(const QString& searchText);
    // Deletes the row's record and takes the row out (ParticipantsList::deleteRow); the headings
    // stay as they are until the next refresh.
    std::optional<QString> deleteRow(int row);
    // Gives the list's records back and empties it.
    void cleanHouse();
    // The person's rows are drawn again from their records (photo, contact data).
    void participantChanged(const QString& participantUUID);

private:
    ParticipantsList& m_list;
    // The rows' texts as first drawn (the photo is read once), until the rows change.
    mutable std::map<int, ParticipantRowTexts> m_texts;
    kestrin::ChangeConnections m_changes;
    // The drag belongs to the view's session, not to the rows.
    mutable DragPayload m_drag;
};

}  // namespace tarvo
