// After an import committed on its own connection, the document's production takes the file in:
// its current user stays, and the changed characters are announced once.

#include "brannock/import/production_reload.h"
#include "import_test_file.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/records/participant.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo::test {

TEST(CommittedImport, TheProductionIsReloadedAndTheCharactersAnnouncedOnce) {
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(parsedFinalDraft(radioStudioWithLockedPage())).outcome,
              brannock::ScriptImportResult::Outcome::Imported);
    const QString user = file.production().currentUser()->participantUUID();

    SignalRecorder announced(file.production().changes<kestrin::CastChanges>(),
                             &kestrin::CastChanges::charactersChanged);
    brannock::takeInCommittedImport(file.production());

    EXPECT_EQ(announced.count(), 1);
    ASSERT_TRUE(file.production().currentUser());
    EXPECT_EQ(file.production().currentUser()->participantUUID(), user);
}

}  // namespace tarvo::test
