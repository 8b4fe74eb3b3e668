// The rows of a production's Stripboards window, apart from the table: three status sections, each
// broken into unit rows and boards, which buttons the current user gets, the drag strings of the
// reorder, which drops are accepted and the boards' order an accepted drop hands to
// orderStripBoards, and the list's own copy of a board. Every listed board holds one counted use in
// the production's cache until the list is emptied.

#pragma once

#include "app/common/drag_reorder.h"

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo {

// One row: a section (status 1 "Active and Approved", 2 "Active and Not Approved", 3
// "Inactive"), a unit or a board.
struct StripBoardsListEntity {
    qint64 sectionStatus = 0;  // 0 for a unit or board row
    kestrin::UnitPtr unit;
    kestrin::StripBoardPtr board;
    bool isSection() const { return sectionStatus != 0; }
    bool isUnit() const { return unit != nullptr; }
    bool isBoard() const { return board != nullptr; }
};

struct StripBoardsListButtons {
    bool add = false;
    bool copy = false;
    bool remove = false;
};

// Main thread only. The production outlives the list.
class StripBoardsList {
public:
    // The drag string's kind word ("StripBoard:<key>").
    static inline const QString kDragKind = QStringLiteral("StripBoard");

    explicit StripBoardsList(kestrin::Production& production);
    ~StripBoardsList();
    StripBoardsList(const StripBoardsList&) = delete;
    StripBoardsList& operator=(const StripBoardsList&) = delete;

    kestrin::Production& production() { return m_production; }
    const std::vector<StripBoardsListEntity>& entities() const { return m_entities; }

    // Reads the three sections again and lays out the rows: section 1 always, section 2 only
    // over boards, section 3 always, followed by every unit of the production when it has no
    // boards (so a board can be dropped there to become inactive).
    void refreshView();
    // Gives every use back and empties the rows.
    void cleanHouse();
    // The file owner or a schedule owner of any unit adds; copy and delete are for the file owner
    // and the schedule owners of the selected board's unit.
    StripBoardsListButtons configureButtons(int selectedRow) const;

    kestrin::StripBoardPtr boardAtRow(int row) const;
    int rowOfStripBoardUUID(const QString& stripBoardUUID) const;
    // The first listed board with the key, or none.
    kestrin::StripBoardPtr listedStripBoard(const QString& stripBoardUUID) const;

    // The drag string of a board row; empty (no drag) for other rows and for users other than
    // the file owner.
    QString dragStringForRow(int row) const;
    // Whether dragged boards may be dropped between rows above `row`.
    bool validateDrop(int row, bool dropBetweenRows, bool fromThisList, const DragRange& range,
                      const std::vector<kestrin::StripBoardPtr>& dragged) const;
    // Moves the boards the drag strings name to the drop row, sets each one's active flag by the
    // section it lands in and numbers the sort orders of every listed board from 1 in list order,
    // all as one write. The moves of `moves` (from, to) are those a table has to mirror. On a
    // failed write nothing is kept and the rows are read again; answers whether it was written.
    bool performDrop(const QStringList& dragStrings, int row,
                     std::vector<std::pair<int, int>>* moves = nullptr);

    // A copy of the row's board with its whole schedule, titled "<title> Copy", written as one
    // action; none (nothing written) when the row is no board or a write failed. The list is
    // read again.
    kestrin::StripBoardPtr copyStripBoard(int row);
    // Takes a deleted board out of the rows and the sections and drops it from the cache; -1 when
    // it was not listed, else its former row.
    int removeDeletedStripBoard(const kestrin::StripBoardPtr& board);

private:
    void appendBoards(const kestrin::RecordList<kestrin::StripBoard>& boards);
    int nearestSectionAbove(int row) const;

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::StripBoard> m_activeAndApproved;
    kestrin::RecordList<kestrin::StripBoard> m_activeOnly;
    kestrin::RecordList<kestrin::StripBoard> m_inactive;
    std::vector<StripBoardsListEntity> m_entities;
};

}  // namespace tarvo
