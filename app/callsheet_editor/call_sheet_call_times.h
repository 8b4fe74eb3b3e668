// The four call times of a shoot day as the call-sheet window edits them: the defaults a day
// without them takes from the day before, and what a typed or picked time stores and posts.

#pragma once

#include "kestrin/callsheet/call_sheet_day_edits.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

using CallSheetTimeSlot = kestrin::CallSheetCallTime;

// What an edit did. An invalid text changes nothing (the caller shows the "Time" alert).
struct CallSheetTimeOutcome {
    bool invalid = false;
    bool stored = false;  // the day was saved
    bool posted = false;  // the change is announced
    bool failed = false;  // the file refused the time: `shown` is the stored one
    QString shown;        // the field's text after the edit (a typed time rewritten)
};

class CallSheetCallTimes {
public:
    static QString storedValue(const kestrin::StripBoardDay& day, CallSheetTimeSlot slot);

    // Gives a day its missing crew, shooting and rehearsal calls from the day before (or the
    // 08:00 defaults of a first day) and saves it when anything was set; nothing is posted.
    // Answers whether the day was saved.
    static bool applyDefaults(const kestrin::StripBoardDayPtr& day,
                              const kestrin::StripBoardDay* previous);

    // A field's editing ended with `fieldText`. A time the file refuses is shown as stored.
    static CallSheetTimeOutcome typed(const kestrin::StripBoardDayPtr& day, CallSheetTimeSlot slot,
                                      const QString& fieldText);
    // The picker wrote `fieldText` (a time in the short style, or empty for an erased time).
    static CallSheetTimeOutcome picked(const kestrin::StripBoardDayPtr& day, CallSheetTimeSlot slot,
                                       const QString& fieldText);

private:
    // Writes the time and gives `outcome` with what the write did.
    static CallSheetTimeOutcome writeTime(const kestrin::StripBoardDayPtr& day,
                                          CallSheetTimeSlot slot, const QString& time,
                                          CallSheetTimeOutcome outcome);
};

}  // namespace tarvo
