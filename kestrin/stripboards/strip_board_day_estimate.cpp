#include "kestrin/stripboards/strip_board_day_estimate.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/stripboards/strip_board_moves.h"

namespace kestrin {

bool cutDayByDuration(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
                      float dayMinutes, UnitOfWork& unitOfWork) {
    const StripBoardDayPtr first = getRecordForUUID<StripBoardDay>(production, dayUUID);
    if (!first || first->stripBoardUUID() != stripBoardUUID) {
        return unitOfWork.check(false);
    }
    const bool endOfDay = endOfDayRowsOn(production);
    RetainedRecords<StripBoardDayStrip> links(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, links.list(), dayUUID);
    const RecordList<StripBoardDayStrip> order = inShownOrder(links.list(), endOfDay);

    qint64 highest = first->phaseDayNumber();
    float used = 0.0f;
    bool firstOfDay = true;
    bool cut = false;
    for (size_t i = 0; i < order.size(); ++i) {
        const StripPtr strip = getRecordForUUID<Strip>(production, order[i]->stripUUID());
        if (!strip) {
            continue;
        }
        const auto duration = static_cast<float>(strip->durationMinutes());
        const auto opening = static_cast<float>(strip->estimatedSetupMinutes()) + duration;
        if (firstOfDay) {
            used = opening;
            firstOfDay = false;
            continue;
        }
        if (duration + used <= dayMinutes) {
            used += duration;
            continue;
        }
        auto day = std::make_shared<StripBoardDay>();
        day->setStripBoardUUID(stripBoardUUID);
        day->setPhaseDayNumber(++highest);
        if (!unitOfWork.insert(day)) {
            return false;
        }
        qint64 sortOrder = 0;
        for (size_t moved = i; moved < order.size(); ++moved) {
            order[moved]->setStripBoardDayUUID(day->stripBoardDayUUID());
            order[moved]->setSortOrder(++sortOrder);
            if (!unitOfWork.save(order[moved])) {
                return false;
            }
        }
        used = opening;
        cut = true;
    }
    if (cut) {
        announceScheduleChange(stripBoardUUID, unitOfWork);
    }
    return unitOfWork.ok();
}

}  // namespace kestrin
