// The sides sheet's person rows.

#include "app/callsheet_panels/select_side_rows_model.h"

#include "app/actors/actor_head_shot.h"
#include "app/callsheet_panels/tr.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/actor.h"

#include <QCoreApplication>

namespace tarvo {

using callsheet_panels::Tr;

// Turns a list of entries into checkable person rows under plain group rows. setEntries resolves
// each entry's name and photo into two vectors parallel to the entries, and data answers from them
// by row number. The mark is not cached: data reads it from the record and setData writes it
// there. An entry with neither record is a group row, which shows its heading and takes no mark.
SelectSideRowsModel::SelectSideRowsModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent), m_production(&production) {}

QString SelectSideRowsModel::nameOf(kestrin::Production& production, const SelectSideEntry& entry) {
    if (entry.participant) {
        return kestrin::fullName(*entry.participant);
    }
    if (!entry.scheduledActor) {
        return {};
    }
    const QString number = entry.scheduledActor->lowestCharacterNumberInStripBoardDay();
    if (entry.scheduledActor->sidesForStandIn()) {
        return Tr::tr("Stand-In - Character # %1").arg(number);
    }
    const auto actor =
        kestrin::getRecordForUUID<kestrin::Actor>(production, entry.scheduledActor->actorUUID());
    // Both values go into one arg call, so a "%2" inside a name is not replaced by the number. An
    // actor that isn't found leaves the name part empty.
    return Tr::tr("%1 #%2").arg(actor ? kestrin::nameForCallSheet(*actor) : QString(), number);
}

void SelectSideRowsModel::setEntries(std::vector<SelectSideEntry> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    m_names.clear();
    m_photos.clear();
    // Names and photos are read once, so drawing a row reads no file.
    for (const SelectSideEntry& entry : m_entries) {
        m_names.push_back(nameOf(*m_production, entry));
        QImage photo;
        if (entry.participant) {
            photo = ActorHeadShot::imageForParticipant(*m_production, *entry.participant);
        } else if (entry.scheduledActor) {
            if (const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(
                    *m_production, entry.scheduledActor->actorUUID())) {
                photo = ActorHeadShot::imageForActor(*m_production, *actor);
            }
        }
        // Pushed for every entry, even as a null image, so that photos keep the same row numbers
        // as entries.
        m_photos.push_back(photo);
    }
    endResetModel();
}

int SelectSideRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant SelectSideRowsModel::data(const QModelIndex& index, int role) const {
    // The vectors below are indexed unchecked, so a row past the end must stop here.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<size_t>(index.row());
    const SelectSideEntry& entry = m_entries[row];
    const bool group = !entry.participant && !entry.scheduledActor;
    if (group) {
        return role == Qt::DisplayRole ? QVariant(entry.heading)
               : role == IsGroupRole   ? QVariant(true)
                                       : QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return m_names[row];
        case Qt::DecorationRole:
            return m_photos[row];
        case IsGroupRole:
            return false;
        case Qt::CheckStateRole: {
            const bool selected = entry.participant
                                      ? entry.participant->selected()
                                      : entry.scheduledActor && entry.scheduledActor->selected();
            return selected ? Qt::Checked : Qt::Unchecked;
        }
        default:
            return {};
    }
}

Qt::ItemFlags SelectSideRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return Qt::NoItemFlags;
    }
    if (index.data(IsGroupRole).toBool()) {
        // Enabled without being checkable, so a heading offers no box.
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

bool SelectSideRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    const SelectSideEntry& entry = m_entries[static_cast<size_t>(index.row())];
    // Only Qt::Checked (2) marks the person; a partial check (1) clears the mark.
    const bool selected = value.toInt() == Qt::Checked;
    if (entry.participant) {
        entry.participant->setSelected(selected);
    } else if (entry.scheduledActor) {
        entry.scheduledActor->setSelected(selected);
    } else {
        return false;
    }
    // Sent after the record has changed, because views respond by reading the mark again through
    // data.
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

}  // namespace tarvo
