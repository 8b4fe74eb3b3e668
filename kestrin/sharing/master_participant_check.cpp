/*
 * Makes sure the user has a master participant, inserting one when the lookup finds none, and
 * otherwise rewrites the account column in lower case if asked. One call never does both: an
 * insert returns before the rewrite, even when that was asked for.
 */
#include "kestrin/sharing/master_participant_check.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_lookups.h"

#include <sqlite3.h>

namespace kestrin {

namespace {

constexpr char kLowerCaseAccounts[] =
    "UPDATE tblMasterParticipant SET TarvoSystemUUID = LOWER(TarvoSystemUUID)";

}  // namespace

MasterParticipantCheck verifyUserIsInMasterDatabase(MasterData& masterData, const QString& userUUID,
                                                    bool lowerCaseAccounts) {
    const QString user = userUUID.toLower();
    if (!getMasterParticipantForTarvoSystemUserUUID(masterData, user)) {
        return ensureMasterParticipantForTarvoSystemUserUUID(masterData, user)
                   ? MasterParticipantCheck::Inserted
                   : MasterParticipantCheck::Failed;
    }
    if (!lowerCaseAccounts) {
        return MasterParticipantCheck::Present;
    }
    UnitOfWork work(masterData);
    work.check(executeStatement(masterData.database(), kLowerCaseAccounts) == SQLITE_DONE);
    // A failed update or commit returns here, before the cached records are dropped, so they go
    // only once the new case is stored.
    if (!work.commit()) {
        return MasterParticipantCheck::Failed;
    }
    // Records read before hold the old case; later reads load the rows again.
    masterData.removeAllObjects();
    return MasterParticipantCheck::LowerCased;
}

}  // namespace kestrin
