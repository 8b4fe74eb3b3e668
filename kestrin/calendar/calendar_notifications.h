// Names of the notifications around calendars, units and the stripboard calendar's day panes,
// with the userInfo keys they carry; calendars announce their own changes in
// kestrin/calendar/calendar_changes.h.

#pragma once

namespace kestrin {

// A stripboard window opened its calendar: the calendar editor selects the phase
// (userInfo[kPhaseUUIDKey], a production phase's key) and then the unit (userInfo[kUnitUUIDKey]).
inline constexpr char TROpenCalenderToPhaseNotification[] = "tarvoOpenCalenderToPhaseNotification";
inline constexpr char TROpenCalendarForUnitNotification[] = "tarvoOpenCalendarForUnitNotification";
inline constexpr char kPhaseUUIDKey[] = "phaseUUID";
inline constexpr char kUnitUUIDKey[] = "unitUUID";
// A unit was added, deleted or retitled; userInfo[kUnitUUIDKey] holds its key.
inline constexpr char TRUnitAddedNotification[] = "tarvoUnitAddedNotification";
inline constexpr char TRUnitDeletedNotification[] = "tarvoUnitDeletedNotification";
inline constexpr char TRUnitTitleChangedNotification[] = "tarvoUnitTitleChangedNotification";

}  // namespace kestrin
