// Reordering people within one title by dragging rows of a grouped list (the participants list and
// a unit's crew): which rows may be dragged, which drops are allowed, where the dragged rows land,
// and the drag texts "<Kind>:<person key>:<title key>". Group rows (headings, departments) take
// no part but as neighbours.

#pragma once

#include "app/common/drag_reorder.h"
#include "app/shell/application_defaults.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <QStringList>
#include <type_traits>
#include <vector>

namespace tarvo {

// One row as the reorder sees it: a group row, or a person's row with its title.
struct TitledRow {
    bool isPerson = false;
    QString personUUID;
    QString titleUUID;
};

// "<kind>:<person key>:<title key>".
QString titledDragText(const QString& kind, const QString& personUUID, const QString& titleUUID);

// Whether the row may start a drag: a person's row with a title that another person row of the
// list shares. With `otherPersonRequired` that other row must belong to someone else.
bool titledRowMayBeDragged(const std::vector<TitledRow>& rows, int row, bool otherPersonRequired);

// Whether a drop between rows, above `dropRow`, is a move: never at row 0 or inside the dragged
// range (location to location + length, both ends counted); the neighbour (the row above when the
// range starts above the drop, else the drop row) must be a group row, or a person's row of the
// dragged title and of another person. Only the first dragged text is looked at; it must hold a
// colon.
bool titledDropAllowed(const std::vector<TitledRow>& rows, const QString& firstText, int dropRow,
                       const DragRange& range);

// Moves the rows the texts name (the first person row of each person) to their places for a drop
// above `dropRow`, in order, and gives the moves made; each moved person's title is appended to
// `movedTitles` (once).
std::vector<RowMove> moveTitledRows(std::vector<TitledRow>& rows, const QStringList& texts,
                                    int dropRow, QStringList* movedTitles = nullptr);

// Moves the dragged rows of `rows` (seen by the reorder as `titled`) for a drop above `dropRow`,
// then gives each moved title to `renumber`; gives the moves made.
template <class Row, class Renumber>
std::vector<RowMove> dropTitledRows(std::vector<TitledRow> titled, std::vector<Row>& rows,
                                    const QStringList& texts, int dropRow, Renumber renumber) {
    QStringList titles;
    const std::vector<RowMove> moves = moveTitledRows(titled, texts, dropRow, &titles);
    applyRowMoves(rows, moves);
    for (const QString& title : titles) {
        renumber(title);
    }
    return moves;
}

// Gives the records of the title, in row order, CallSheetSortOrder 1, 2, 3 ..., saved in one unit
// of work on `owner`; `recordOf` gives a row's record (null for a group row). When a write fails
// none is kept, the records are read back and the failure is logged.
template <class Row, class RecordOf>
void renumberTitledRows(kestrin::DatabaseObject& owner, const std::vector<Row>& rows,
                        const QString& titleUUID, RecordOf recordOf) {
    std::vector<std::decay_t<decltype(recordOf(rows.front()))>> records;
    for (const Row& row : rows) {
        const auto& record = recordOf(row);
        if (record && record->departmentParticipantTitleUUID() == titleUUID) {
            records.push_back(record);
        }
    }
    kestrin::UnitOfWork work(owner);
    const bool written = kestrin::renumberOrders(
        records, work, [](auto& record, qint64 order) { record.setCallSheetSortOrder(order); });
    if (!written || !work.commit()) {
        work.rollback();
        qCWarning(lcTarvo).noquote()
            << QStringLiteral("Error: the crew order of a title was not saved");
    }
}

}  // namespace tarvo
