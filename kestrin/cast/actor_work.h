// What a production actor is cast as and where the actor works, as the actor editor lists it: the
// characters the actor plays, the shoot days on which the actor is booked as an extra with those
// bookings, the strips the actor works by stripboard as the current user may see them, and the
// locations of that work by stripboard with the number of days worked. The role writes give the
// actor characters or take one away, one unit of work each. Records come back held by shared
// pointers only: every use counted while reading is given back before a function returns.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

// The live characters the actor plays, by character number.
RecordList<Character> actorCharacterRoles(Production& production, const QString& actorUUID);

// A shoot day with the actor's bookings on it, by extra type title.
struct ActorExtrasDay {
    StripBoardDayPtr day;
    RecordList<StripBoardDayExtraTypeActor> bookings;
};
// The days (on active boards) with bookings of the actor, by board title, then day number; each
// day once.
std::vector<ActorExtrasDay> actorExtrasRoles(Production& production, const QString& actorUUID);

// Which strips the current user sees: the schedule (the file owner or a schedule owner: every
// strip, under board headings), the actor's own (the user is the actor), or the crew's (strips of
// the user's departments, and strips without one on a day with a call sheet).
enum class ActorStripsMode { Schedule, Own, Crew };
// No current user means crew mode with no memberships: only days with call sheets show.
ActorStripsMode actorStripsMode(Production& production, const Actor& actor,
                                const QString& currentUserTarvoSystemUserUUID);

// The actor's strips on one active, approved board, in day order; `heading` in schedule mode.
struct ActorStripsSection {
    StripBoardPtr board;
    bool heading = false;
    RecordList<Strip> strips;
};
// By unit, then phase.
std::vector<ActorStripsSection> actorStrips(Production& production, const QString& actorUUID,
                                            ActorStripsMode mode);

// A row of the locations list: a location, a set, or neither ("No Location Set").
struct ActorLocationEntry {
    LocationPtr location;
    SceneLocationPtr set;
};
// One active, approved board: the days on which the actor has a strip without a department
// (each day once) and the locations of those strips, each once in the section; the no-location
// row stands once in the whole list, in the first section that needs it.
struct ActorLocationsSection {
    StripBoardPtr board;
    qint64 workingDays = 0;
    std::vector<ActorLocationEntry> entries;
};
std::vector<ActorLocationsSection> actorLocations(Production& production, const QString& actorUUID);

// The characters of the keys (live, played by nobody) become the actor's, saved in one unit of
// work; ActorChanges::characterRolesChanged follows the commit. False, nothing written, when
// none qualifies or a write failed.
bool addCharacterRolesForActorUUID(Production& production, const QString& actorUUID,
                                   const QStringList& characterUUIDs);
// The live character of the key is played by nobody any more; the character stays.
bool removeCharacterRoleForCharacterUUID(Production& production, const QString& characterUUID);

}  // namespace kestrin
