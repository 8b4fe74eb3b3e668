// Times of day as the call sheet reads them: wall-clock readings of "HH:mm:ss" texts, moved by
// minutes modulo 24 hours, their clock order, and their place in a shooting day that starts six
// hours before the day's crew call (where a night shoot's early morning comes after its evening).

#pragma once

#include <QString>
#include <optional>

namespace kestrin {

// The seconds since midnight of a "HH:mm:ss" text; nothing for the empty text or one that does
// not read as a time of day.
std::optional<qint64> secondsOfTimeOfDay(const QString& time);

// The "HH:mm:ss" text of the time of day `minutesEarlier` minutes before the given one (a
// negative count moves it later), wrapping past midnight; the empty text when the time is empty
// or unreadable. Works for any 64-bit count.
QString timeOfDayMinutesBefore(const QString& time, qint64 minutesEarlier);

// The "HH:mm:ss" text of a time of day given as seconds since midnight (0 to 86,399).
QString timeOfDayText(qint64 seconds);

// The signed minutes from `from` to `time` the short way round the clock: within twelve hours
// either side (truncated toward zero), so that 23:30 is 60 minutes before 00:30. Nothing when
// either time is empty or unreadable.
std::optional<qint64> minutesFromTimeOfDay(const QString& time, const QString& from);

// The seconds from the start of the shooting day (the crew call less six hours; midnight when
// the crew call is empty or unreadable) to the time, modulo 24 hours; nothing for an empty or
// unreadable time.
std::optional<qint64> secondsIntoShootingDay(const QString& time, const QString& crewCallTime);

// Orders two times of day by the clock, the earlier first: -1, 0 or 1. Empty and unreadable
// times come after every readable one and are equal among themselves.
int compareTimesOfDay(const QString& first, const QString& second);

// Orders two times by their place in the shooting day: -1, 0 or 1, empty and unreadable times as
// compareTimesOfDay places them.
int compareTimesInShootingDay(const QString& first, const QString& second,
                              const QString& crewCallTime);

}  // namespace kestrin
