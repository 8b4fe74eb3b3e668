// The sides log (tblSidesLog): who received the script pages of a shoot day, when they were made,
// by whom, how they went out and whether they came back. The day's entries of one kind of
// recipient and their order: each generation as a block, earlier ones first, its entries by the
// recipients' names.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/sides_log.h"

#include <QString>

namespace kestrin {

// RecipientType: a crew member (or one-off sides, with no recipient), an actor of the cast, an
// actor receiving stand-in sides.
inline constexpr qint64 kSidesRecipientCrew = 1;
inline constexpr qint64 kSidesRecipientCast = 2;
inline constexpr qint64 kSidesRecipientStandIn = 3;

// The day's live entries of that recipient type, one use each; unordered.
void retainSidesLogsForStripBoardDayUUIDForRecipientType(Production& production,
                                                         RecordList<SidesLog>& list,
                                                         const QString& stripBoardDayUUID,
                                                         qint64 recipientType);

// Earlier GeneratedDateTime first, compared as wall-clock readings (date, then time); within one
// time the recipients' "Last, First" names ignoring case, the participant of a crew entry or the
// actor of a cast or stand-in entry, looked up in the receiver's production (-1, 0, 1). A missing
// or unreadable time goes after the readable ones, and an entry without a recipient that can be
// found (one-off sides, a deleted person) after the named ones; such entries are the same.
int sortSidesLogsByRecipientTypeRecipient(const SidesLog& receiver, const SidesLog& other);
// A list in that order, each time and name read once.
void sortSidesLogsByRecipientTypeRecipient(RecordList<SidesLog>& logs);

}  // namespace kestrin
