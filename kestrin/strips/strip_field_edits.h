// The strip window's edits of one strip's own columns: a header text, a list pick, a time, the
// length in eighths. Each changes the shared record inside the caller's unit of work (touched
// first, so a rollback puts it back as the file holds it), saves it, and announces the change once
// the unit commits: StripChanges::stripChanged, after the eighths announcement or before the
// title's where the change is one of those. Every change is announced, a cleared INT/EXT or
// day/night and a to-do's continuity day too: unannounced, the boards and lists that show the
// strip would keep showing its old value.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"

#include <QString>

namespace kestrin {

enum class StripTextColumn {
    Title,
    Description,
    IntExt,         // IntExtUUID
    SceneLocation,  // SceneLocationUUID (the set)
    DayNight,       // DayNightUUID
    ContinuityDay,
    Location,       // LocationUUID
    ScheduledTime,  // "HH:mm:ss" or empty
    CompletedDate,  // "MM/dd/yyyy" or empty
};

enum class StripMinutesColumn { Setup, Duration, Breakdown };

// False when the write failed (the unit is doomed). A value equal to the stored one writes
// nothing and announces nothing but the strip's change.
bool setStripText(UnitOfWork& work, const StripPtr& strip, StripTextColumn column,
                  const QString& value);
bool setStripMinutes(UnitOfWork& work, const StripPtr& strip, StripMinutesColumn column,
                     qint64 minutes);
bool setStripEighths(UnitOfWork& work, const StripPtr& strip, qint64 eighths);

// A cast member's prep time and notes on the strip; the record is shared with the breakdown rows,
// which a rollback leaves showing what is stored.
bool setStripCharacterPrep(UnitOfWork& work, const StripCharacterPtr& character, qint64 prepMinutes,
                           const QString& notes);

}  // namespace kestrin
