/*
 * Writes single columns of a shoot day through writeRecordChange and works out the call times a
 * day is missing. The text and integer setters test the column inside the change callback, so a
 * refused column fails the write the same way a refused value does. The call-time setter maps its
 * slot to a column, stores through the text setter and then queues a notification on the caller's
 * unit. The defaults function takes another route: it settles all three times first and writes
 * them together, only when at least one differs from what the day holds.
 */
#include "kestrin/callsheet/call_sheet_day_edits.h"

#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/core/record_change.h"
#include "kestrin/platform/logging.h"

#include <algorithm>
#include <initializer_list>

namespace kestrin {

namespace {

// The columns the call-sheet window writes.
constexpr int kEditedColumns[] = {
    StripBoardDay::kCrewCallTime,
    StripBoardDay::kShootCallTime,
    StripBoardDay::kRehearsalTime,
    StripBoardDay::kNextDayCrewCallTime,
    StripBoardDay::kWeatherNotes,
    StripBoardDay::kTemperatureHigh,
    StripBoardDay::kTemperatureLow,
    StripBoardDay::kSunrise,
    StripBoardDay::kSunset,
    StripBoardDay::kCallSheetHeaderNote,
    StripBoardDay::kNumberOfScenesShot,
    StripBoardDay::kEighthsShot,
    StripBoardDay::kScenesShotList,
    StripBoardDay::kPartialScenesShotList,
    StripBoardDay::kScheduledButNotShotList,
    StripBoardDay::kNotScheduledButShotList,
    StripBoardDay::kAdditionalSetupsList,
    StripBoardDay::kTotalSetups,
    StripBoardDay::kSetupsMinutes,
    StripBoardDay::kSoundRollsCount,
    StripBoardDay::kSoundRollsList,
    StripBoardDay::kCameraRollsCount,
    StripBoardDay::kCameraRollsList,
    StripBoardDay::kOnScheduleDays,
    StripBoardDay::kProjectedFinishDate,
    StripBoardDay::kNumberOfRetakesShot,
    StripBoardDay::kRetakesEighthsShot,
    StripBoardDay::kSecondTimeColumn,
    StripBoardDay::kSecondTimeColumnTitle,
};

// Gate for both column setters. A column the window starts to edit must be added to kEditedColumns
// as well, or its writes answer false and leave only this warning.
bool edited(int column) {
    if (std::find(std::begin(kEditedColumns), std::end(kEditedColumns), column) !=
        std::end(kEditedColumns)) {
        return true;
    }
    qCWarning(lcKestrin) << "A call sheet does not edit column" << column << "of a shoot day";
    return false;
}

// The return after the switch is reached only by a value outside the four enumerators. With no
// default label, a compiler can still warn when a new enumerator has no case.
int columnOf(CallSheetCallTime slot) {
    switch (slot) {
        case CallSheetCallTime::CrewCall:
            return StripBoardDay::kCrewCallTime;
        case CallSheetCallTime::ShootingCall:
            return StripBoardDay::kShootCallTime;
        case CallSheetCallTime::Rehearsal:
            return StripBoardDay::kRehearsalTime;
        case CallSheetCallTime::NextDayCall:
            return StripBoardDay::kNextDayCrewCallTime;
    }
    return StripBoardDay::kCrewCallTime;
}

const QString kDefaultCall = QStringLiteral("08:00:00");

// Argument order is the priority. Given an empty text, "07:00:00" and "08:00:00", it answers
// "07:00:00"; when all are empty it answers an empty string.
QString firstSet(std::initializer_list<QString> values) {
    for (const QString& value : values) {
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

}  // namespace

bool setCallSheetDayText(UnitOfWork& work, const StripBoardDayPtr& day, int column,
                         const QString& value) {
    return writeRecordChange(work, day, [&](StripBoardDay& record) {
        // The && keeps setTextAt from running on a refused column.
        return edited(column) && record.setTextAt(column, value);
    });
}

bool setCallSheetDayInteger(UnitOfWork& work, const StripBoardDayPtr& day, int column,
                            qint64 value) {
    return writeRecordChange(work, day, [&](StripBoardDay& record) {
        return edited(column) && record.setIntegerAt(column, value);
    });
}

bool setCallSheetCallTime(UnitOfWork& work, const StripBoardDayPtr& day, CallSheetCallTime slot,
                          const QString& stored) {
    // Compared before the write, because afterwards the day already holds the new text and would
    // never look changed.
    const bool changed = day && day->textAt(columnOf(slot)) != stored;
    if (!setCallSheetDayText(work, day, columnOf(slot), stored)) {
        return false;
    }
    // The rehearsal branch does not look at `changed`: storing "07:00:00" over "07:00:00" queues a
    // signal here, while the same store to the crew call queues none.
    if (slot == CallSheetCallTime::Rehearsal) {
        work.emitAfterCommit(&CallSheetChanges::stripBoardDayRehearsalTimeChanged,
                             day->stripBoardDayUUID());
    } else if (slot != CallSheetCallTime::NextDayCall && changed) {
        work.emitAfterCommit(&CallSheetChanges::stripBoardDayCallTimesChanged,
                             day->stripBoardDayUUID());
    }
    return true;
}

bool applyCallSheetCallTimeDefaults(DatabaseObject& owner, const StripBoardDayPtr& day,
                                    const StripBoardDay* previous) {
    if (!day) {
        return false;
    }
    QString crewCall = day->crewCallTime();
    QString shootCall = day->shootCallTime();
    QString rehearsal = day->rehearsalTime();
    // Only empty times are filled, so a time already entered on the day stays as it is.
    if (crewCall.isEmpty()) {
        crewCall = previous ? firstSet({previous->nextDayCrewCallTime(), previous->crewCallTime(),
                                        kDefaultCall})
                            : kDefaultCall;
    }
    // Must follow the crew block, since crewCall is the last fallback here and has to be filled by
    // then. With a crew call of 06:30:00 and a previous day that has neither a next-day nor a
    // shooting call, shooting becomes 06:30:00.
    if (shootCall.isEmpty()) {
        shootCall =
            previous
                ? firstSet({previous->nextDayCrewCallTime(), previous->shootCallTime(), crewCall})
                : kDefaultCall;
    }
    // Rehearsal has no fixed default: it stays empty on a first day, or when the previous day had
    // none.
    if (rehearsal.isEmpty() && previous) {
        rehearsal = previous->rehearsalTime();
    }
    // Also ends here when only the rehearsal is missing and the previous day has none to give, so
    // no unit is opened for an unchanged day.
    if (crewCall == day->crewCallTime() && shootCall == day->shootCallTime() &&
        rehearsal == day->rehearsalTime()) {
        return false;
    }
    return writeRecordChangeAlone(owner, day, [&](StripBoardDay& record) {
        return record.setCrewCallTime(crewCall) && record.setShootCallTime(shootCall) &&
               record.setRehearsalTime(rehearsal);
    });
}

}  // namespace kestrin
