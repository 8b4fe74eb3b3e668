/*
 * Adds rows to a stripboard's schedule and sends strips off it. The inserting commands open a unit
 * of work, register the schedule's restore with it, change records and rows, and commit; the host
 * is asked to open something only after a successful commit. A new row goes to selectedRow + 1, so
 * a selection of -1 means row 0. The boneyard commands hand strip keys to ScheduleReceiving
 * instead of writing here.
 */
#include "app/stripboard/schedule_insert_commands.h"

#include "app/strip_editor/strip_window_events.h"
#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/row_insertion.h"
#include "app/stripboard/schedule_receiving.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/stripboards/strip_board_placements.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayStripPtr;
using kestrin::StripPtr;

bool ScheduleInsertCommands::insertDayBreak(int selectedRow) {
    if (!m_schedule.stripBoard()) {
        return false;
    }
    kestrin::UnitOfWork work(m_schedule.production());
    // Registered ahead of the insertion, so the restore is already in place if anything below
    // rolls back.
    m_schedule.restoreOnRollback(work);
    // A refused insertion skips the commit through the short circuit, and both failures end in the
    // same rollback. The refresh below therefore runs only once the new day is stored.
    if (!m_schedule.insertDayBreakAtRow(selectedRow + 1, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    m_schedule.refreshScheduledItems();
    return true;
}

bool ScheduleInsertCommands::insertBlankBanner(int selectedRow) {
    if (!m_schedule.stripBoard()) {
        return false;
    }
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    const StripPtr banner = RowInsertion(m_schedule).insertNewBannerAtRow(selectedRow + 1, write);
    if (!write.commit() || !banner) {
        return false;
    }
    // The editor waits for the commit, so it never opens on a banner whose write was not kept.
    // Without a host the banner still stands and the answer is still true.
    if (m_schedule.host()) {
        m_schedule.host()->editBanner(banner);
    }
    return true;
}

// Walks up from the selected row until it meets an end-of-day row (refused) or a day row
// (allowed). With a day at row 0, a strip at 1, an end-of-day row at 2 and a day at 3, selecting 2
// is refused, while 3 stops at once on its day and 1 runs out of rows to check. Row 0 is not
// examined, and with end-of-day rows switched off nothing is refused.
InsertRefusal ScheduleInsertCommands::stripRefusal(int selectedRow) const {
    const ScheduledEntities& rows = m_schedule.entities();
    if (m_schedule.endOfDayRowsOn() && selectedRow > 0) {
        for (int row = selectedRow; row >= 1; --row) {
            if (rows.isEndOfDay(row)) {
                return InsertRefusal::OutsideDay;
            }
            if (rows.isDay(row)) {
                break;
            }
        }
    }
    return InsertRefusal::None;
}

InsertRefusal ScheduleInsertCommands::insertStrip(int selectedRow, qint64 stripType) {
    if (!m_schedule.stripBoard()) {
        return InsertRefusal::OutsideDay;
    }
    const InsertRefusal refusal = stripRefusal(selectedRow);
    if (refusal != InsertRefusal::None) {
        return refusal;
    }
    RecordList<StripBoardDay> affected;
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    const StripPtr strip =
        RowInsertion(m_schedule).insertNewStripAtRow(selectedRow + 1, stripType, affected, write);
    if (strip && stripType == kestrin::kSceneStrip) {
        // Queued on the unit of work instead of emitted here, because the strip is not stored yet
        // and listeners look it up by its key.
        write.emitAfterCommit(&StripWindowEvents::selectScenesForStrip, strip->stripUUID());
    }
    if (write.commit() && strip && m_schedule.host()) {
        m_schedule.host()->openStrip(strip->stripUUID());
    }
    return InsertRefusal::None;
}

bool ScheduleInsertCommands::insertStripAfterStripUUID(const QString& stripUUID, qint64 stripType) {
    // The first row showing the strip is the anchor, even when the strip is listed more than once.
    const int row = m_schedule.entities().firstStripRow(stripUUID);
    if (row < 0) {
        return false;
    }
    RecordList<StripBoardDay> affected;
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    const StripPtr strip =
        RowInsertion(m_schedule).insertNewStripAtRow(row + 1, stripType, affected, write);
    if (!write.commit() || !strip) {
        return false;
    }
    ScheduleHost* host = m_schedule.host();
    if (!host) {
        return true;
    }
    // A new to-do opens by itself. A new scene strip is shown only if a window on the given strip
    // could be brought forward, which is then told to step to the new one; with no such window
    // nothing opens, and the insertion still counts as done.
    if (stripType == kestrin::kNonSceneStrip) {
        host->openStrip(strip->stripUUID());
    } else if (host->bringStripWindowForward(stripUUID)) {
        Q_EMIT m_schedule.production().changes<StripWindowEvents>().stripCopiedFromStrip(
            stripUUID, strip->stripUUID());
    }
    return true;
}

// Gathers keys and kinds for the selected rows before removing anything, since row numbers go
// stale once rows leave: with rows 2 and 5 selected, the strip at 5 would stand at 4 after the
// first removal. Day and end-of-day rows in the selection are passed over.
void ScheduleInsertCommands::removeToBoneyard(const QList<int>& selectedRows) {
    QList<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end());
    QList<QPair<QString, QString>> strips;
    for (int row : rows) {
        if (const StripPtr strip = m_schedule.entities().stripAt(row)) {
            if (strip->stripType() == kestrin::kBannerStrip) {
                strips.append({strip->stripUUID(), StripboardItem::kScheduledBanner});
            } else if (strip->stripType() == kestrin::kSceneStrip ||
                       strip->stripType() == kestrin::kNonSceneStrip) {
                strips.append({strip->stripUUID(), StripboardItem::kScheduledStrip});
            }
        }
    }
    for (const auto& [stripUUID, kind] : strips) {
        ScheduleReceiving(m_schedule).unscheduledViewFinishedReceivingStripUUID(stripUUID, kind);
    }
}

// The kind is fixed to a scheduled strip; removeToBoneyard is the path that tells banners apart.
bool ScheduleInsertCommands::moveStripToBoneyard(const QString& stripUUID) {
    return ScheduleReceiving(m_schedule)
        .unscheduledViewFinishedReceivingStripUUID(stripUUID, StripboardItem::kScheduledStrip);
}

// The list is taken by value, so sorting leaves the caller's selection as it was. Row numbers
// outside the list are dropped, so the result can be shorter than the selection.
std::vector<ScheduledEntity> ScheduleInsertCommands::selectedStrips(QList<int> selectedRows) const {
    std::sort(selectedRows.begin(), selectedRows.end());
    std::vector<ScheduledEntity> entities;
    for (int row : selectedRows) {
        if (m_schedule.entities().contains(row)) {
            entities.push_back(m_schedule.entities().at(row));
        }
    }
    return entities;
}

bool ScheduleInsertCommands::copyStripAtIndex(int row) {
    ScheduledEntities& rows = m_schedule.entities();
    const StripPtr original = rows.stripAt(row);
    if (!original || !m_schedule.stripBoard()) {
        return false;
    }
    kestrin::Production& production = m_schedule.production();
    // Decides below whether the copy gets a placement: without a link for the original, the copy
    // is listed but no placement is written for it.
    const StripBoardDayStripPtr originalLink = m_schedule.linkForRow(row);
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    const StripPtr copy = kestrin::newStripFromStripUUIDInStripBoardUUID(
        production, original->stripUUID(), m_schedule.stripBoardUUID());
    if (!write.check(copy != nullptr)) {
        write.rollback();
        return false;
    }
    kestrin::addInsertedRecord(production, copy);
    // The copy stands just after its original: on its day or at the head, on its side of the
    // end-of-day row.
    if (originalLink) {
        // The position is worked out while the list does not yet hold the copy, so row + 1 still
        // means the row after the original. Inserting the row first would make it mean the copy
        // itself. The new link joins the index so that later look-ups find it without a reload.
        const StripBoardDayStripPtr link =
            kestrin::placeStrip(production, m_schedule.stripBoardUUID(), copy->stripUUID(),
                                m_schedule.positionAbove(row + 1, {}), write);
        if (link) {
            m_schedule.links().adopt(link);
        }
    }
    rows.insert(row + 1, ScheduledEntity::forStrip(copy), ScheduledEntities::Use::Adopt);
    if (copy->stripType() == kestrin::kSceneStrip) {
        // The scenes are held just for this block, long enough to queue one signal per scene of
        // the copy. This has to happen before the commit that sends them.
        kestrin::RetainedRecords<kestrin::StripScene> scenes(production);
        kestrin::retainStripScenesForStripUUID(production, scenes.list(), copy->stripUUID());
        for (const auto& scene : scenes) {
            write.emitAfterCommit(&kestrin::StripChanges::stripAddedForScene, scene->sceneUUID());
        }
    }
    if (!write.commit()) {
        return false;
    }
    ScheduleHost* host = m_schedule.host();
    // A banner's copy opens nothing, and neither does any copy without a host; the duplicate is
    // already committed, so both count as success.
    if (!host || copy->stripType() == kestrin::kBannerStrip) {
        return true;
    }
    // A to-do's copy opens; an open window of a scene strip's original steps to its copy,
    // otherwise the copy opens.
    if (copy->stripType() == kestrin::kSceneStrip &&
        host->bringStripWindowForward(original->stripUUID())) {
        Q_EMIT production.changes<StripWindowEvents>().stripCopiedFromStrip(original->stripUUID(),
                                                                            copy->stripUUID());
    } else {
        host->openStrip(copy->stripUUID());
    }
    return true;
}

bool ScheduleInsertCommands::copyStripWithUUID(const QString& stripUUID) {
    // Held apart: the window that asked may show the copy (and change the key it lent) at once.
    const QString original = stripUUID;
    ScheduledEntities& rows = m_schedule.entities();
    bool copied = false;
    // The size is read again on each pass because every copy adds a row. With the strip at rows 1
    // and 3 of four, the first copy lands at 2 and pushes the second original to 4, where the walk
    // still reaches it; the list ends with six rows. Each copy commits by itself, so a failure
    // part way leaves the earlier copies in place.
    for (int row = 0; row < rows.size(); ++row) {
        const StripPtr strip = rows.stripAt(row);
        // The copies carry new keys, so the walk passes over them.
        if (strip && strip->stripUUID() == original) {
            if (!copyStripAtIndex(row)) {
                return false;
            }
            copied = true;
        }
    }
    return copied;
}

}  // namespace tarvo
