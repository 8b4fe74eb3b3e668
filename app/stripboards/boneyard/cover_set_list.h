// The cover sets of one shoot day in their order: which listed strips the user may select and
// drag, the strings a dragged row travels as, where a reorder may land and what it writes (every
// row's sort order again, in one unit of work), removals of the rows a question named, and the
// strip window's title for a listed strip.

#pragma once

#include "app/stripboard/schedule_permissions.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"

#include <QStringList>

namespace tarvo {

class CoverSetList {
public:
    CoverSetList(kestrin::Production& production, const kestrin::StripBoardPtr& board);
    ~CoverSetList();
    CoverSetList(const CoverSetList&) = delete;
    CoverSetList& operator=(const CoverSetList&) = delete;

    // Shows the day's cover sets (none for no day).
    void setStripBoardDay(const kestrin::StripBoardDayPtr& day);
    void refresh();
    void cleanHouse();

    kestrin::Production& production() const { return m_production; }
    const kestrin::StripBoardPtr& stripBoard() const { return m_board; }
    int count() const { return static_cast<int>(m_rows.size()); }
    const kestrin::RecordList<kestrin::StripBoardDayCoverSetStrip>& rows() const { return m_rows; }
    // The listed rows, for the model that shows them.
    kestrin::RecordList<kestrin::StripBoardDayCoverSetStrip>& rowRecords() { return m_rows; }
    kestrin::StripPtr stripAt(int row) const;
    // Whether the user may select and drag the row's strip.
    bool mayWorkOn(int row);
    // "CoverStrip:<key>:<row>"; "" for a row the user may not drag.
    QString dragString(int row);
    // Whether dragged rows first..last (inclusive) may land above `dropRow`: never inside the
    // block nor right after it.
    static bool canDrop(int firstDragged, int lastDragged, int dropRow);
    // Moves the dragged rows (their strings, in order) above `dropRow` and numbers every row
    // 1 to n in one unit of work; false (nothing moved) on a failure.
    bool reorder(const QStringList& items, int dropRow);
    // Removes the named rows in one unit of work under one delete group; when none is left the
    // day's last cover set is announced gone. False (nothing removed) on a failure.
    bool remove(const kestrin::RecordList<kestrin::StripBoardDayCoverSetStrip>& records);
    // The strip window of a listed strip: every listed strip in order, titled after the board
    // and the day.
    QStringList stripsList() const;
    QString stripWindowTitle() const;

private:
    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    kestrin::StripBoardDayPtr m_day;
    kestrin::RecordList<kestrin::StripBoardDayCoverSetStrip> m_rows;
    SchedulePermissions m_permissions;
};

}  // namespace tarvo
