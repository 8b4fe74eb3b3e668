/*
 * Carries out drops onto a stripboard, and the removal of a strip from it, each inside a single
 * UnitOfWork. performInsert walks the dragged strings in order and passes them with a running
 * target row to RowInsertion or to the schedule's day-break insertion, gathering the touched days
 * on the way. Signals wait on the unit of work through emitAfterCommit and editor calls wait in a
 * list of closures, so both follow a kept write. Both entry points check for a board, then for the
 * write lock, then register restoreOnRollback, and only after that change anything.
 */
#include "app/stripboard/schedule_receiving.h"

#include "app/strip_editor/strip_window_events.h"
#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/row_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_crew_assignment.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/banner.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_placements.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"

#include <functional>
#include <vector>

namespace tarvo {

using kestrin::RecordList;
using kestrin::Strip;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripPtr;

namespace {

// A new banner strip made from a banner template: its title, key and colours.
StripPtr bannerFromTemplate(StripBoardSchedule& schedule, const kestrin::Banner& banner,
                            kestrin::UnitOfWork& write) {
    const StripPtr strip = RowInsertion(schedule).newStoredStrip(kestrin::kBannerStrip, write);
    if (!strip) {
        return nullptr;
    }
    strip->setTitle(banner.title());
    // The strip keeps the template's key beside its own copies of the title and colours.
    strip->setBannerUUID(banner.bannerUUID());
    strip->setStripColorRed(banner.stripColorRed());
    strip->setStripColorGreen(banner.stripColorGreen());
    strip->setStripColorBlue(banner.stripColorBlue());
    strip->setStripColorAlpha(banner.stripColorAlpha());
    strip->setBorderColorRed(banner.borderColorRed());
    strip->setBorderColorGreen(banner.borderColorGreen());
    strip->setBorderColorBlue(banner.borderColorBlue());
    strip->setBorderColorAlpha(banner.borderColorAlpha());
    strip->setTextColorRed(banner.textColorRed());
    strip->setTextColorGreen(banner.textColorGreen());
    strip->setTextColorBlue(banner.textColorBlue());
    strip->setTextColorAlpha(banner.textColorAlpha());
    // Cleared because the strip now carries the template's colours instead of the defaults.
    strip->setUsingDefaultColorsFlag(0);
    const kestrin::ParticipantPtr user = schedule.production().currentUser();
    // SchedulePermissions lets only the privileged or the strip's owner work on a strip of no
    // department. Filing the banner under the maker's permissions department opens it to that
    // department's heads as well; a privileged user's banner is given no department here.
    if (user && !schedule.permissions().isPrivileged()) {
        strip->setDepartmentUUID(user->permissionsDepartmentUUID());
    }
    // The fields above were set after the strip was first stored, so this second save is what
    // writes them. On null the caller links nothing and goes on with the next item.
    return write.save(strip) ? strip : nullptr;
}

}  // namespace

// The answer is that of the commit, not a count of what landed: items passed over along the way do
// not make it false.
bool ScheduleReceiving::performInsert(const QStringList& items, int row) {
    const kestrin::StripBoardPtr board = m_schedule.stripBoard();
    if (!board) {
        return false;
    }
    kestrin::UnitOfWork write(m_schedule.production());
    if (!write.ok()) {
        return false;  // the write lock could not be had: nothing was read or changed
    }
    // Has to stand before the first insertion, because the loop changes the shown rows as well as
    // the file and a rollback must bring both back together.
    m_schedule.restoreOnRollback(write);
    RowInsertion insertion(m_schedule);
    // The target moves down as items land, which keeps the dragged order. With row 5 and a new
    // day, strip A and strip B, they go to 5, 6 and 7; if A's record is not found, its `continue`
    // skips the increment and B goes to 6.
    int dropRow = row;
    RecordList<StripBoardDay> changedDays;
    bool receivedItems = false;
    bool dayInserted = false;
    bool receivedBanners = false;
    // The editors open only once the drop is kept.
    std::vector<std::function<void()>> afterwards;
    ScheduleHost* host = m_schedule.host();

    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        if (!item.isComplete()) {
            continue;
        }
        const StripboardItem::Kind itemKind = item.kind();
        const QString kind = item.word();
        if (itemKind == StripboardItem::Kind::NewDay) {
            if (item.recordUUID() == StripboardItem::kNewDayWord) {
                const StripBoardDayPtr day = m_schedule.insertDayBreakAtRow(dropRow, write);
                // A day break that cannot be made abandons the whole drop, including items already
                // placed, whereas an item without a record is merely passed over.
                if (!day) {
                    write.rollback();
                    return false;
                }
                // The rows follow the file, so the items after the break land where they show;
                // every day may have moved or changed its strips.
                m_schedule.refreshScheduledItems();
                const ScheduledEntities& rows = m_schedule.entities();
                for (int shown = 0; shown < rows.size(); ++shown) {
                    addAffectedDay(changedDays, rows.dayAt(shown));
                }
                receivedItems = true;
                dayInserted = true;
            }
            ++dropRow;
        } else if (itemKind == StripboardItem::Kind::UnscheduledBanner) {
            // The record field holds either this fixed word, asking for a new banner, or the key
            // of a banner strip that already exists.
            if (item.recordUUID() == StripboardItem::kNewEmptyBannerWord) {
                const StripPtr banner = insertion.insertNewBannerAtRow(dropRow, write);
                if (banner && host) {
                    // Captured by value, since the closure runs after the loop's variables are
                    // gone.
                    afterwards.push_back([host, banner] { host->editBanner(banner); });
                }
            } else {
                const StripPtr banner =
                    kestrin::getRecordForUUID<Strip>(m_schedule.production(), item.recordUUID());
                if (!banner) {
                    continue;
                }
                insertion.linkStripAtRow(banner, dropRow, write);
            }
            receivedBanners = true;
            ++dropRow;
        } else if (itemKind == StripboardItem::Kind::StandardBanner) {
            // This key names a Banner template, not a strip, so every drop of it makes a new strip
            // and leaves the template as it was.
            const auto banner = kestrin::getRecordForUUID<kestrin::Banner>(m_schedule.production(),
                                                                           item.recordUUID());
            if (!banner) {
                continue;
            }
            if (const StripPtr strip = bannerFromTemplate(m_schedule, *banner, write)) {
                insertion.linkStripAtRow(strip, dropRow, write, ScheduledEntities::Use::Adopt);
            }
        } else if (itemKind == StripboardItem::Kind::UnscheduledStrip ||
                   itemKind == StripboardItem::Kind::ScheduledStrip) {
            const QString word = item.recordUUID();
            if (word == StripboardItem::kNewSceneStripWord ||
                word == StripboardItem::kNewNonSceneStripWord) {
                const qint64 type = word == StripboardItem::kNewSceneStripWord
                                        ? kestrin::kSceneStrip
                                        : kestrin::kNonSceneStrip;
                // changedDays is passed along here, while the branch for an existing strip adds
                // its day itself.
                const StripPtr strip =
                    insertion.insertNewStripAtRow(dropRow, type, changedDays, write);
                if (!strip) {
                    continue;
                }
                if (host) {
                    const QString key = strip->stripUUID();
                    afterwards.push_back([host, key] { host->openStrip(key); });
                }
                if (type == kestrin::kSceneStrip) {
                    // Sent after the commit, so that whoever handles it finds the strip stored.
                    write.emitAfterCommit(&StripWindowEvents::selectScenesForStrip,
                                          strip->stripUUID());
                }
            } else {
                const StripPtr strip =
                    kestrin::getRecordForUUID<Strip>(m_schedule.production(), item.recordUUID());
                if (!strip) {
                    continue;
                }
                const StripBoardDayPtr day = insertion.linkStripAtRow(strip, dropRow, write);
                addAffectedDay(changedDays, day);
                // Shares the drop's unit of work, so the crew assignment is kept or undone
                // together with the strip's link.
                StripCrewAssignment::assignCrew(write, m_schedule.production(), *strip, *board);
                write.emitAfterCommit(&kestrin::StripBoardChanges::stripBoardsChanged,
                                      board->stripBoardUUID());
                // Tells of a strip that came from another board: dragged from board A to board B,
                // the message carries A's key. A strip moved within one board, or one that was
                // unscheduled, sends nothing here.
                if (item.stripBoardUUID() != board->stripBoardUUID() &&
                    itemKind == StripboardItem::Kind::ScheduledStrip) {
                    write.emitAfterCommit(&kestrin::StripBoardChanges::stripBoardDoneReceivingStrip,
                                          StripboardPasteboard::receivedStrip(
                                              item.stripBoardUUID(), item.recordUUID(), kind));
                }
                write.emitAfterCommit(&kestrin::StripChanges::stripChanged, strip->stripUUID());
            }
            receivedItems = true;
            ++dropRow;
        }
    }

