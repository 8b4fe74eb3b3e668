// The delete of one shoot day with what hangs on it (its placed strips with their crew and
// calendar events, its scheduled crew, its attachments, its production-report days and the
// reports they leave empty), and the data-sharing record text of shoot days.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/platform/event_store.h"

#include <QString>

namespace kestrin {

// Soft-deletes the day and its children under the group, all through the production given (a
// background board delete passes its own, so nothing of the document's production is touched), in
// one transaction (a savepoint inside the caller's). Call sheets and the other call-sheet rows,
// notes, shared extra types, cover sets and extras bookings of the day stay (nothing reaches them
// through a deleted day; the board delete removes the last three of all its days). The events
// of its placements are removed through the store before this returns. Gives false, with nothing
// deleted, when a write failed; a day that is absent or deleted deletes nothing and gives true.
bool deleteStripBoardDayWithStripBoardDayUUID(const QString& stripBoardDayUUID,
                                              const QString& deleteGroupUUID,
                                              Production& production,
                                              EventStore* eventStore = EventStore::defaultStore());

// Every shoot day, deleted ones included, as full data-sharing records, each scrambled and
// followed by the scrambled record end.
QString initialStripBoardDayDataSharingRecords(Production& production, const QString& token);
// The column fields 1 to 54 of one day, not scrambled; empty when no row has the key.
QString dataSharingInsertForStripBoardDay(Production& production, const QString& token,
                                          const QString& stripBoardDayUUID);

}  // namespace kestrin
