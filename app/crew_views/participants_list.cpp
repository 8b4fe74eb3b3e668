/*
 * Builds the people shown in the participants window and works on them by row number. refresh()
 * retains records from the production or the master database, sorts and filters them, and fills
 * m_rows together with m_heldParticipants or m_heldMasters. A shown record stays in its held list
 * until cleanHouse() or deleteRow() releases it. The other methods read m_rows, so row numbers
 * count headings and hold only until the next refresh, drop or delete. Deletes and additions are
 * written through a UnitOfWork.
 */
#include "app/crew_views/participants_list.h"

#include "app/crew_views/crew_rights.h"
#include "app/crew_views/tr.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"
#include "kestrin/crew/participant_titles.h"
#include "kestrin/crew/saved_participant_copy.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

}  // namespace

QString fullNameOfRow(const ParticipantRow& row) {
    if (row.participant) {
        return kestrin::fullName(*row.participant);
    }
    if (row.masterParticipant) {
        return kestrin::fullName(*row.masterParticipant);
    }
    return QString();
}

// The text may sit anywhere in the name: "ann" matches "Joanna Smith", because JOANNA holds ANN.
bool fullNameMatchesSearch(const QString& fullName, const QString& searchText) {
    return kestrin::searchTextFound(fullName, kestrin::searchText(searchText));
}

ParticipantsList::ParticipantsList(kestrin::Production* production, kestrin::MasterData* masterData,
                                   bool managingMasterParticipants)
    : m_production(production),
      m_masterData(masterData),
      m_managingMaster(managingMasterParticipants) {}

ParticipantsList::~ParticipantsList() {
    cleanHouse();
}

// Releases by the held lists rather than by m_rows, and empties them afterwards so that a second
// call releases nothing twice.
void ParticipantsList::cleanHouse() {
    if (m_production) {
        // false leaves the records in the cache; deleteRow() passes true for a saved participant
        // to drop it from there.
        kestrin::releaseRecords(*m_production, m_heldParticipants, false);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, m_heldMasters, false);
    }
    m_heldParticipants.clear();
    m_heldMasters.clear();
    m_rows.clear();
}

void ParticipantsList::refresh(const QString& searchText) {
    // The loops below only append, so the old rows and their uses have to go first.
    cleanHouse();
    if (m_managingMaster) {
        if (!m_masterData) {
            return;
        }
        kestrin::RecordList<kestrin::MasterParticipant> all;
        kestrin::retainRecordsAll(*m_masterData, all);
        kestrin::sortWithComparison(all, kestrin::sortMasterParticipantByLastNameFirstName);
        for (const auto& master : all) {
            if (fullNameMatchesSearch(kestrin::fullName(*master), searchText)) {
                m_heldMasters.push_back(master);
                m_rows.push_back({QString(), nullptr, master});
            } else {
                // retainRecordsAll() took a use of this record too. It is not in m_heldMasters, so
                // cleanHouse() would miss it and the use has to be given back here.
                kestrin::releaseRecords(
                    *m_masterData, kestrin::RecordList<kestrin::MasterParticipant>{master}, false);
            }
        }
        return;
    }
    if (!m_production) {
        return;
    }
    // Adds one group's matches under its heading. The heading waits for the first match, so a
    // group without one shows no heading. With Ann and Bob in the group, "bob" gives two rows, the
    // heading and Bob, and Ann is released.
    const auto addGroup = [&](kestrin::RecordList<kestrin::Participant>& group,
                              const QString& heading) {
        bool headed = false;
        for (const auto& participant : group) {
            if (!fullNameMatchesSearch(kestrin::fullName(*participant), searchText)) {
                kestrin::releaseRecords(
                    *m_production, kestrin::RecordList<kestrin::Participant>{participant}, false);
                continue;
            }
            if (!headed) {
                m_rows.push_back({heading, nullptr, nullptr});
                headed = true;
            }
            m_heldParticipants.push_back(participant);
            m_rows.push_back({QString(), participant, nullptr});
        }
    };
    kestrin::RecordList<kestrin::Participant> above;
    kestrin::retainAboveTheLineParticipants(*m_production, above);
    kestrin::sortParticipantListBySortOrderLastNameFirstName(above);
    addGroup(above, Tr::tr("Above the Line"));
    kestrin::RecordList<kestrin::Participant> below;
    kestrin::retainBelowTheLineParticipants(*m_production, below);
    kestrin::sortWithComparison(below, kestrin::sortParticipantByLastNameFirstName);
    addGroup(below, Tr::tr("Below the Line"));
}

