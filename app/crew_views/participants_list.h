// The rows of the participants window: the production's people under the headings "Above the
// Line" and "Below the Line", or the user's saved participants; the name filter, the buttons the
// current user gets, the reorder of people within a title by dragging, the delete of a row and the
// adding of a saved participant to the production.

#pragma once

#include "app/common/titled_drag_reorder.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QString>
#include <optional>
#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// One row: a heading text, a production participant or a saved participant.
struct ParticipantRow {
    QString heading;
    kestrin::ParticipantPtr participant;
    kestrin::MasterParticipantPtr masterParticipant;

    bool isHeading() const { return !participant && !masterParticipant; }
};

// What the buttons of the window show for the current user and selection.
struct ParticipantsButtons {
    bool addShown = false;
    bool deleteShown = false;
    bool inviteShown = false;
    bool inviteEnabled = false;
    bool checkAcceptedShown = false;
    bool checkAcceptedEnabled = false;
    bool updateContactInfoShown = false;
};

// Main thread only. Every record of the rows holds one use of its repository until the next
// refresh or cleanHouse(). The production list needs the production; the saved list the master
// database (either may be missing: the list is then empty).
class ParticipantsList {
public:
    static constexpr char kDragKind[] = "Participant";

    ParticipantsList(kestrin::Production* production, kestrin::MasterData* masterData,
                     bool managingMasterParticipants);
    ~ParticipantsList();
    ParticipantsList(const ParticipantsList&) = delete;
    ParticipantsList& operator=(const ParticipantsList&) = delete;

    bool managingMasterParticipants() const { return m_managingMaster; }
    kestrin::Production* production() const { return m_production; }
    kestrin::MasterData* masterData() const { return m_masterData; }

    // Rebuilds the rows: the records whose full name, upper-cased, holds the upper-cased search
    // text (all for an empty text); the others are given back at once.
    void refresh(const QString& searchText);
    // Gives every record back and empties the rows.
    void cleanHouse();

    const std::vector<ParticipantRow>& rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The first participant row of that key (saved participants by their key too); -1 for none.
    int rowOfParticipantUUID(const QString& uuid) const;
    // The current user's participant row; -1 when it is not shown.
    int rowOfCurrentUser() const;

    ParticipantsButtons buttons(int selectedRow) const;

    // The notify button of a row: a participant sharing the data (status 3).
    bool showsNotifyButton(int row) const;

    // --- reordering (production list) -------------------------------------------------------
    bool mayDragRow(int row) const;
    QString dragText(int row) const;
    bool acceptsDrop(const QStringList& texts, int dropRow, const DragRange& range) const;
    // Moves the dragged rows and renumbers the CallSheetSortOrder of each moved title.
    std::vector<RowMove> drop(const QStringList& texts, int dropRow);
    // Gives the participant rows with that title CallSheetSortOrder 1, 2, 3 ... in list order,
    // each saved at once.
    void resetParticipantSortOrdersForDepartmentParticipantTitle(const QString& titleUUID);

    // --- delete -----------------------------------------------------------------------------
    // Soft-deletes the row's record with the empty delete group, removes the row and gives the
    // record back (a saved participant also leaves the cache). Answers the deleted participant's
    // key ("" when the row holds no record); nothing, with the row kept, when the delete failed.
    std::optional<QString> deleteRow(int row);

    // Adds a saved participant to the production under its own key: a soft-deleted participant of
    // that key is restored and refreshed from it (flags, status and script manager cleared), else
    // a new participant is inserted; the photo is copied from the master database, or the
    // reference cleared when the master attachment is gone. Null when the participant could not
    // be written.
    static kestrin::ParticipantPtr addMasterParticipantToProduction(
        kestrin::Production& production, kestrin::MasterData* masterData,
        const kestrin::MasterParticipant& master);

private:
    std::vector<TitledRow> titledRows() const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    bool m_managingMaster;
    std::vector<ParticipantRow> m_rows;
    kestrin::RecordList<kestrin::Participant> m_heldParticipants;
    kestrin::RecordList<kestrin::MasterParticipant> m_heldMasters;
};

// The full name of a row's record; "" for a heading.
QString fullNameOfRow(const ParticipantRow& row);
// Whether the full name contains the search text, both upper-cased; an empty text matches.
bool fullNameMatchesSearch(const QString& fullName, const QString& searchText);

}  // namespace tarvo
