/*
 * Puts one strip on a board's schedule or takes it off by writing a single placement record. The
 * numbering is left to moveStrips and resetSortOrders, which run after that write. A failed write
 * ends the call early, and the rollback stays with the caller's unit of work.
 */
#include "kestrin/stripboards/strip_board_placements.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

namespace kestrin {

StripBoardDayStripPtr placeStrip(Production& production, const QString& stripBoardUUID,
                                 const QString& stripUUID, const DayPosition& to,
                                 UnitOfWork& unitOfWork) {
    if (!getRecordForUUID<StripBoard>(production, stripBoardUUID)) {
        unitOfWork.check(false);
        return nullptr;
    }
    auto link = std::make_shared<StripBoardDayStrip>();
    link->setStripBoardDayUUID(to.dayUUID);
    link->setStripUUID(stripUUID);
    // The placement must exist before the move, because moveStrips passes over strips without one
    // on the board.
    if (!unitOfWork.insert(link)) {
        return nullptr;
    }
    // Cached, so the move below numbers this very record.
    addInsertedRecord(production, link);
    if (!moveStrips(production, stripBoardUUID, {stripUUID}, to, unitOfWork)) {
        return nullptr;
    }
    return link;
}

bool unplaceStrip(Production& production, const QString& stripBoardUUID, const QString& stripUUID,
                  UnitOfWork& unitOfWork) {
    StripBoardDayStripPtr placed;
    {
        RetainedRecords<StripBoardDayStrip> links(production);
        retainStripBoardDayStripsForStripBoardUUID(production, links.list(), stripBoardUUID);
        // The head's placements carry the board's own key as their day key, so this call passes
        // that key for a day.
        retainStripBoardDayStripsForStripBoardDayUUID(production, links.list(), stripBoardUUID);
        for (const StripBoardDayStripPtr& link : links) {
            if (link->stripUUID() == stripUUID) {
                placed = link;
                break;
            }
        }
    }
    // An absent strip is no failure: nothing is renumbered or announced.
    if (!placed) {
        return unitOfWork.ok();
    }
    if (!unitOfWork.softDelete(placed) ||
        !resetSortOrders(production, stripBoardUUID, unitOfWork)) {
        return false;
    }
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return unitOfWork.ok();
}

}  // namespace kestrin
