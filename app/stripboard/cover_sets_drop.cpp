/*
 * Judges and records strips dragged onto a shoot day's cover sets. Both judgements walk the items
 * through everyScheduledStrip and differ only in the test they pass in: accepts reads the
 * production, while acceptsShown looks at rows and links already held in memory. record repeats
 * the first judgement before it opens a unit of work, so a refused drag writes nothing.
 */
#include "app/stripboard/cover_sets_drop.h"

#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/stripboards/cover_set_writes.h"
#include "kestrin/strips/strip_repository.h"

#include <functional>

namespace tarvo {

namespace {

// Whether every item (those without ":" passed over) is a complete "ScheduledStrip" whose strip
// `takes` (a scene strip not on the day); a drag of none of them is taken too.
bool everyScheduledStrip(const QStringList& items,
                         const std::function<bool(const QString& stripUUID)>& takes) {
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        // The order of the tests matters: takes sees a key only after the item has proved to be a
        // complete scheduled strip. One refused item refuses the whole drag.
        if (item.kind() != StripboardItem::Kind::ScheduledStrip || !item.isComplete() ||
            !takes(item.recordUUID())) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CoverSetsDrop::accepts(const QStringList& items) const {
    return everyScheduledStrip(items, [this](const QString& stripUUID) {
        const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(m_production, stripUUID);
        return strip && strip->stripType() != kestrin::kNonSceneStrip &&
               !kestrin::getStripBoardDayStripForStripBoardDayUUIDStripUUID(
                   m_production, m_stripBoardDayUUID, stripUUID) &&
               !kestrin::stripUUIDIsInCoverSetsForStripBoardDayUUID(m_production, stripUUID,
                                                                    m_stripBoardDayUUID);
    });
}

bool CoverSetsDrop::acceptsShown(const QStringList& items, const StripBoardSchedule& schedule,
                                 const StripBoardSchedule* source) const {
    // A missing schedule and a strip that isn't among its rows both end as a null strip, so the
    // caller needs a single test.
    const auto shownStrip = [](const StripBoardSchedule* rowsOf, const QString& stripUUID) {
        const int row = rowsOf ? rowsOf->entities().firstStripRow(stripUUID) : -1;
        return row >= 0 ? rowsOf->entities().stripAt(row) : kestrin::StripPtr();
    };
    return everyScheduledStrip(items, [&](const QString& stripUUID) {
        // The day's own schedule is searched first; the source is asked only for a strip not found
        // there, such as one dragged from another board.
        kestrin::StripPtr strip = shownStrip(&schedule, stripUUID);
        if (!strip) {
            strip = shownStrip(source, stripUUID);
        }
        return strip && strip->stripType() != kestrin::kNonSceneStrip &&
               !schedule.links().find(m_stripBoardDayUUID, stripUUID) &&
               !schedule.isCoverSetOfDay(m_stripBoardDayUUID, stripUUID);
    });
}

bool CoverSetsDrop::record(const QStringList& items) {
    if (!accepts(items)) {
        return false;
    }
    QStringList stripUUIDs;
    // The items passed over here are the same ones accepts passes over, so each key collected has
    // been through its test.
    for (const QString& text : items) {
        if (StripboardItem::isItem(text)) {
            stripUUIDs.append(StripboardItem::parse(text).recordUUID());
        }
    }
    kestrin::UnitOfWork work(m_production);
    // The commit is reached only when the cover sets were added, and the answer is true only when
    // both steps succeed.
    return kestrin::addCoverSetStrips(m_production, m_stripBoardDayUUID, stripUUIDs, work) &&
           work.commit();
}

}  // namespace tarvo
