// Saving and announcing the records a crew call edit changed.

#include "kestrin/daily_schedule/crew_calls_stored.h"

#include "kestrin/daily_schedule/crew_call_changes.h"
#include "kestrin/daily_schedule/shooting_day_time.h"

namespace kestrin {

bool isCrewTimeText(const QString& time) {
    return time.isEmpty() || secondsOfTimeOfDay(time).has_value();
}

CrewCallEdit saveAndAnnounceCrewCalls(UnitOfWork& work, const std::vector<RecordPtr>& changed,
                                      const QString& dayUUID, const QStringList& calls,
                                      const QStringList& lines, const QStringList& departments) {
    if (changed.empty()) {
        // Ends the unit without writing, so listeners are not told of an edit that changed
        // nothing.
        work.rollback();
        return CrewCallEdit::Unchanged;
    }
    for (const RecordPtr& record : changed) {
        // Stops at the first failed save; the outcome is then read from commit(), whose false
        // becomes Failed.
        if (!work.save(record)) {
            break;
        }
    }
    // Queued before the commit, since the unit itself sends it once the commit has succeeded.
    work.emitAfterCommit(&CrewCallChanges::crewCallsStored, dayUUID, calls, lines, departments);
    return work.commit() ? CrewCallEdit::Stored : CrewCallEdit::Failed;
}

}  // namespace kestrin
