// The participants list's rows for its views: texts read once a row and read again when the
// person changes, drags within a title, and the rebuild for a search.

#include "app/crew_views/participants_list_model.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/crew_changes.h"

#include <QFont>

namespace tarvo {

ParticipantsListModel::ParticipantsListModel(ParticipantsList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {
    // Texts are kept by row number, and a reset may renumber the rows, so each reset empties them.
    // Connected here, before a view can attach, this slot runs ahead of the views' own reset
    // slots, which may then ask for texts at once.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_texts.clear(); });
    // A photo, contact data or sharing status replaced elsewhere: the person's rows are read
    // again.
    // A saved participant's change is told on the master database, a production one's on the
    // production.
    for (kestrin::DatabaseObject* owner :
         {static_cast<kestrin::DatabaseObject*>(m_list.production()),
          static_cast<kestrin::DatabaseObject*>(m_list.masterData())}) {
        // Either database may be null, as in a saved list opened without a production; there is
        // then nothing to follow on that side.
        if (!owner) {
            continue;
        }
        auto& crew = owner->changes<kestrin::CrewChanges>();
        m_changes.add(
            connect(&crew, &kestrin::CrewChanges::participantPhotoChanged, this,
                    [this](const QString& participantUUID, const QString& masterParticipantUUID) {
                        // The signal names the person twice. The production participant's UUID is
                        // used when there is one, the saved participant's when it is empty.
                        participantChanged(participantUUID.isEmpty() ? masterParticipantUUID
                                                                     : participantUUID);
                    }));
        m_changes.add(connect(&crew, &kestrin::CrewChanges::contactDataChanged, this,
                              [this](const QString& uuid) { participantChanged(uuid); }));
        m_changes.add(connect(&crew, &kestrin::CrewChanges::dataSharingStatusChanged, this,
                              [this](const QString& uuid) { participantChanged(uuid); }));
    }
}

// ParticipantsWindow holds the list as a member and the model as a child object, so the list is
// destroyed before this runs. Nothing here may read m_list.
ParticipantsListModel::~ParticipantsListModel() {
    m_changes.clear();
}

void ParticipantsListModel::participantChanged(const QString& participantUUID) {
    // Rows with neither record have an empty key below, so an empty UUID would match them.
    if (participantUUID.isEmpty()) {
        return;
    }
    for (int row = 0; row < m_list.rowCount(); ++row) {
        const ParticipantRow& shown = m_list.rows()[static_cast<size_t>(row)];
        // A row with a production participant goes by that UUID even if it also has a saved one;
        // the saved participant's counts when it stands alone. The loop doesn't stop at the first
        // match, so a person listed under two headings has both rows read again.
        const QString key = shown.participant ? shown.participant->participantUUID()
                            : shown.masterParticipant
                                ? shown.masterParticipant->masterParticipantUUID()
                                : QString();
        if (key == participantUUID) {
            // The text goes before the signal: a view that reads the row during dataChanged must
            // get a newly built one.
            m_texts.erase(row);
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
}

int ParticipantsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.rowCount();
}

QVariant ParticipantsListModel::data(const QModelIndex& index, int role) const {
    // An index may outlive its row, for example when the list was emptied, so the row is checked
    // against the list before it is used.
    if (!index.isValid() || index.row() >= m_list.rowCount()) {
        return {};
    }
    const ParticipantRow& row = m_list.rows()[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            if (row.isHeading()) {
                return row.heading;
            }
            return fullNameOfRow(row);
        case Qt::FontRole:
            if (row.isHeading()) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        case kHeadingRole:
            return row.isHeading();
        case kNotifyRole:
            return !row.isHeading() && m_list.showsNotifyButton(index.row());
        case kTextsRole: {
            if (row.isHeading()) {
                return {};
            }
            // The first request for a row builds its texts and later ones find them in the map, so
            // painting doesn't read the records each time. The map is mutable because data() is
            // const.
            auto found = m_texts.find(index.row());
            if (found == m_texts.end()) {
                found =
                    m_texts
                        .emplace(index.row(), ParticipantRowTexts::forRow(row, m_list.production(),
                                                                          m_list.masterData()))
                        .first;
            }
            return QVariant::fromValue(found->second);
        }
        default:
            return {};
    }
}

Qt::ItemFlags ParticipantsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_list.rowCount()) {
        // Drops land between rows only.
        return index.isValid() ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    }
    // Headings can't be selected, so a click on one doesn't make it the row that Delete would act
    // on.
    if (m_list.rows()[static_cast<size_t>(index.row())].isHeading()) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_list.mayDragRow(index.row())) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QMimeData* ParticipantsListModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [this](int row) { return m_list.mayDragRow(row); },
        [this](int row) { return m_list.dragText(row); });
}

bool ParticipantsListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                            const QModelIndex& parent) const {
    return m_drag.canDrop(data, row, parent,
                          [this](const QStringList& texts, int dropRow, const DragRange& range) {
                              return m_list.acceptsDrop(texts, dropRow, range);
                          });
}

bool ParticipantsListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                         int column, const QModelIndex& parent) {
    // The drop is checked again before anything is changed. This must come before m_drag.clear(),
    // because the check goes through m_drag.
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    m_drag.clear();
    beginResetModel();
    // The texts come from the mime data, so the cleared m_drag isn't needed. The list makes the
    // whole move here, and the model has no removeRows of its own, so the view's clean-up after a
    // move drag takes nothing out. An empty result means that nothing moved.
    const bool moved = !m_list.drop(draggedTexts(data), row).empty();
    endResetModel();
    return moved;
}

void ParticipantsListModel::refresh(const QString& searchText) {
    beginResetModel();
    m_list.refresh(searchText);
    endResetModel();
}

std::optional<QString> ParticipantsListModel::deleteRow(int row) {
    beginResetModel();
    // The result is passed on untouched, because the window tells a refused delete (no value) from
    // a delete with an empty text.
    const std::optional<QString> deleted = m_list.deleteRow(row);
    endResetModel();
    return deleted;
}

void ParticipantsListModel::cleanHouse() {
    beginResetModel();
    m_list.cleanHouse();
    endResetModel();
}

}  // namespace tarvo
