// After an import committed on its own connection, the document's production takes the file in:
// its current user stays, and the changed characters are announced once.

#include "brannock/import/production_reload.h"
#include "import_test_file.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>

namespace tarvo::test {

TEST(CommittedImport, TheProductionIsReloadedAndTheCharactersAnnouncedOnce) {
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(parsedFinalDraft(radioStudioWithLockedPage())).outcome,
              brannock::ScriptImportResult::Outcome::Imported);
    const QString user = file.production().currentUser()->participantUUID();

    int announced = 0;
    auto& center = kestrin::NotificationCenter::defaultCenter();
    const auto token =
        center.addObserver(QString::fromLatin1(kestrin::TRCharactersChangedNotification), nullptr,
                           [&](const kestrin::Notification&) { ++announced; });
    brannock::takeInCommittedImport(file.production());
    center.removeObserver(token);

    EXPECT_EQ(announced, 1);
    ASSERT_TRUE(file.production().currentUser());
    EXPECT_EQ(file.production().currentUser()->participantUUID(), user);
}

}  // namespace tarvo::test
