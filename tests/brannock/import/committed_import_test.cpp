// After an import committed on its own connection, the document's production takes the file in:
// its current user stays, the changed characters are announced once, and each board's schedule
// is announced to be read again.

#include "brannock/import/production_reload.h"
#include "import_test_file.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/participant.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tarvo::test {

TEST(CommittedImport, TheProductionIsReloadedAndTheCharactersAndBoardsAnnouncedOnce) {
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(parsedFinalDraft(radioStudioWithLockedPage())).outcome,
              brannock::ScriptImportResult::Outcome::Imported);
    const QString user = file.production().currentUser()->participantUUID();

    SignalRecorder announced(file.production().changes<kestrin::CastChanges>(),
                             &kestrin::CastChanges::charactersChanged);
    SignalRecorder schedules(file.production().changes<kestrin::StripBoardChanges>(),
                             &kestrin::StripBoardChanges::stripBoardScheduleChanged);
    brannock::takeInCommittedImport(file.production());

    EXPECT_EQ(announced.count(), 1);
    // The first import made the main board.
    kestrin::Statement board(file.production().database(),
                             "SELECT StripBoardUUID FROM tblStripBoard WHERE DeletedFlag = 0");
    ASSERT_EQ(board.step(), SQLITE_ROW);
    EXPECT_EQ(schedules.count(), 1);
    EXPECT_EQ(schedules.countOf(board.columnText(0)), 1);
    ASSERT_TRUE(file.production().currentUser());
    EXPECT_EQ(file.production().currentUser()->participantUUID(), user);
}

}  // namespace tarvo::test
