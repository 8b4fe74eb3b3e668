/*
 * Carries out the schedule's bulk edits and judges which menu items a selection enables. A writing
 * command reads the keys it needs from the listed rows, opens a unit of work on the production and
 * ties the schedule to that unit's rollback before the first write. The outcome then goes through
 * finish, which commits or rolls back; only the board copy settles its own unit, because it
 * answers a key. Merging days follows one shared path, with the first listed day receiving the
 * strips.
 */
#include "app/stripboard/schedule_commands.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_day_removal.h"
#include "kestrin/stripboards/strip_board_moves.h"
#include "kestrin/stripboards/strip_board_writes.h"
#include "kestrin/strips/strip_repository.h"

#include <QStringList>
#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripPtr;

// Answers -1 when no day is listed. The sort and the clearing test for that sign, and
// listedDaysBelowFirst counts on -1 + 1 being 0.
int ScheduleCommands::firstDayRow() const {
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.isDay(row)) {
            return row;
        }
    }
    return -1;
}

bool ScheduleCommands::removeDayBreak(const QString& stripBoardDayUUID) {
    const ScheduledEntities& rows = m_schedule.entities();
    const int row = rows.firstDayRow(stripBoardDayUUID);
    // Checked before a unit is opened, so an unlisted day costs no write.
    if (row < 0) {
        return false;
    }
    // The strips go to the nearest listed day above, or to the head of the board.
    const StripBoardDayPtr receiving = rows.dayAt(rows.nearestDayRowAbove(row));
    kestrin::UnitOfWork work(m_schedule.production());
    m_schedule.restoreOnRollback(work);
    // With no day above, the board's own key takes the place of a day key and names the head of
    // the board as receiver.
    return finish(
        work, kestrin::removeDay(
                  m_schedule.production(), m_schedule.stripBoardUUID(), stripBoardDayUUID,
                  receiving ? receiving->stripBoardDayUUID() : m_schedule.stripBoardUUID(), work));
}

// Works in three steps whose order matters: collect the strip keys while the row numbers still
// hold, write, then take the rows out of the list. When the write fails, links and rows are left
// alone.
bool ScheduleCommands::takeStripsOff(const QList<int>& selectedRows, bool deleting) {
    ScheduledEntities& entities = m_schedule.entities();
    QList<int> rows;
    for (int row : selectedRows) {
        if (entities.isStrip(row)) {
            rows.append(row);
        }
    }
    // The selection may come in any order; the backward removal further down needs the rows
    // ascending.
    std::sort(rows.begin(), rows.end());
    QStringList strips;
    for (int row : rows) {
        strips.append(entities.stripAt(row)->stripUUID());
    }
    kestrin::Production& production = m_schedule.production();
    kestrin::UnitOfWork work(production);
    // Has to come before the links and rows change, since they change ahead of the commit and a
    // failed commit must bring them back.
    m_schedule.restoreOnRollback(work);
    const auto operation =
        deleting ? &kestrin::deleteStripsOnStripBoard : &kestrin::moveStripsToBoneyard;
    const bool written = operation(production, m_schedule.stripBoardUUID(), strips, work);
    if (written) {
        // The rows go before the unit commits, so the board's observers find them gone.
        for (const QString& strip : strips) {
            m_schedule.links().forgetStrip(strip, true);
        }
        // From the bottom up, so a removal doesn't shift the rows still to go. With rows 2 and 5,
        // taking out 2 first would leave the other strip at 4 and remove the wrong row.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
            entities.remove(*row, deleting);
        }
    }
    return finish(work, written);
}

bool ScheduleCommands::deleteStrips(const QList<int>& selectedRows) {
    return takeStripsOff(selectedRows, true);
}

bool ScheduleCommands::moveStripsToBoneyard(const QList<int>& selectedRows) {
    return takeStripsOff(selectedRows, false);
}

