// The four call times of a shoot day as the call-sheet window edits them: the defaults a day
// without them takes from the day before, and what a typed or picked time stores and posts.

#pragma once

#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

enum class CallSheetTimeSlot { CrewCall, ShootingCall, Rehearsal, NextDayCall };

// What an edit did. An invalid text changes nothing (the caller shows the "Time" alert).
struct CallSheetTimeOutcome {
    bool invalid = false;
    bool stored = false;  // the day was saved
    bool posted = false;  // a notification went out
    QString shown;        // the field's text after the edit (a typed time rewritten)
};

class CallSheetCallTimes {
public:
    static QString storedValue(const kestrin::StripBoardDay& day, CallSheetTimeSlot slot);

    // Gives a day its missing crew, shooting and rehearsal calls from the day before (or the
    // 08:00 defaults of a first day) and saves it when anything was set; nothing is posted.
    // Answers whether the day was saved.
    static bool applyDefaults(kestrin::StripBoardDay& day, const kestrin::StripBoardDay* previous);

    // A field's editing ended with `fieldText`.
    static CallSheetTimeOutcome typed(kestrin::StripBoardDay& day, CallSheetTimeSlot slot,
                                      const QString& fieldText);
    // The picker wrote `fieldText` (a time in the short style, or empty for an erased time).
    static CallSheetTimeOutcome picked(kestrin::StripBoardDay& day, CallSheetTimeSlot slot,
                                       const QString& fieldText);

private:
    static bool store(kestrin::StripBoardDay& day, CallSheetTimeSlot slot, const QString& stored);
    static void post(const kestrin::StripBoardDay& day, CallSheetTimeSlot slot);
};

}  // namespace tarvo
