#include "kestrin/daily_schedule/scheduled_participant_repository.h"

namespace kestrin {

namespace {

const FinderText kOfParticipantOnDay(
    "SELECT ScheduledParticipantUUID FROM tblScheduledParticipant WHERE ParticipantUUID = ? AND "
    "StripBoardDayUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
    Production& production, RecordList<ScheduledParticipant>& list, const QString& participantUUID,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list,
                  Query(kOfParticipantOnDay, {participantUUID, stripBoardDayUUID}));
}

}  // namespace kestrin
