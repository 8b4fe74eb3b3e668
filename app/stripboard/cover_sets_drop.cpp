#include "app/stripboard/cover_sets_drop.h"

#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/stripboards/cover_set_writes.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

bool CoverSetsDrop::accepts(const QStringList& items) const {
    bool any = false;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        if (item.kind() != StripboardItem::Kind::ScheduledStrip || !item.isComplete()) {
            return false;
        }
        const QString stripUUID = item.recordUUID();
        const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(m_production, stripUUID);
        if (!strip || strip->stripType() == kestrin::kNonSceneStrip ||
            kestrin::getStripBoardDayStripForStripBoardDayUUIDStripUUID(
                m_production, m_stripBoardDayUUID, stripUUID) ||
            kestrin::stripUUIDIsInCoverSetsForStripBoardDayUUID(m_production, stripUUID,
                                                                m_stripBoardDayUUID)) {
            return false;
        }
        any = true;
    }
    return any;
}

bool CoverSetsDrop::record(const QStringList& items) {
    if (!accepts(items)) {
        return false;
    }
    QStringList stripUUIDs;
    for (const QString& text : items) {
        if (StripboardItem::isItem(text)) {
            stripUUIDs.append(StripboardItem::parse(text).recordUUID());
        }
    }
    kestrin::UnitOfWork work(m_production);
    return kestrin::addCoverSetStrips(m_production, m_stripBoardDayUUID, stripUUIDs, work) &&
           work.commit();
}

}  // namespace tarvo
