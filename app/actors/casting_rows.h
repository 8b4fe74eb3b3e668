// The rows of the actor and extras casting lists built from their records: a strip of the actor
// with its date, availability warning, colours and scene heading; a location, set or "No Location
// Set" row with the shoot days it counts on a board; a shoot-day heading with its date and
// colours; an availability window; an extra type of a day or a board; an actor cast as an extra
// or booked, an extra type's actor, and a role the actor plays.

#pragma once

#include "app/actors/casting_row.h"
#include "app/actors/extra_type_casting_row.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/extras_cast_list.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/entity_availability_date.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_actor.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_extra.h"

namespace tarvo {

// Main thread only. Reads records; the one write is the repair of a lost photo reference.
class CastingRows {
public:
    // `board` may be null: the strip's date over the approved boards then. `recovering` takes
    // the scene heading from the strip's deleted scenes. The colours are worked out for the row;
    // the strip is not changed.
    static CastingRow stripRow(kestrin::Production& production, kestrin::Strip& strip,
                               const kestrin::StripBoard* board, const QString& actorUUID,
                               bool recovering = false);
    // A strip that needs an extra type, for the extra-type editor: "title - description", the
    // strip's date ("*" after it when it stands on several approved days), the entry's notes,
    // and the strip's colours worked out for the row; the strip itself is not changed.
    static CastingRow extraTypeStripRow(kestrin::Production& production,
                                        const kestrin::StripExtra& entry);
    // A location row; null for "No Location Set".
    static CastingRow locationRow(kestrin::Production& production,
                                  const kestrin::Location* location,
                                  const kestrin::StripBoard& board, const QString& actorUUID);
    // A set row (its count is the row's `scheduled`); null for "No Location Set".
    static CastingRow setRow(kestrin::Production& production, const kestrin::SceneLocation* set,
                             const kestrin::StripBoard& board, const QString& actorUUID);
    static CastingRow dayRow(kestrin::Production& production, const kestrin::StripBoardDay& day);
    // A board's heading in the actor editor's strips and locations lists, "<title>: Working <n>
    // days.", on a band telling the board's state: red when inactive, green when approved, else
    // yellow.
    static CastingRow boardHeadingRow(kestrin::Production& production,
                                      const kestrin::StripBoard& board, qint64 workingDays);
    static CastingRow availabilityRow(const kestrin::EntityAvailabilityDate& window);
    // A strip placed on a day, as a line of an extra type's row: the placement's title, the
    // strip's colours.
    static CastingStripLine stripLine(kestrin::Production& production,
                                      const kestrin::StripBoardDayStrip& placement);
    // The line of a strip of an extras casting day, from what the cast list read of it.
    static CastingStripLine stripLine(kestrin::Production& production,
                                      const kestrin::ExtrasCastStrip& strip);
    // The extra type's row as `source` holds it (a day's casting list or a board's needs list).
    static CastingRow extraTypeRow(kestrin::Production& production,
                                   const ExtraTypeCastingRow& source, bool forDay);
    static CastingRow actorRow(kestrin::Production& production, kestrin::Actor& actor);
    static CastingRow bookingRow(kestrin::Production& production,
                                 const kestrin::StripBoardDayExtraTypeActor& booking);
    // The booking of the key of the actor (none when missing).
    static CastingRow bookingRow(kestrin::Production& production, const QString& bookingUUID,
                                 kestrin::Actor* actor);
    static CastingRow extraTypeActorRow(const kestrin::Actor& actor);
    // The heading of a board's actors in the extra-type editor's actors list: the board's title.
    static CastingRow extraTypeBoardRow(const kestrin::StripBoard& board);
    // A row of the actors list: photo, last name first, e-mail, phone, notify method, data-sharing
    // state in its colour, agent, notes and the contract date; a saved actor shows no contract
    // and no state. A saved actor's photo comes from the master database when given. A photo
    // whose attachment is gone is no longer named by the actor (or saved actor).
    static CastingRow actorEntryRow(kestrin::Production& production, kestrin::Actor& actor);
    static CastingRow actorEntryRow(kestrin::MasterData* masterData, kestrin::MasterActor& actor);
    // The state's text and its text colour by the data-sharing status: 0 "No Data Sharing" keeps
    // the colour it is given; an unknown status keeps both.
    static void actorStatus(qint64 status, QString& text, QColor& color);
    static CastingRow roleRow(kestrin::Production& production, const kestrin::Character& character);
    static CastingRow roleRow(kestrin::Production& production,
                              const kestrin::StripBoardDayExtraTypeActor& booking);
};

}  // namespace tarvo
