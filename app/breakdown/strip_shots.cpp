// The strip shots' rules.

#include "app/breakdown/strip_shots.h"

#include "app/common/drag_reorder.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/stripboards/strip_shot_repository.h"
#include "kestrin/stripboards/strip_shot_writes.h"

#include <cmath>

namespace tarvo {

// The fraction is cut off before the test, so 19.9 counts as 19 and gives 20, while 20.4 counts as
// 20 and gives 25. No row is ever 21 to 24 high.
int stripShotRowHeight(float measured) {
    const auto height = static_cast<int>(std::trunc(measured));
    return height < 20 ? 20 : height + 5;
}

StripShots::StripShots(kestrin::Production& production) : m_production(production) {}

StripShots::~StripShots() {
    cleanShots();
}

void StripShots::setStrip(const kestrin::StripPtr& strip) {
    m_strip = strip;
    if (m_strip) {
        refreshShots();
    }
}

void StripShots::refreshShots() {
    // The uses held so far are given back before the list is filled again, and the list also ends
    // up empty when there is no strip.
    cleanShots();
    if (!m_strip) {
        return;
    }
    kestrin::retainStripShotsForStripUUID(m_production, m_shots, m_strip->stripUUID());
    kestrin::sortStripShotListBySortOrder(m_shots);
}

void StripShots::cleanShots() {
    // The release needs the list to know which records to give back, so clearing comes second.
    kestrin::releaseRecords(m_production, m_shots, false);
    m_shots.clear();
}

// Without a current user the answer is no.
bool StripShots::userMayDrag() const {
    const auto user = m_production.currentUser();
    return user && user->fileOwnerFlag() == 1;
}

StripShots::Drop StripShots::dropShots(const QStringList& texts, int row) {
    // Texts of another kind are dropped here; only those starting with "StripShot:" reach the
    // move.
    QStringList shotTexts;
    for (const QString& text : texts) {
        if (text.startsWith(QString::fromLatin1(kDragKind) + QLatin1Char(':'))) {
            shotTexts.append(text);
        }
    }
    // The move changes m_shots in place. An empty result ends the drop before a unit of work is
    // opened.
    if (moveDraggedRecords(m_shots, shotTexts, row).empty()) {
        return Drop::Unmoved;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::renumberSortOrders(m_shots, work) || !work.commit()) {
        work.rollback();
        // The list already stands in the dropped order, so after the rollback it is sorted by the
        // sort orders to undo the move.
        kestrin::sortRowsBySortOrder(m_shots);
        return Drop::Failed;
    }
    return Drop::Moved;
}

kestrin::StripShotPtr StripShots::newShot() const {
    auto shot = std::make_shared<kestrin::StripShot>();
    if (m_strip) {
        shot->setStripUUID(m_strip->stripUUID());
    }
    return shot;
}

bool StripShots::storeShot(const kestrin::StripShotPtr& shot, const QString& shotLookUUID,
                           const QString& description) {
    // Read before the write, which inserts a shot that has no key; afterwards the key would no
    // longer tell a new shot from an edited one.
    const bool isNew = shot->key().isEmpty();
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::writeStripShot(m_production, work, shot, shotLookUUID, description) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    if (!isNew) {
        return true;
    }
    // Only a committed new shot is cached and listed. Its number follows every other, so appending
    // keeps the list sorted.
    kestrin::addInsertedRecord(m_production, shot);
    m_shots.push_back(shot);
    return true;
}

bool StripShots::deleteShot(int row) {
    if (row < 0 || row >= static_cast<int>(m_shots.size())) {
        return false;
    }
    // This copy of the pointer keeps the shot usable while its list entry is erased.
    const auto shot = m_shots[static_cast<size_t>(row)];
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::removeStripShot(work, shot) || !work.commit()) {
        work.rollback();
        return false;
    }
    // The use and the row go only after the commit, so a refused delete leaves the list as it was.
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::StripShot>{shot}, true);
    m_shots.erase(m_shots.begin() + row);
    return true;
}

}  // namespace tarvo
