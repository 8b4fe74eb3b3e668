#include "kestrin/crew/participant_lookups.h"

namespace kestrin {

namespace {

const FinderText kParticipantsOfUser(
    "SELECT ParticipantUUID FROM tblParticipant WHERE lower(TarvoSystemUserUUID)=? AND "
    "IFNULL(DeletedFlag,0)=0");
const FinderText kUnitParticipantsOfParticipant(
    "SELECT up.UnitParticipantUUID FROM tblUnitParticipant up LEFT JOIN tblUnit u ON "
    "u.UnitUUID=up.UnitUUID WHERE up.ParticipantUUID=? AND IFNULL(up.DeletedFlag,0)=0 ORDER BY "
    "u.SortOrder, u.Title");
const FinderText kSharingParticipants(
    "SELECT ParticipantUUID FROM tblParticipant WHERE IFNULL(DataSharingStatus,0)<>0 AND "
    "IFNULL(FileCreatorFlag,0)=0 AND IFNULL(DeletedFlag,0)=0");
const FinderText kMasterParticipantOfUser(
    "SELECT MasterParticipantUUID FROM tblMasterParticipant WHERE lower(TarvoSystemUserUUID)=? AND "
    "IFNULL(DeletedFlag,0)=0",
    DatabaseKind::Master);

}  // namespace

void retainParticipantsForTarvoSystemUserUUID(Production& production, RecordList<Participant>& list,
                                              const QString& userUUID) {
    retainRecords(production, list, Query(kParticipantsOfUser, {userUUID.toLower()}));
}

void retainUnitParticipantsForParticipantUUID(Production& production,
                                              RecordList<UnitParticipant>& list,
                                              const QString& participantUUID) {
    retainRecords(production, list, Query(kUnitParticipantsOfParticipant, {participantUUID}));
}

void retainSharingParticipants(Production& production, RecordList<Participant>& list) {
    retainRecords(production, list, Query(kSharingParticipants));
}

MasterParticipantPtr masterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                             const QString& userUUID) {
    const RetainedRecords<MasterParticipant> masters(
        masterData, Query(kMasterParticipantOfUser, {userUUID.toLower()}));
    return masters.empty() ? nullptr : masters.front();
}

MasterParticipantPtr ensureMasterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                                   const QString& userUUID) {
    if (auto found = masterParticipantForTarvoSystemUserUUID(masterData, userUUID)) {
        return found;
    }
    auto participant = std::make_shared<MasterParticipant>();
    participant->setTarvoSystemUserUUID(userUUID.toLower());
    participant->setTarvoSystemUUID(userUUID.toLower());
    if (!participant->insertIntoDatabase(masterData, true)) {
        return nullptr;
    }
    return participant;
}

}  // namespace kestrin
