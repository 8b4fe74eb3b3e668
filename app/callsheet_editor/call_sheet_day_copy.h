// The copy of a call sheet from the shoot day before (same stripboard, accounting day one less):
// which boxes the choice sheet starts with, from how many of the day's locations the day before
// shares, and the copy itself, one transaction for every ticked part.

#pragma once

#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

// The parts of the call sheet the copy carries, one per box of the choice sheet.
struct CallSheetCopyChoice {
    bool crewCallTimeSettings = false;
    bool departmentalAdditionalCrew = false;
    bool departmentalNotes = false;
    bool castTimes = false;
    bool extrasTimeGroupings = false;
    bool extrasNotes = false;
    bool specialEquipment = false;
    bool onSiteNotes = false;
    bool transportationNotes = false;
    bool attachments = false;
    bool headerInformation = false;
    bool footerNotes = false;
    bool footerNotesBack = false;
    bool headerNotesFront = false;
    bool headerNotesBack = false;

    // The twelve parts ticked when most locations are the same.
    static CallSheetCopyChoice mostLocationsShared();
};

// What the choice sheet opens with.
struct CallSheetCopyOffer {
    kestrin::StripBoardDayPtr sourceDay;  // null: nothing to copy from
    QString title;
    QString instructions;
    CallSheetCopyChoice ticks;
};

class CallSheetDayCopy {
public:
    // The day before `target`, or null.
    static kestrin::StripBoardDayPtr sourceDayFor(kestrin::Production& production,
                                                  const kestrin::StripBoardDay& target);
    // The instruction text and ticks for n target locations of which m the source day has.
    static void instructionsFor(qint64 targetLocations, qint64 matches, QString* instructions,
                                CallSheetCopyChoice* ticks);
    static CallSheetCopyOffer offer(kestrin::Production& production,
                                    const kestrin::StripBoardDay& target);

    // Copies the ticked parts from the day before into `target`, all or nothing. False with
    // `error` set when there is no day before or a write failed (nothing is changed then).
    static bool run(kestrin::Production& production, kestrin::StripBoardDay& target,
                    const CallSheetCopyChoice& choice, QString* error);
};

}  // namespace tarvo
