// The reload after an import. Dropping the caches clears the current user too, so it is put back.

#include "brannock/import/production_reload.h"

#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/schema/production_setup.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/strips/strip_changes.h"

namespace brannock {

void reloadProductionFromFile(kestrin::Production& production) {
    const std::shared_ptr<kestrin::Participant> user = production.currentUser();
    const kestrin::RecordList<kestrin::UnitParticipantRole> roles = production.currentUserRoles();
    production.removeAllObjects();
    if (user) {
        // Back in the cache as the one object of its key, holding the current user's use.
        user->setUserCount(0);
        kestrin::addInsertedRecord(production, user);
    }
    production.setCurrentUser(user);
    production.setCurrentUserRoles(roles);
    kestrin::keepProductionLists(production);
}

void takeInCommittedImport(kestrin::Production& production) {
    reloadProductionFromFile(production);
    Q_EMIT production.changes<kestrin::CastChanges>().charactersChanged();
    // The import rewrote strips' eighths, headings and cast, and the first one made the main
    // board: an open board, its day totals and the boneyards would go on showing the strips they
    // read before it, so each reads what the file holds now.
    kestrin::RetainedRecords<kestrin::StripBoard> boards(production);
    kestrin::retainRecordsAll(production, boards.list());
    auto& boardChanges = production.changes<kestrin::StripBoardChanges>();
    for (const auto& board : boards) {
        Q_EMIT boardChanges.stripBoardScheduleChanged(board->stripBoardUUID());
    }
    Q_EMIT boardChanges.stripBoardsChanged(QString());
    auto& stripChanges = production.changes<kestrin::StripChanges>();
    Q_EMIT stripChanges.stripAddedForScene(QString());
    // An open strip editor and a call sheet's strips hold the strips they read before.
    Q_EMIT stripChanges.stripsReadAgain();
}

}  // namespace brannock
