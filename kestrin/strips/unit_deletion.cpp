/*
 * Answers whether a unit still has live dependants, and soft-deletes a unit from the leaves up.
 * Both functions walk the same three lists: unit calendars, stripboards, members. The deletion
 * opens its transaction first, and one flag carries the first failure past all later steps to a
 * single rollback at the end. The unit record itself goes last, and only when everything under it
 * was written.
 */
#include "kestrin/strips/unit_deletion.h"

#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/strips/strip_board_copy.h"
#include "kestrin/strips/unit_participant_deletion.h"

namespace kestrin {

bool canUnitBeDeletedForUnitUUID(Production& production, const QString& unitUUID) {
    {
        // Each list sits in its own block, so its records are let go before the next query, and
        // the first list that is not empty settles the answer.
        RetainedRecords<UnitCalendar> unitCalendars(production);
        retainUnitCalendarsForUnitUUID(production, unitCalendars.list(), unitUUID);
        if (!unitCalendars.empty()) {
            return false;
        }
    }
    {
        RetainedRecords<StripBoard> boards(production);
        retainStripBoardsForUnitUUID(production, boards.list(), unitUUID);
        if (!boards.empty()) {
            return false;
        }
    }
    RetainedRecords<UnitParticipant> members(production);
    retainUnitParticipantsForUnitUUID(production, members.list(), unitUUID);
    return members.empty();
}

bool deleteUnitForUUID(Production& production, const QString& unitUUID) {
    const QString group = stringWithUUID();
    Transaction transaction(production.database());
    // Once this turns false, the && in each loop skips the remaining delete calls. The loops still
    // run out and the lists are still released.
    bool written = true;
    {
        RetainedRecords<UnitCalendar> unitCalendars(production);
        retainUnitCalendarsForUnitUUID(production, unitCalendars.list(), unitUUID);
        for (const auto& unitCalendar : unitCalendars) {
            written = written && deleteUnitCalendarWithUUID(
                                     production, unitCalendar->unitCalendarUUID(), group);
        }
        unitCalendars.release(true);
    }
    {
        RetainedRecords<StripBoard> boards(production);
        retainStripBoardsForUnitUUID(production, boards.list(), unitUUID);
        for (const auto& board : boards) {
            written = written && deleteStripBoardWithStripBoardUUID(production,
                                                                    board->stripBoardUUID(), group);
        }
        boards.release(true);
    }
    {
        RetainedRecords<UnitParticipant> members(production);
        retainUnitParticipantsForUnitUUID(production, members.list(), unitUUID);
        for (const auto& member : members) {
            written = written && deleteUnitParticipantWithUUID(production, member->key());
        }
        members.release(true);
    }
    if (written) {
        // A UUID that finds no unit leaves the flag true, so the deletes above are still committed
        // and the result is that of the commit.
        if (UnitPtr unit = retainRecordForUUID<Unit>(production, unitUUID)) {
            // The single unit is wrapped in a list so that it can be released the same way as the
            // lists above.
            RetainedRecords<Unit> held(production, RecordList<Unit>{unit});
            written = unit->deleteFromDatabaseWithGroupUUID(group);
            held.release(true);
        }
    }
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

}  // namespace kestrin
