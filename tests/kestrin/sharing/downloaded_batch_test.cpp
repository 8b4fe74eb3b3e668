// The last downloaded batch stored on the production row of a real published file: kept when the
// write is, and put back in memory as it was when the file refuses it.

#include "kestrin/sharing/downloaded_batch.h"

#include "support/files/production_file.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(DownloadedBatchTest, TheBatchIsStoredOrLeftAsItWasInMemoryAndInTheFile) {
    tarvo::test::ProductionFile file;
    Production& production = file.production();
    production.setLastDataSharingBatchIDDownloaded(17);
    ASSERT_TRUE(production.setPublishedDate(QStringLiteral("01/09/2020")));
    ASSERT_TRUE(production.save());
    const auto stored = [&] {
        return file.queryInteger("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction");
    };
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblProduction BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            UnitOfWork unit(production);
            EXPECT_FALSE(storeLastDownloadedBatch(production, unit, 23) && unit.commit());
            unit.rollback();
            EXPECT_EQ(production.lastDataSharingBatchIDDownloaded(), 17);
            EXPECT_FALSE(production.isDirty());
            EXPECT_EQ(stored(), 17);
        });
    UnitOfWork unit(production);
    ASSERT_TRUE(storeLastDownloadedBatch(production, unit, 23) && unit.commit());
    EXPECT_EQ(production.lastDataSharingBatchIDDownloaded(), 23);
    EXPECT_EQ(stored(), 23);
}

}  // namespace
}  // namespace kestrin