    // Sent once per drop however many items landed; a mixed drop can send this signal and the
    // banner one.
    if (receivedItems) {
        write.emitAfterCommit(&kestrin::StripBoardChanges::stripBoardDoneReceivingItems,
                              board->stripBoardUUID());
    }
    if (receivedBanners) {
        write.emitAfterCommit(&kestrin::StripBoardChanges::stripBoardDoneReceivingBanners,
                              board->stripBoardUUID());
    }
    if (!write.commit()) {
        return false;
    }
    // A day split amid the strips after an end-of-day row leaves the rows unlike the file until
    // they are read again.
    if (dayInserted) {
        m_schedule.refreshScheduledItems();
    }
    if (host && (receivedItems || receivedBanners)) {
        host->refreshDayBreaksLater(changedDays, 100);
    }
    // Runs last, in the order dropped, once the write is kept and the rows have been read again if
    // a day was added.
    for (const auto& action : afterwards) {
        action();
    }
    return true;
}

// Works by the strip's key and needs no row. False means no board, no write lock, or a failed
// removal or commit.
bool ScheduleReceiving::unscheduledViewFinishedReceivingStripUUID(const QString& stripUUID,
                                                                  const QString& kind) {
    static_cast<void>(kind);
    if (!m_schedule.stripBoard()) {
        return false;
    }
    kestrin::Production& production = m_schedule.production();
    kestrin::UnitOfWork work(production);
    if (!work.ok()) {
        return false;  // the write lock could not be had: nothing was read or changed
    }
    m_schedule.restoreOnRollback(work);
    // Shown or not (a hidden day), the strip leaves this board.
    if (!kestrin::unplaceStrip(production, m_schedule.stripBoardUUID(), stripUUID, work)) {
        work.rollback();
        return false;
    }
    // Only the placement was removed, so the strip's record is looked up to announce the change;
    // if none is found, the removal is still committed without the signal.
    if (const auto strip = kestrin::getRecordForUUID<Strip>(production, stripUUID)) {
        work.emitAfterCommit(&kestrin::StripChanges::stripChanged, strip->stripUUID());
    }
    if (!work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

}  // namespace tarvo