// Headings are counted: the first person under the first heading is row 1.
int ParticipantsList::rowOfParticipantUUID(const QString& uuid) const {
    for (int row = 0; row < rowCount(); ++row) {
        const ParticipantRow& entry = m_rows[static_cast<size_t>(row)];
        if ((entry.participant && entry.participant->participantUUID() == uuid) ||
            (entry.masterParticipant && entry.masterParticipant->masterParticipantUUID() == uuid)) {
            return row;
        }
    }
    return -1;
}

int ParticipantsList::rowOfCurrentUser() const {
    const auto user = m_production ? m_production->currentUser() : nullptr;
    return user ? rowOfParticipantUUID(user->participantUUID()) : -1;
}

ParticipantsButtons ParticipantsList::buttons(int selectedRow) const {
    ParticipantsButtons buttons;
    // A row of -1 or one past the end counts as no selection. This test also guards the m_rows
    // access further down.
    const bool selected = selectedRow >= 0 && selectedRow < rowCount() &&
                          !m_rows[static_cast<size_t>(selectedRow)].isHeading();
    if (m_managingMaster) {
        buttons.addShown = true;
        buttons.deleteShown = selected;
        buttons.updateContactInfoShown = true;
        return buttons;
    }
    buttons.inviteShown = true;
    buttons.checkAcceptedShown = true;
    if (!m_production) {
        return buttons;
    }
    const CrewRights rights(*m_production);
    if (rights.managesParticipants()) {
        buttons.addShown = true;
        // The && keeps the index from being used without a selection. A selected row has a
        // participant here, since refresh() puts only headings and participants in the production
        // list.
        buttons.deleteShown =
            selected &&
            kestrin::isOKToDeleteParticipantUUID(
                *m_production,
                m_rows[static_cast<size_t>(selectedRow)].participant->participantUUID());
    }
    // Others see both buttons disabled. The file owner gets each one enabled only while someone is
    // left to invite, or an invited person has not accepted.
    if (rights.isFileOwner()) {
        buttons.inviteEnabled = kestrin::anyUninvitedParticipants(*m_production);
        buttons.checkAcceptedEnabled = kestrin::anyInvitedNotAcceptedParticipants(*m_production);
    }
    return buttons;
}

bool ParticipantsList::showsNotifyButton(int row) const {
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    const auto& participant = m_rows[static_cast<size_t>(row)].participant;
    return participant && participant->dataSharingStatus() == kestrin::kDataSharingSharing;
}

std::vector<TitledRow> ParticipantsList::titledRows() const {
    std::vector<TitledRow> rows;
    rows.reserve(m_rows.size());
    for (const ParticipantRow& row : m_rows) {
        if (row.participant) {
            rows.push_back({true, row.participant->participantUUID(),
                            row.participant->departmentParticipantTitleUUID()});
        } else {
            // An empty entry stands in for a heading or a saved participant, so that indexes fit
            // m_rows as well. Skipping it would shift later rows: with a heading at 0, the person
            // at 1 would become 0.
            rows.push_back({});
        }
    }
    return rows;
}

bool ParticipantsList::mayDragRow(int row) const {
    if (m_managingMaster || !m_production || !CrewRights(*m_production).managesParticipants()) {
        return false;
    }
    return titledRowMayBeDragged(titledRows(), row, false);
}

