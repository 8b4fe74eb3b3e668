// One date of the stripboard calendar, apart from its list: the shoot days of the active
// stripboards (all, or the one chosen) that fall on the date, grouped by unit, with the strips and
// banners placed on them that the current user may see; who may drag which row; what a drop onto
// the list may do and does (strips arriving from another date, rows reordered within a day, whole
// dates moved through the month view); and what a double-click opens.
//
// The rows come from the calendar views' one direct query of the production file. Every record a
// row shows holds one counted use in the production's cache until cleanHouse.

#pragma once

#include "app/calendar_views/calendar_drag_item.h"
#include "kestrin/calendar/calendar_day_placements.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/unit.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvo {

class DraggingCustomViewDelegate;

// One row of a pane.
struct CalendarDayPaneRow {
    enum class Kind { Unit, Day, Placement };
    Kind kind = Kind::Unit;
    kestrin::UnitPtr unit;
    kestrin::StripBoardDayPtr day;
    kestrin::StripBoardDayStripPtr placement;
    // The board of a day row, or of a placement's day; empty for a unit row.
    QString stripBoardUUID;
    // The board's unit, and the placed strip's department and owner (placement rows).
    QString unitUUID;
    QString departmentUUID;
    QString stripOwnerUUID;
    // What the row shows: its text (also the tool tip), and for a placement the strip's type and
    // colours (fill, border, text). A placement's text and colours are read when the row is first
    // asked for (`looked` then); its type when the row is built.
    QString text;
    qint64 stripType = 0;
    QColor fill;
    QColor border;
    QColor textColor;
    bool looked = false;
};

// A scene strip's colours (fill, border, text), which its INT/EXT and DAY/NIGHT pair decides.
struct CalendarPairColors {
    QColor fill;
    QColor border;
    QColor text;
};

// The colours and headings of each pair as soon as one pane has looked them up, which the panes
// of a month share while it is shown.
struct CalendarPairLooks {
    QHash<std::pair<QString, QString>, CalendarPairColors> pairColors;
    // The short scene heading of each INT/EXT and set pair looked up.
    QHash<std::pair<QString, QString>, QString> headings;
};

// What the panes of one month share: the month's records while they are built, and the pairs'
// looks.
struct CalendarMonthLook {
    const kestrin::CalendarMonthRecords* records = nullptr;
    std::shared_ptr<CalendarPairLooks> pairs;
};

// What a double-click on a row asks the document to open.
struct CalendarOpenRequest {
    enum class Kind { None, StripBoard, Strip };
    Kind kind = Kind::None;
    QString stripBoardUUID;
    QString stripUUID;
    bool sceneStrip = false;
    // The strips to step through and the name of where they come from.
    QStringList stripsList;
    QString title;
};

// Main thread only. The production outlives the pane.
class CalendarDayPane {
public:
    enum class DropAnswer { None, Copy, Move };

    // Builds the rows of the date at once; `stripBoard` none shows every active stripboard. The
    // month's records, when given, are what the rows look up first while they are built; its
    // pairs' looks what the rows' looks look up first.
    CalendarDayPane(kestrin::Production& production, kestrin::StripBoardPtr stripBoard,
                    const QDate& date, CalendarMonthLook* month = nullptr);
    ~CalendarDayPane();
    CalendarDayPane(const CalendarDayPane&) = delete;
    CalendarDayPane& operator=(const CalendarDayPane&) = delete;

    // The month view the pane's cell asks, and the cell's position (0 to 41).
    void setMonthView(DraggingCustomViewDelegate* monthView, qint64 cellIndex);
    qint64 cellIndex() const { return m_cellIndex; }

    // Each rebuilds the rows.
    void setSelectedStripBoard(const kestrin::StripBoardPtr& stripBoard);
    void setDate(const QDate& date);
    const kestrin::StripBoardPtr& selectedStripBoard() const { return m_stripBoard; }
    QDate date() const { return m_date; }

    // Reads the rows again; tells `emptied` when none are left.
    void refreshView();
    // Gives every use back and empties the rows.
    void cleanHouse();
    // Stops listening to strip moves and strip changes (a pane its cell let go).
    void stopObserving();

    // The rows, looks read (those not read yet are read now).
    const std::vector<CalendarDayPaneRow>& items() const;
    int rowCount() const { return static_cast<int>(m_items.size()); }
    const CalendarDayPaneRow* rowAt(int row) const;
    // The shoot days shown, in row order.
    const QStringList& stripboardDayUUIDs() const { return m_stripboardDayUUIDs; }

