// What the call-sheet window says about a copy from the shoot day before: the choice sheet's
// title, instruction text and ticks, and the message of a copy that did not happen. The copy
// itself is kestrin's copyCallSheetFromDayBefore.

#pragma once

#include "kestrin/callsheet/call_sheet_copy_from_day_before.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

using kestrin::CallSheetCopyChoice;

// What the choice sheet opens with.
struct CallSheetCopyOffer {
    kestrin::StripBoardDayPtr sourceDay;  // null: nothing to copy from
    QString title;
    QString instructions;
    CallSheetCopyChoice ticks;
};

class CallSheetDayCopy {
public:
    // The instruction text and ticks for n target locations of which m the source day has.
    static void instructionsFor(qint64 targetLocations, qint64 matches, QString* instructions,
                                CallSheetCopyChoice* ticks);
    static CallSheetCopyOffer offer(kestrin::Production& production,
                                    const kestrin::StripBoardDay& target);
    // The message of a copy that did not happen (empty for one that did).
    static QString failureMessage(kestrin::CallSheetCopyResult result);
};

}  // namespace tarvo