QStringList ScheduleCommands::listedDaysBelowFirst() const {
    const ScheduledEntities& rows = m_schedule.entities();
    QStringList days;
    // Without any day row the start is 0 and the test row > 0 ends the loop at once. With the
    // first day at row 3 the walk starts at 4.
    for (int row = firstDayRow() + 1; row > 0 && row < rows.size(); ++row) {
        if (rows.isDay(row)) {
            days.append(rows.dayAt(row)->stripBoardDayUUID());
        }
    }
    return days;
}

// A failed write skips the commit and goes straight to the rollback; a failed commit is rolled
// back as well. False therefore means that nothing of the unit was kept.
bool ScheduleCommands::finish(kestrin::UnitOfWork& work, bool written) {
    if (!written || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool ScheduleCommands::prepareSort() {
    const ScheduledEntities& rows = m_schedule.entities();
    kestrin::Production& production = m_schedule.production();
    const QString board = m_schedule.stripBoardUUID();
    const int firstRow = firstDayRow();
    kestrin::UnitOfWork work(production);
    m_schedule.restoreOnRollback(work);
    // With no day listed nothing is written, and the answer is that of committing an empty unit.
    if (firstRow < 0) {
        return finish(work, true);
    }
    const QString first = rows.dayAt(firstRow)->stripBoardDayUUID();
    // The keys are read before the writes, while the rows still describe the board being changed.
    const QStringList below = listedDaysBelowFirst();
    // The banners go first, and the merge runs only if that worked. Both share one unit, so a
    // failed merge brings the banners back too. The hidden list is empty here: days the list
    // doesn't show are not merged before a sort.
    return finish(
        work, kestrin::takeBannersOffDays(production, board, QStringList{first} + below, work) &&
                  mergeIntoFirst(first, below, QStringList(), work));
}

// With first A, listed B and C and hidden H, the days B, C, H are merged into A and C supplies the
// closing row. With nothing listed below, A keeps its own.
bool ScheduleCommands::mergeIntoFirst(const QString& first, const QStringList& listed,
                                      const QStringList& hidden, kestrin::UnitOfWork& work) {
    // The end-of-day row of the lowest listed day closes the merged day.
    return kestrin::mergeDays(m_schedule.production(), m_schedule.stripBoardUUID(), first,
                              listed + hidden, listed.isEmpty() ? first : listed.back(), work);
}

bool ScheduleCommands::clearDayBreaks() {
    const int firstRow = firstDayRow();
    // No receiving day means nothing to merge, which counts as success; hidden days stay as they
    // are.
    if (firstRow < 0) {
        return true;
    }
    kestrin::Production& production = m_schedule.production();
    const QString first = m_schedule.entities().dayAt(firstRow)->stripBoardDayUUID();
    const QStringList listed = listedDaysBelowFirst();
    // The board's other days off (those the filters hid) go as well, their strips joining the
    // first day after the listed ones; the first day stays whatever its number.
    QStringList hidden;
    {
        // Only keys leave this block, so the day records are held no longer than the search takes
        // and not across the writes below.
        kestrin::RetainedRecords<StripBoardDay> days(production);
        kestrin::retainStripBoardDaysForStripBoardUUID(production, days.list(),
                                                       m_schedule.stripBoardUUID());
        // The order found here is the order in which the hidden days are handed to the merge.
        kestrin::sortStripBoardDaysByPhaseDayNumber(days.list());
        for (const StripBoardDayPtr& day : days) {
            const QString key = day->stripBoardDayUUID();
            // The first day must not be merged into itself, nor a listed day twice. An accounting
            // number of 0 marks a day that isn't counted: if the board has A (first), B (listed),
            // C with 0 and D with 4, only C is added and D stays.
            if (key != first && !listed.contains(key) && day->accountingDayNumber() == 0) {
                hidden.append(key);
            }
        }
    }
    kestrin::UnitOfWork work(production);
    m_schedule.restoreOnRollback(work);
    return finish(work, mergeIntoFirst(first, listed, hidden, work));
}

QString ScheduleCommands::keepCopyOfBoard(const QString& originalTitleFormat) {
    const kestrin::StripBoardPtr source = m_schedule.stripBoard();
    if (!source) {
        return QString();
    }
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    // The title replaces the format's placeholder: "%1 Original" and a board called "Main" give
    // "Main Original".
    const kestrin::StripBoardPtr copy =
        kestrin::copyStripBoardWithTitle(m_schedule.production(), source->stripBoardUUID(),
                                         originalTitleFormat.arg(source->title()), write);
    if (!copy) {
        write.rollback();
        return QString();
    }
    // Queued rather than emitted now, so observers hear of the change only once the copy is
    // stored.
    write.emitAfterCommit(&kestrin::StripBoardChanges::stripBoardActiveChanged, QString());
    // The key is given out only after a successful commit, so a caller never gets the key of a
    // board that wasn't kept.
    return write.commit() ? copy->stripBoardUUID() : QString();
}

bool ScheduleCommands::validateMenuItem(const QString& outlet, const QList<int>& selectedRows,
                                        bool relocationListEmpty) {
    const ScheduledEntities& rows = m_schedule.entities();
    const bool oneRow = selectedRows.size() == 1;
    // A board with a calendar must be showing its non-working days before a day break can go in;
    // one without a calendar needs just the single row.
    if (outlet == QLatin1String("mnuSSInsertDayBreak")) {
        return oneRow && (!m_schedule.hasCalendar() || m_schedule.showingNonWorkingDays());
    }
    if (outlet == QLatin1String("mnuSSInsertBlankBanner") ||
        outlet == QLatin1String("mnuSSInsertSceneStrip") ||
        outlet == QLatin1String("mnuSSInsertToDo") ||
        outlet == QLatin1String("mnuSSDuplicateStrip")) {
        return oneRow;
    }
    if (outlet == QLatin1String("mnuSSRemoveToBoneyard")) {
        return !selectedRows.isEmpty();
    }
    if (outlet == QLatin1String("mnuSSCancelRelocation")) {
        return !relocationListEmpty;
    }
    if (outlet == QLatin1String("mnuSSInsertSelectedItems")) {
        return oneRow && !relocationListEmpty;
    }
    if (outlet == QLatin1String("mnuSSRelocateSelecteditems")) {
        if (oneRow) {
            const int row = selectedRows.front();
            // The last row is ruled out before the row below is looked at. A day directly followed
            // by another day is refused.
            if (rows.isDay(row)) {
                // A day with nothing under it can't be relocated.
                return m_schedule.permissions().mayManageDays() && row != rows.size() - 1 &&
                       !rows.isDay(row + 1);
            }
            if (const StripPtr strip = rows.stripAt(row)) {
                return m_schedule.permissions().mayWorkOnStrip(*strip);
            }
            return false;
        }
        // In a selection of several rows a single day refuses the whole command, and so does one
        // strip the user may not work on. Rows holding neither are passed over.
        for (int row : selectedRows) {
            if (rows.isDay(row)) {
                return false;
            }
            if (const StripPtr strip = rows.stripAt(row);
                strip && !m_schedule.permissions().mayWorkOnStrip(*strip)) {
                return false;
            }
        }
        return true;
    }
    // The boneyard and the stripboard reports, whatever the selection.
    static const QStringList always{QStringLiteral("mnuVShowBoneyard"),
                                    QStringLiteral("mnuRSchedule"),
                                    QStringLiteral("mnuRStripboard"),
                                    QStringLiteral("mnuRDOOD"),
                                    QStringLiteral("mnuRExportProductionToCSV"),
                                    QStringLiteral("mnuRStripboardColor"),
                                    QStringLiteral("mnuRStripboardBW"),
                                    QStringLiteral("mnuRSDepartmentsOnly"),
                                    QStringLiteral("mnuRSParticipantName")};
    // An outlet not named in this method is disabled, so a new menu item has to be added here to
    // become usable.
    return always.contains(outlet);
}

}  // namespace tarvo
