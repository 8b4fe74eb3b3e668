// Names of the notifications around calendars, units and the stripboard calendar's day panes,
// with the userInfo keys they carry. TRCalendarAddedNotification and TRCalendarChangedNotification
// (userInfo[kCalendarUUIDKey]) are in kestrin/calendar/schedule_notifications.h.

#pragma once

namespace kestrin {

// A calendar was made active or inactive; the calendars list and the stripboard views reload.
inline constexpr char TRCalendarActiveChangedNotification[] =
    "tarvoCalendarActiveChangedNotification";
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
