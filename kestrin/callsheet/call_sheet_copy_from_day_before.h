// The copy of a call sheet from the shoot day before (same stripboard, accounting day one less):
// which parts the copy starts with, from how many of the day's locations the day before shares,
// and the copy itself, every ticked part in one unit of work.

#pragma once

#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

class Production;
class UnitOfWork;

// The parts of the call sheet the copy carries.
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

// How many of the day's locations the day before shares.
enum class CallSheetLocationShare { NotTheSame, Most, All };

struct CallSheetCopyAdvice {
    CallSheetLocationShare share = CallSheetLocationShare::NotTheSame;
    CallSheetCopyChoice ticks;
};

// The share and ticks for n target locations of which m the source day has.
CallSheetCopyAdvice callSheetCopyAdvice(qint64 targetLocations, qint64 matches);

// The day before the day, or null.
StripBoardDayPtr callSheetCopySourceDay(Production& production, const StripBoardDay& target);

// The advice for the day from the locations it shares with the day before (none without one).
CallSheetCopyAdvice callSheetCopyAdviceForDay(Production& production, const StripBoardDay& target,
                                              const StripBoardDay* source);

enum class CallSheetCopyResult { Copied, NoDayBefore, WriteFailed };

// Copies the ticked parts from the day before into the day `stripBoardDayUUID`. On a write that
// fails the unit is doomed; the caller's commit then keeps nothing and puts back the records
// this copy changed. Announces callSheetDayCopied with the day after commit.
CallSheetCopyResult copyCallSheetFromDayBefore(Production& production,
                                               const QString& stripBoardDayUUID,
                                               const CallSheetCopyChoice& choice, UnitOfWork& work);

}  // namespace kestrin
