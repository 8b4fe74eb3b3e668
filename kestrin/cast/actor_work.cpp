// The actor editor's lists of roles, strips and locations, and the role writes.

#include "kestrin/cast/actor_work.h"

#include "kestrin/calendar/day_call_sheets.h"
#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/extra_type_actor_ordering.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QSet>

namespace kestrin {

namespace {

// The active, approved boards by unit, then phase.
RetainedRecords<StripBoard> activeApprovedBoards(Production& production) {
    RetainedRecords<StripBoard> boards(production);
    retainActiveAndApprovedStripBoards(production, boards.list());
    mergeSort(boards.list(), [&production](const auto& later, const auto& earlier) {
        return sortByUnitThenPhase(production, *later, *earlier) < 0;
    });
    // Handed back as RetainedRecords, not as a bare list, so the boards stay retained while the
    // caller walks through them.
    return boards;
}

// The departments of the user's memberships in the board's unit.
QSet<QString> userDepartmentsInUnit(Production& production, const StripBoard& board) {
    QSet<QString> departments;
    const auto user = production.currentUser();
    if (!user) {
        return departments;
    }
    RetainedRecords<UnitParticipant> memberships(production);
    retainUnitParticipantsForParticipantUUIDInUnitUUID(production, memberships.list(),
                                                       user->participantUUID(), board.unitUUID());
    for (const auto& membership : memberships) {
        // A membership without a department puts an empty key in the set; actorStrips tests the
        // strip's department for emptiness first, so that key matches no strip.
        departments.insert(membership->departmentUUID());
    }
    return departments;
}

// Finds the day from the board and the strip's key, not from the link the caller holds; a strip
// without a day on the board counts as having no call sheet.
bool dayOfStripHasCallSheet(Production& production, const StripBoard& board,
                            const QString& stripUUID) {
    const auto day = getStripBoardDayForStripBoardUUIDForStripUUID(
        production, board.stripBoardUUID(), stripUUID);
    if (!day) {
        return false;
    }
    RetainedRecords<CallSheet> sheets(production);
    retainCallSheetsForStripBoardDayUUID(production, sheets.list(), day->stripBoardDayUUID());
    return !sheets.list().empty();
}

// The section's own list is the record of what was shown, so a strip passed over at one link is
// judged again at the next.
bool listed(const RecordList<Strip>& strips, const QString& stripUUID) {
    return std::any_of(strips.begin(), strips.end(),
                       [&stripUUID](const StripPtr& strip) { return strip->key() == stripUUID; });
}

// The first scene's set of a strip without a location; empty when it has none.
QString firstSceneSetUUID(Production& production, const Strip& strip) {
    RetainedRecords<StripScene> scenes(production);
    retainStripScenesForStripUUID(production, scenes.list(), strip.stripUUID());
    sortWithComparison(scenes.list(), &sortBySceneSortOrder);
    if (scenes.list().empty()) {
        return QString();
    }
    const auto scene = getRecordForUUID<Scene>(production, scenes.list().front()->sceneUUID());
    // A missing scene record gives the same empty key as no scenes at all, which actorLocations
    // treats as work without a place.
    return scene ? scene->sceneLocationUUID() : QString();
}

}  // namespace

RecordList<Character> actorCharacterRoles(Production& production, const QString& actorUUID) {
    RetainedRecords<Character> characters(production);
    retainCharactersForActorUUID(production, characters.list(), actorUUID);
    sortWithComparison(characters.list(), &sortByCharacterNumber);
    return characters.list();
}

// Turns the bookings into one entry per day: sort them by title, collect their distinct days, then
// share them out. On one board and phase, Cop on day 5, Nurse on day 2 and Waiter on day 5 give
// day 2 with Nurse, then day 5 with Cop and Waiter.
std::vector<ActorExtrasDay> actorExtrasRoles(Production& production, const QString& actorUUID) {
    RetainedRecords<StripBoardDayExtraTypeActor> bookings(production);
    retainStripBoardDayExtraTypeActorsForActorUUID(production, bookings.list(), actorUUID);
    // Sorted before the split, so each day's bookings come out in title order without a sort of
    // their own.
    mergeSort(bookings.list(), [&production](const auto& later, const auto& earlier) {
        return sortByExtraTypeTitle(production, *later, *earlier) < 0;
    });
    RecordList<StripBoardDay> days;
    QSet<QString> seen;
    for (const auto& booking : bookings) {
        const QString key = booking->stripBoardDayUUID();
        if (seen.contains(key)) {
            continue;
        }
        // Marked before the look-up, so a day whose record is gone is tried once; its bookings
        // then appear in no entry.
        seen.insert(key);
        if (const auto day = getRecordForUUID<StripBoardDay>(production, key)) {
            days.push_back(day);
        }
    }
    mergeSort(days, [&production](const auto& later, const auto& earlier) {
        return sortByStripBoardTitlePhaseDayNumber(production, *later, *earlier) < 0;
    });
    std::vector<ActorExtrasDay> roles;
    for (const auto& day : days) {
        ActorExtrasDay entry{day, {}};
        for (const auto& booking : bookings) {
            if (booking->stripBoardDayUUID() == day->stripBoardDayUUID()) {
                entry.bookings.push_back(booking);
            }
        }
        roles.push_back(std::move(entry));
    }
    return roles;
}

// The order of the tests matters: a file owner or schedule owner gets Schedule even when the actor
// is the user's own.
ActorStripsMode actorStripsMode(Production& production, const Actor& actor,
                                const QString& currentUserTarvoSystemUserUUID) {
    const auto user = production.currentUser();
    if (user &&
        (user->fileOwnerFlag() == 1 || participantUUIDIsScheduleOwnerForUnitUUID(
                                           production, user->participantUUID(), QString()))) {
        return ActorStripsMode::Schedule;
    }
    // Without the test for emptiness, a user with no online key would match an actor that has none
    // either.
    if (!currentUserTarvoSystemUserUUID.isEmpty() &&
        currentUserTarvoSystemUserUUID == actor.tarvoSystemUserUUID()) {
        return ActorStripsMode::Own;
    }
    return ActorStripsMode::Crew;
}

// Goes from boards to their day links to strips and picks by mode; a board without strips still
// yields a section. A strip of a department outside the user's shows only in Own mode. One without
// a department, linked twice on a board, shows twice in Schedule and once in Own.
std::vector<ActorStripsSection> actorStrips(Production& production, const QString& actorUUID,
                                            ActorStripsMode mode) {
    std::vector<ActorStripsSection> sections;
    const auto boards = activeApprovedBoards(production);
    for (const auto& board : boards) {
        ActorStripsSection section{board, mode == ActorStripsMode::Schedule, {}};
        const QSet<QString> departments = mode == ActorStripsMode::Own
                                              ? QSet<QString>()
                                              : userDepartmentsInUnit(production, *board);
        RetainedRecords<StripBoardDayStrip> links(production);
        retainStripBoardDayStripsForActorUUIDInStripBoardUUID(production, links.list(), actorUUID,
                                                              board->stripBoardUUID());
        if (mode == ActorStripsMode::Schedule) {
            mergeSort(links.list(), [&production](const auto& later, const auto& earlier) {
                return sortByStripBoardDayOrder(production, *later, *earlier) < 0;
            });
        } else {
            sortWithComparison(links.list(), &sortBySortOrder);
        }
        for (const auto& link : links) {
            const auto strip = getRecordForUUID<Strip>(production, link->stripUUID());
            if (!strip) {
                continue;
            }
            // True when an earlier link of this board already listed the strip. Sections start
            // empty, so the strip may appear again under another board.
            const bool once = listed(section.strips, strip->key());
            const bool ownDepartment =
                !strip->departmentUUID().isEmpty() && departments.contains(strip->departmentUUID());
            bool keep = false;
            switch (mode) {
                case ActorStripsMode::Schedule:
                    // A strip without a department at every link that names it.
                    keep = strip->departmentUUID().isEmpty() || (ownDepartment && !once);
                    break;
                case ActorStripsMode::Own:
                    keep = !once;
                    break;
                case ActorStripsMode::Crew:
                    // Testing the list first spares the call sheet queries for a strip already
                    // shown. A strip with a department needs no call sheet, only the user's
                    // membership.
                    keep = !once && (strip->departmentUUID().isEmpty()
                                         ? dayOfStripHasCallSheet(production, *board, strip->key())
                                         : ownDepartment);
                    break;
            }
            if (keep) {
                section.strips.push_back(strip);
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// Lists per board the places where the actor works, in the order in which the sorted days first
// reach them, and counts the working days. A strip stands for one place: its location, else its
// first scene's set, else a blank entry.
std::vector<ActorLocationsSection> actorLocations(Production& production,
                                                  const QString& actorUUID) {
    std::vector<ActorLocationsSection> sections;
    // Declared outside the board loop: the blank entry, with neither location nor set, appears
    // once in the whole result, under the first board that needs it.
    bool noLocationListed = false;
    const auto boards = activeApprovedBoards(production);
    for (const auto& board : boards) {
        ActorLocationsSection section{board, 0, {}};
        // Fresh for each board, so a place used on two boards is listed under both.
        QSet<QString> locations;
        QSet<QString> sets;
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board->stripBoardUUID());
        sortWithComparison(days.list(), &sortByPhaseDayNumber);
        for (const auto& day : days) {
            RetainedRecords<Strip> strips(production);
            retainStripsForActorUUIDInStripBoardDayUUID(production, strips.list(), actorUUID,
                                                        day->stripBoardDayUUID());
            bool worked = false;
            for (const auto& strip : strips) {
                if (!strip->departmentUUID().isEmpty()) {
                    continue;
                }
                // Set before the place is known and counted once per day: two strips on day 1,
                // only a department strip on day 2 and one strip on day 3 make two working days.
                worked = true;
                if (!strip->locationUUID().isEmpty()) {
                    if (!locations.contains(strip->locationUUID())) {
                        locations.insert(strip->locationUUID());
                        if (const auto location =
                                getRecordForUUID<Location>(production, strip->locationUUID())) {
                            section.entries.push_back({location, nullptr});
                        }
                    }
                    // A strip with a location key ends here, even if that location's record is
                    // gone; its scene's set does not stand in.
                    continue;
                }
                const QString setUUID = firstSceneSetUUID(production, *strip);
                if (!setUUID.isEmpty()) {
                    if (!sets.contains(setUUID)) {
                        sets.insert(setUUID);
                        if (const auto set = getRecordForUUID<SceneLocation>(production, setUUID)) {
                            section.entries.push_back({nullptr, set});
                        }
                    }
                } else if (!noLocationListed) {
                    noLocationListed = true;
                    section.entries.push_back({nullptr, nullptr});
                }
            }
            if (worked) {
                ++section.workingDays;
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// Casts the actor in the given characters in one unit, so a failed save undoes the roles saved
// before it. Missing, deleted or already cast characters are passed over, and no role is taken
// from another actor: of three keys with one already cast, two are written and the result is true
// once committed.
bool addCharacterRolesForActorUUID(Production& production, const QString& actorUUID,
                                   const QStringList& characterUUIDs) {
    UnitOfWork work(production);
    bool any = false;
    for (const QString& key : characterUUIDs) {
        const auto character = getRecordForUUID<Character>(production, key);
        if (!character || character->deletedFlag() != 0 || !character->actorUUID().isEmpty()) {
            continue;
        }
        character->setActorUUID(actorUUID);
        if (!work.save(character)) {
            work.rollback();
            return false;
        }
        any = true;
    }
    // With no character left to cast the answer is false and no signal is queued.
    if (!any) {
        work.rollback();
        return false;
    }
    work.emitAfterCommit(&ActorChanges::characterRolesChanged);
    return work.commit();
}

// Uncasts the character by emptying its actor key; the character itself stays. No actor is passed,
// so it acts on whoever plays the role, and with nobody cast it returns false before a unit is
// opened.
bool removeCharacterRoleForCharacterUUID(Production& production, const QString& characterUUID) {
    const auto character = getRecordForUUID<Character>(production, characterUUID);
    if (!character || character->deletedFlag() != 0 || character->actorUUID().isEmpty()) {
        return false;
    }
    UnitOfWork work(production);
    character->setActorUUID(QString());
    if (!work.save(character)) {
        work.rollback();
        return false;
    }
    work.emitAfterCommit(&ActorChanges::characterRolesChanged);
    return work.commit();
}

}  // namespace kestrin