    // The strips of the rows whose looks are read first (the first placement rows not read yet,
    // a batch), and the looks of those rows taken from `looks` (as calendarDayStripLooks gives
    // them; none when it failed): a month reads what its cells show first for all its panes in
    // one query.
    using StripLooks = QHash<QString, kestrin::CalendarDayStripLook>;
    QStringList stripsOfFirstLooks() const;
    void takeFirstLooks(const std::optional<StripLooks>& looks);

    // Unit rows are group rows; a non-scene strip's row is twice as high as the others.
    bool isGroupRow(int row) const;
    int rowHeightFactor(int row) const;
    // Only placement rows, and never two boards in one selection (judged by the first selected).
    bool canSelectRow(int row, const QList<int>& selectedRows) const;
    CalendarOpenRequest openRequestForRow(int row) const;

    // Whether the current user may drag the row (placement rows only), and its drag text.
    bool canDragRow(int row) const;
    QString dragTextForRow(int row) const;
    void dragBegan(const QList<int>& rows);
    void dragEnded();
    bool isDragging() const { return m_dragCount > 0; }

    // A drop between rows at `proposedRow` of the text `text` (`hasText` false: the drag
    // carries no plain text); `fromThisPane` when the drag started in this pane's list.
    DropAnswer validateDrop(const QString& text, bool hasText, bool fromThisPane,
                            int proposedRow) const;
    // Carries the drop out: a reorder when it came from this pane's list, else an insert (or a
    // date move through the month view). Answers whether anything changed.
    bool acceptDrop(const QString& text, bool fromThisPane, int row);

    // Told when the rows were rebuilt or changed as a whole, when one row's look changed, when
    // the pane has no rows left, and when a write failed (nothing was changed).
    std::function<void()> rowsReset;
    std::function<void(int row)> rowRedrawn;
    std::function<void()> emptied;
    std::function<void()> writeFailed;

private:
    void observe();
    bool holdUse(const kestrin::RecordPtr& record);
    // The row without its look read.
    const CalendarDayPaneRow* shapeAt(int row) const;
    // The placement rows from `first` on whose looks are not read yet, up to a batch of them.
    std::vector<CalendarDayPaneRow*> unreadLooksFrom(int first) const;
    void fillLooks(const std::vector<CalendarDayPaneRow*>& rows,
                   const std::optional<StripLooks>& looks) const;
    // Reads the looks of those rows in one read of the file.
    void readLooksFrom(int first) const;
    // The strip's look and text; `read` is the strip as the file holds it, if it does.
    void fillLook(CalendarDayPaneRow& row, const kestrin::CalendarDayStripLook* read) const;
    void stripsMoved(const QDate& fromDate);
    void stripChanged(const QString& stripUUID);
    // The board of the row just above a proposed drop row decides; `boardUUID` is the drag's.
    bool rowAboveAllows(int proposedRow, const QString& boardUUID, bool unitRowLooksBelow) const;
    // A dragged placement that may land on this date: it, its live day and the target day of
    // its board on the date exist and the board is the one the text names.
    kestrin::StripBoardDayPtr targetDayForPlacementItem(const CalendarDragItem& item) const;
    bool performInsert(const QList<CalendarDragItem>& items, int row);
    bool performDragReorder(const QList<CalendarDragItem>& items, int row);
    // The keys of the pane's placements on the shoot day (and of `joining`), in the pane's order.
    QStringList placementsOfDay(const QString& stripBoardDayUUID,
                                const kestrin::StripBoardDayStripPtr& joining = nullptr) const;
    int rowOfPlacementUUID(const QString& stripBoardDayStripUUID) const;

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_stripBoard;
    QDate m_date;
    mutable std::vector<CalendarDayPaneRow> m_items;
    QStringList m_stripboardDayUUIDs;
    std::vector<kestrin::RecordPtr> m_uses;
    DraggingCustomViewDelegate* m_monthView = nullptr;
    qint64 m_cellIndex = -1;
    int m_dragFirst = -1;
    int m_dragCount = 0;
    kestrin::ChangeConnections m_changes;
    CalendarMonthLook* m_month = nullptr;  // while the constructor builds
    std::shared_ptr<CalendarPairLooks> m_pairs;
};

}  // namespace tarvo
