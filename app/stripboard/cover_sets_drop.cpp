#include "app/stripboard/cover_sets_drop.h"

#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/stripboards/cover_set_strip_repository.h"
#include "kestrin/stripboards/strip_board_day_strip_repository.h"

#include <QSet>

namespace tarvo {

bool CoverSetsDrop::accepts(const QStringList& items) const {
    bool any = false;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        if (item.kind() != StripboardItem::kScheduledStrip || !item.isComplete()) {
            return false;
        }
        const QString stripUUID = item.recordUUID();
        const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(m_production, stripUUID);
        if (!strip || strip->stripType() == 3 ||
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
    kestrin::Transaction transaction(m_production.database());
    qint64 sortOrder =
        kestrin::maxCoverSetsSortOrderForStripBoardDayUUID(m_production, m_stripBoardDayUUID);
    QSet<QString> recorded;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        // A strip dragged twice is one cover set.
        const QString stripUUID = StripboardItem::parse(text).recordUUID();
        if (recorded.contains(stripUUID)) {
            continue;
        }
        recorded.insert(stripUUID);
        kestrin::StripBoardDayCoverSetStrip coverSet;
        coverSet.setStripBoardDayUUID(m_stripBoardDayUUID);
        coverSet.setStripUUID(stripUUID);
        coverSet.setSortOrder(++sortOrder);
        if (!coverSet.insertIntoDatabase(m_production, true)) {
            return false;
        }
    }
    return transaction.commit();
}

}  // namespace tarvo
