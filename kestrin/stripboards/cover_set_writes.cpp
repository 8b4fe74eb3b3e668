/*
 * Adds or removes the rows that tie strips to a day's cover sets, in the caller's unit of work,
 * with the events queued for after commit. A failed write returns false at once, before the event
 * of that call is queued.
 */
#include "kestrin/stripboards/cover_set_writes.h"

#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/stripboards/strip_board_changes.h"

#include <QSet>

namespace kestrin {

bool addCoverSetStrips(Production& production, const QString& stripBoardDayUUID,
                       const QStringList& stripUUIDs, UnitOfWork& work) {
    // New rows count on from the highest order: with 4 stored, the strips A, B, A give A 5 and B
    // 6, the repeat being dropped.
    qint64 sortOrder = maxCoverSetsSortOrderForStripBoardDayUUID(production, stripBoardDayUUID);
    QSet<QString> recorded;
    for (const QString& stripUUID : stripUUIDs) {
        if (recorded.contains(stripUUID)) {
            continue;
        }
        recorded.insert(stripUUID);
        auto coverSet = std::make_shared<StripBoardDayCoverSetStrip>();
        coverSet->setStripBoardDayUUID(stripBoardDayUUID);
        coverSet->setStripUUID(stripUUID);
        coverSet->setSortOrder(++sortOrder);
        if (!work.insert(coverSet)) {
            return false;
        }
    }
    // Only a day that took a row has changed.
    if (!recorded.isEmpty()) {
        work.emitAfterCommit(&StripBoardChanges::coverSetsChanged, stripBoardDayUUID);
    }
    return true;
}

bool deleteCoverSetStrips(Production& production, const StripBoardDayPtr& day,
                          const RecordList<StripBoardDayCoverSetStrip>& rows, UnitOfWork& work) {
    const QString deleteGroup = stringWithUUID();
    for (const auto& row : rows) {
        if (!work.softDelete(row, deleteGroup)) {
            return false;
        }
    }
    // Without a day the rows are still deleted, but there is no key to announce.
    if (!day) {
        return true;
    }
    work.emitAfterCommit(&StripBoardChanges::coverSetsChanged, day->stripBoardDayUUID());
    // Read after the soft deletes; read before them, the list would still hold the rows being
    // deleted and never come out empty.
    RetainedRecords<StripBoardDayCoverSetStrip> left(production);
    retainStripBoardDayCoverSetStripsForStripBoardDayUUID(production, left.list(),
                                                          day->stripBoardDayUUID());
    if (left.list().empty()) {
        work.emitAfterCommit(&StripBoardChanges::allCoverSetsDeleted, day->stripBoardDayUUID());
    }
    return true;
}

}  // namespace kestrin
