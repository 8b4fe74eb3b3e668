/*
 * Turns each lookup of bookings into one constant SQL text with bound ids and passes it through a
 * single shared helper to the caller's list. The queries select just the booking key, so building
 * the records is left to retainRecords. The copy at the end runs no query: it sets three fields on
 * a record in memory.
 */
#include "kestrin/calendar/extra_type_actor_repository.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kBookingsOfDayAndType(
    "SELECT StripBoardDayExtraTypeActorUUID FROM tblStripBoardDayExtraTypeActor WHERE "
    "StripBoardDayUUID = ? AND ExtraTypeUUID = ?");
const FinderText kBookingsOfDay(
    "SELECT StripBoardDayExtraTypeActorUUID FROM tblStripBoardDayExtraTypeActor WHERE "
    "StripBoardDayUUID = ?");
// The board is reached through the booking's day, so a booking whose day row is missing from the
// table drops out of the inner join.
const FinderText kBookingsOfBoard(
    "SELECT a.StripBoardDayExtraTypeActorUUID FROM tblStripBoardDayExtraTypeActor a JOIN "
    "tblStripBoardDay d ON d.StripBoardDayUUID = a.StripBoardDayUUID WHERE d.StripBoardUUID = ?");
const FinderText kBookingsOfActorAndType(
    "SELECT StripBoardDayExtraTypeActorUUID FROM tblStripBoardDayExtraTypeActor WHERE ActorUUID = "
    "? AND ExtraTypeUUID = ?");
// The day and board flags have to be tested in the SQL, because the retain step judges the booking
// alone: a live booking on a deleted day, or on a board with ActiveFlag 0, would otherwise reach
// the list.
const FinderText kBookingsOfActorOnActiveBoards(
    "SELECT a.StripBoardDayExtraTypeActorUUID FROM tblStripBoardDayExtraTypeActor a JOIN "
    "tblStripBoardDay d ON d.StripBoardDayUUID = a.StripBoardDayUUID JOIN tblStripBoard b ON "
    "b.StripBoardUUID = d.StripBoardUUID WHERE a.ActorUUID = ? AND d.DeletedFlag = 0 AND "
    "b.ActiveFlag = 1 AND b.DeletedFlag = 0");
const FinderText kBookingsOfType(
    "SELECT StripBoardDayExtraTypeActorUUID FROM tblStripBoardDayExtraTypeActor WHERE "
    "ExtraTypeUUID = ?");

// The values must stand in the order of the question marks. The ids are all texts, so a swapped
// pair still compiles and binds, and the query just looks for the wrong rows.
void retain(Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
            const FinderText& finder, QVariantList values) {
    retainRecords(production, list, Query(finder, std::move(values)));
}

}  // namespace

void retainStripBoardDayExtraTypeActorsForStripBoardDayUUIDForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& stripBoardDayUUID, const QString& extraTypeUUID) {
    retain(production, list, kBookingsOfDayAndType, {stripBoardDayUUID, extraTypeUUID});
}

void retainStripBoardDayExtraTypeActorsForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& stripBoardDayUUID) {
    retain(production, list, kBookingsOfDay, {stripBoardDayUUID});
}

void retainStripBoardDayExtraTypeActorsForStripBoardUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& stripBoardUUID) {
    retain(production, list, kBookingsOfBoard, {stripBoardUUID});
}

void retainStripBoardDayExtraTypeActorsForActorUUIDForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list, const QString& actorUUID,
    const QString& extraTypeUUID) {
    retain(production, list, kBookingsOfActorAndType, {actorUUID, extraTypeUUID});
}

void retainStripBoardDayExtraTypeActorsForActorUUID(Production& production,
                                                    RecordList<StripBoardDayExtraTypeActor>& list,
                                                    const QString& actorUUID) {
    retain(production, list, kBookingsOfActorOnActiveBoards, {actorUUID});
}

void retainStripBoardDayExtraTypeActorsForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& extraTypeUUID) {
    retain(production, list, kBookingsOfType, {extraTypeUUID});
}

// Nothing is saved here: the new day, type and actor live in the target record until the caller
// writes it.
void copyStripBoardDayExtraTypeActor(StripBoardDayExtraTypeActor& target,
                                     const StripBoardDayExtraTypeActor& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setExtraTypeUUID(source.extraTypeUUID());
    target.setActorUUID(source.actorUUID());
}

}  // namespace kestrin
