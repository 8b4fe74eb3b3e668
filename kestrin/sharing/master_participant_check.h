// The check that follows a master-data synchronisation: the logged-in user has a master
// participant in the master preferences database, and the account UUIDs that master participants
// stand for are stored in lower case (a one-time repair of files written before).

#pragma once

#include <QString>

namespace kestrin {

class MasterData;

enum class MasterParticipantCheck {
    Present,     // the user's master participant was there
    LowerCased,  // it was there, and every master participant's TarvoSystemUUID is lower case now
    Inserted,    // none was there; one was made for the user
    Failed,      // nothing could be written
};

// Looks the user up; makes the master participant when there is none (the key in lower case in
// both account columns), or else, when `lowerCaseAccounts`, lower-cases TarvoSystemUUID of every
// master participant in one unit of work. The master database stays open and its records valid.
MasterParticipantCheck verifyUserIsInMasterDatabase(MasterData& masterData, const QString& userUUID,
                                                    bool lowerCaseAccounts);

}  // namespace kestrin