QString ParticipantsList::dragText(int row) const {
    if (row < 0 || row >= rowCount() || !m_rows[static_cast<size_t>(row)].participant) {
        return QString();
    }
    const auto& participant = m_rows[static_cast<size_t>(row)].participant;
    return titledDragText(QString::fromLatin1(kDragKind), participant->participantUUID(),
                          participant->departmentParticipantTitleUUID());
}

bool ParticipantsList::acceptsDrop(const QStringList& texts, int dropRow,
                                   const DragRange& range) const {
    // The isEmpty() test must stay before texts.front(), which needs at least one element. Only
    // the first text is checked against the drop row.
    return !m_managingMaster && !texts.isEmpty() &&
           titledDropAllowed(titledRows(), texts.front(), dropRow, range);
}

std::vector<RowMove> ParticipantsList::drop(const QStringList& texts, int dropRow) {
    // titledRows() is a copy made before the move. The callback renumbers from m_rows, so it has
    // to run once the rows are in their new order.
    return dropTitledRows(titledRows(), m_rows, texts, dropRow, [this](const QString& title) {
        resetParticipantSortOrdersForDepartmentParticipantTitle(title);
    });
}

void ParticipantsList::resetParticipantSortOrdersForDepartmentParticipantTitle(
    const QString& titleUUID) {
    if (m_production) {
        // The lambda names its return type to hand out a reference to the row's own pointer;
        // without it a copy would be returned.
        renumberTitledRows(*m_production, m_rows, titleUUID,
                           [](const ParticipantRow& row) -> const kestrin::ParticipantPtr& {
                               return row.participant;
                           });
    }
}

std::optional<QString> ParticipantsList::deleteRow(int row) {
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].isHeading()) {
        return QString();
    }
    // Copied, not referenced: the row is erased below, while the record is still needed for the
    // release and the returned key.
    const ParticipantRow entry = m_rows[static_cast<size_t>(row)];
    if (entry.participant && m_production) {
        kestrin::UnitOfWork work(*m_production);
        // A failed removal skips the commit. Either failure rolls back before m_rows is touched,
        // so the list still shows the record.
        if (!kestrin::removeParticipant(work, entry.participant) || !work.commit()) {
            work.rollback();
            return std::nullopt;
        }
        // Only this row goes; the heading of a group it empties stays until the next refresh().
        m_rows.erase(m_rows.begin() + row);
        // Taken out of the held list because its use is given back right below; cleanHouse() would
        // otherwise release it again.
        std::erase(m_heldParticipants, entry.participant);
        kestrin::releaseRecords(
            *m_production, kestrin::RecordList<kestrin::Participant>{entry.participant}, false);
        return entry.participant->participantUUID();
    }
    if (entry.masterParticipant && m_masterData) {
        kestrin::UnitOfWork work(*m_masterData);
        if (!kestrin::removeMasterParticipant(work, entry.masterParticipant) || !work.commit()) {
            work.rollback();
            return std::nullopt;
        }
        m_rows.erase(m_rows.begin() + row);
        std::erase(m_heldMasters, entry.masterParticipant);
        kestrin::releaseRecords(
            *m_masterData, kestrin::RecordList<kestrin::MasterParticipant>{entry.masterParticipant},
            true);
        return entry.masterParticipant->masterParticipantUUID();
    }
    m_rows.erase(m_rows.begin() + row);
    return QString();
}

kestrin::ParticipantPtr ParticipantsList::addMasterParticipantToProduction(
    kestrin::Production& production, kestrin::MasterData* masterData,
    const kestrin::MasterParticipant& master) {
    // The restore or insert and the photo's copy stand or fall together.
    kestrin::UnitOfWork work(production);
    auto participant = kestrin::participantFromMasterParticipant(
        production, masterData, master, kestrin::SavedParticipantCopy::WithPhotoAndClearedFlags,
        work);
    if (!participant || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // The method is static and touches no list, so the person appears in the rows only after a
    // refresh().
    return participant;
}

}  // namespace tarvo
