// An extra type's row of the extras casting lists.

#include "app/actors/extra_type_casting_row.h"

#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/strips/strip_extra_repository.h"

namespace tarvo {

// Runs before each new type and again from the destructor. The strips are released while the list
// still names them; emptying it first would leave nothing to hand back.
void ExtraTypeCastingRow::clear() {
    kestrin::releaseRecords(m_production, m_strips, false);
    m_strips.clear();
    m_title.clear();
    m_description.clear();
    m_needed = 0;
    m_cast = 0;
    m_showsClearLinks = false;
    m_showsDeleteAllActors = false;
}

// Fills the row from the day's counts and strips. A null type leaves it empty, since clearing
// comes before the check: no title, zero counts, both buttons hidden, and a strips view of just
// the 6-point margin.
void ExtraTypeCastingRow::setExtraTypeForDay(const kestrin::ExtraTypePtr& extraType,
                                             const QString& stripBoardDayUUID) {
    clear();
    if (!extraType) {
        return;
    }
    const QString key = extraType->extraTypeUUID();
    m_title = extraType->title();
    m_needed = kestrin::numberNeededForExtraTypeUUIDForStripBoardDayUUID(m_production, key,
                                                                         stripBoardDayUUID);
    m_cast = kestrin::numberCastForExtraTypeUUIDForStripBoardDayUUID(m_production, key,
                                                                     stripBoardDayUUID);
    m_description = kestrin::sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(
        m_production, key, stripBoardDayUUID);
    // The description holds the sharing text here, so the clear-links button shows only when that
    // text exists.
    m_showsClearLinks = !m_description.isEmpty();
    m_showsDeleteAllActors = m_cast != 0;
    kestrin::retainStripBoardDayStripsForStripBoardDayUUIDForExtraTypeUUID(m_production, m_strips,
                                                                           stripBoardDayUUID, key);
    kestrin::mergeSort(m_strips, [](const auto& later, const auto& earlier) {
        return kestrin::sortBySortOrder(*later, *earlier) < 0;
    });
}

// The board's row retains no strips and never sets the button flags, so both stay false from
// clear(), whatever the row showed before. The description is the type's own, not the sharing
// text.
void ExtraTypeCastingRow::setExtraTypeForBoard(const kestrin::ExtraTypePtr& extraType,
                                               const QString& stripBoardUUID) {
    clear();
    if (!extraType) {
        return;
    }
    const QString key = extraType->extraTypeUUID();
    m_title = extraType->title();
    m_needed =
        kestrin::numberNeededForExtraTypeUUIDForStripBoardUUID(m_production, key, stripBoardUUID);
    m_cast =
        kestrin::numberCastForExtraTypeUUIDForStripBoardUUID(m_production, key, stripBoardUUID);
    m_description = extraType->description();
}

}  // namespace tarvo
