// Extra types that share their people on a shoot day: the people cast for the sharing type also
// serve as the shared-with type. The finders by day, type and board, the copy used by a board
// copy, the titles a type shares with on a day, and the test whether two types share.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_shared_extra_type.h"

#include <QString>

namespace kestrin {

void retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharingExtraTypeUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardDayUUID, const QString& extraTypeUUID);
void retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharedWithExtraTypeUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardDayUUID, const QString& extraTypeUUID);
void retainStripBoardDaySharedExtraTypesForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardDayUUID);
// The rows of the board's days, deleted days included.
void retainStripBoardDaySharedExtraTypesForStripBoardUUID(
    Production& production, RecordList<StripBoardDaySharedExtraType>& list,
    const QString& stripBoardUUID);

// The day and the two types of the other row, through the setters; saves nothing.
void copyStripBoardDaySharedExtraType(StripBoardDaySharedExtraType& target,
                                      const StripBoardDaySharedExtraType& source);

// "(S)(Y,Z)": the titles of the types whose people serve as the type on the day, then of the
// types its people serve as; empty when it shares with nothing. A type that is not found is left
// out.
QString sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(Production& production,
                                                              const QString& extraTypeUUID,
                                                              const QString& stripBoardDayUUID);
// Whether the two types share on the day, in either direction.
bool extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(Production& production,
                                                               const QString& first,
                                                               const QString& second,
                                                               const QString& stripBoardDayUUID);

}  // namespace kestrin
