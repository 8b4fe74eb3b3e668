// Extras casting: actors booked as extra types on the shoot days of a stripboard, and the links
// by which one type of a day (the sharing type) passes its people on to another (the receiving
// type): the writes of the casting window, each one unit of work on day and type keys (the list
// itself: extras_cast_list.h). Actors hold contact data: nothing here logs any of it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/master_actor.h"

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace kestrin {

// A chosen actor of the background picker: a production actor, or a saved actor that becomes a
// background actor of its key (with copies of its attachments) when it is not in the production.
using ExtrasPick = std::variant<ActorPtr, MasterActorPtr>;

// Books each pick as the type on the day and as every type it shares with there, none twice.
// Announces ActorChanges::actorCastAsExtra (the type's key) once when anything was booked.
// `booked` (when given) is the number of bookings of the type itself added. Gives whether the
// unit was kept; no when the day or type is not live.
bool bookExtrasPicks(Production& production, MasterData* masterData,
                     const QString& stripBoardDayUUID, const QString& extraTypeUUID,
                     const std::vector<ExtrasPick>& picks, int* booked = nullptr);

// Deletes every booking of the type on the day and, in each type it shares with, the bookings of
// the same actors; the links stay.
bool removeAllActorsFromExtraTypeOnStripBoardDay(Production& production,
                                                 const QString& stripBoardDayUUID,
                                                 const QString& extraTypeUUID);

// Deletes the live booking with its actor's links into the day's call times of its type, and the
// actor's cast-as-extra row of the day when no other extras time holds it. With
// `fromReceivingTypes` the actor's booking in each type the booked type shares with goes too.
// Day and type are the booking's own. A key without a live booking deletes nothing and gives no.
bool removeExtraTypeActorBooking(Production& production, const QString& bookingUUID,
                                 bool fromReceivingTypes);

// Whether the dragged (receiving) type may take the people of the target (sharing) type on the
// day: two different types, not linked yet in either direction.
bool extraTypesMayLinkOnStripBoardDay(Production& production, const QString& stripBoardDayUUID,
                                      const QString& sharingExtraTypeUUID,
                                      const QString& receivingExtraTypeUUID);
// Links the two types on the day and books the sharing type's actors as the receiving type where
// it lacks them; refused (no) when they may not link.
bool linkExtraTypesOnStripBoardDay(Production& production, const QString& stripBoardDayUUID,
                                   const QString& sharingExtraTypeUUID,
                                   const QString& receivingExtraTypeUUID);
// Deletes every link of the type on the day, in both directions, with the receiving type's
// bookings of the actors that the sharing type also has.
bool clearExtraTypeLinksOnStripBoardDay(Production& production, const QString& stripBoardDayUUID,
                                        const QString& extraTypeUUID);

}  // namespace kestrin
