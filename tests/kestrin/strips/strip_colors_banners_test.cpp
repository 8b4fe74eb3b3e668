// Border and text colours of INT/EXT and DAY/NIGHT pairs, and banners with their master twins.

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/master_data.h"
#include "kestrin/records/master_strip_border_color.h"
#include "kestrin/strips/banner_repository.h"
#include "kestrin/strips/strip_colors.h"
#include "kestrin/strips/strip_repository.h"
#include "support/files/strips_fixture.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Border and text colours are separate record types, so the check is a template that needs only
// the four channel getters.
template <class R>
void expectColor(const R& color, qint64 red, qint64 green, qint64 blue, qint64 alpha) {
    EXPECT_EQ(color.red(), red);
    EXPECT_EQ(color.green(), green);
    EXPECT_EQ(color.blue(), blue);
    EXPECT_EQ(color.alpha(), alpha);
}

// The lookup gives a record even when the pair has no live row: an unsaved one with the default
// colour, told apart by its empty key.
TEST(StripColorsTest, APairWithoutALiveRowDrawsInTheNewRecordsColour) {
    StripsFixture f;
    Production& production = f.production();
    const QString intExt = QStringLiteral("int");
    const QString dayNight = QStringLiteral("day");
    const auto none = getStripBorderColorForIntExtUUIDForDayNightUUID(production, intExt, dayNight);
    EXPECT_TRUE(none->key().isEmpty());
    expectColor(*none, 193, 193, 193, 255);
    expectColor(*getStripTextColorForIntExtUUIDForDayNightUUID(production, intExt, dayNight), 0, 0,
                0, 255);

    // The default record can be filled in and inserted as the pair's own row. The next lookup then
    // finds it by its INT/EXT and DAY/NIGHT values.
    none->setIntExtUUID(intExt);
    none->setDayNightUUID(dayNight);
    none->setRed(10);
    ASSERT_TRUE(none->insertIntoDatabase(production, true));
    const auto stored =
        getStripBorderColorForIntExtUUIDForDayNightUUID(production, intExt, dayNight);
    EXPECT_EQ(stored->key(), none->key());
    EXPECT_EQ(stored->red(), 10);
    // A soft-deleted row no longer counts for the pair, so the lookup falls back to an unsaved
    // default with an empty key.
    ASSERT_TRUE(stored->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_TRUE(getStripBorderColorForIntExtUUIDForDayNightUUID(production, intExt, dayNight)
                    ->key()
                    .isEmpty());

    // A master colour copied into the production keeps its key and pair.
    MasterStripBorderColor master;
    master.setKey(QStringLiteral("master-1"));
    master.setMasterIntExtUUID(intExt);
    master.setMasterDayNightUUID(dayNight);
    master.setBlue(77);
    auto copy = newStripBorderColor();
    copyFromMasterStripBorderColor(*copy, master);
    EXPECT_EQ(copy->key(), QStringLiteral("master-1"));
    EXPECT_EQ(copy->intExtUUID(), intExt);
    EXPECT_EQ(copy->blue(), 77);
}

// The two copies are not mirror images. Master to production brings the sort order and leaves the
// record clean; production to master marks its fields dirty and leaves the sort order and the user
// behind.
TEST(BannersTest, DefaultsAndTheCopiesBetweenProductionAndMaster) {
    const BannerPtr banner = newBanner();
    EXPECT_EQ(banner->stripColorRed(), 255);
    EXPECT_EQ(banner->stripColorAlpha(), 255);
    EXPECT_EQ(banner->borderColorRed(), 0);
    EXPECT_EQ(banner->borderColorAlpha(), 255);
    EXPECT_EQ(banner->textColorAlpha(), 255);
    // Default values are not changes, so a new banner has nothing to write.
    EXPECT_FALSE(banner->isDirty());

    MasterBanner master;
    master.setKey(QStringLiteral("banner-1"));
    master.setTitle(QStringLiteral("COMPANY MOVE"));
    master.setStripColorGreen(120);
    master.setSortOrder(4);
    master.setTarvoSystemUserUUID(QStringLiteral("user-1"));
    // The master has no production, so the owner set here has to survive the copy.
    banner->setProductionUUID(QStringLiteral("production-1"));
    copyFromMasterBanner(*banner, master);
    EXPECT_EQ(banner->key(), QStringLiteral("banner-1"));
    EXPECT_EQ(banner->title(), QStringLiteral("COMPANY MOVE"));
    EXPECT_EQ(banner->stripColorGreen(), 120);
    EXPECT_EQ(banner->sortOrder(), 4);
    EXPECT_EQ(banner->productionUUID(), QStringLiteral("production-1"));
    // The copy marks nothing dirty: only the owner set before it is left to write.
    EXPECT_TRUE(banner->productionUUIDIsDirty());
    EXPECT_FALSE(banner->titleIsDirty());
    EXPECT_FALSE(banner->stripColorGreenIsDirty());
    // With the owner's flag cleared, a second copy has to leave the whole record clean.
    banner->clearDirtyFlags();
    copyFromMasterBanner(*banner, master);
    EXPECT_FALSE(banner->isDirty());

    MasterBanner back;
    copyFromBanner(back, *banner);
    EXPECT_EQ(back.key(), QStringLiteral("banner-1"));
    EXPECT_EQ(back.title(), QStringLiteral("COMPANY MOVE"));
    // The banner holds 4 here, but the copy back does not carry it, so the new master keeps its
    // default of 0.
    EXPECT_EQ(back.sortOrder(), 0);
    EXPECT_TRUE(back.tarvoSystemUserUUID().isEmpty());
    EXPECT_TRUE(back.titleIsDirty());
}

// The strips outlive their banner: their link is blanked and each change is logged, while the
// banner itself is soft deleted without a group.
TEST(BannersTest, DeletingABannerUnlinksItsStripsAndLogsIt) {
    StripsFixture f;
    Production& production = f.production();
    const BannerPtr banner = newBanner();
    banner->setTitle(QStringLiteral("LUNCH"));
    ASSERT_TRUE(banner->insertIntoDatabase(production, true));
    for (int i = 0; i < 3; ++i) {
        // All three strips carry the title LUNCH because the title is the only way to find them
        // once BannerUUID is blank.
        const StripPtr strip = f.addStrip(QStringLiteral("LUNCH"), kBannerStrip);
        strip->setBannerUUID(banner->key());
        ASSERT_TRUE(strip->save());
    }
    // Publishing comes after the strips are linked, so the three "U" rows counted below are the
    // unlinking alone.
    f.publish();

    ASSERT_TRUE(deleteBannerWithUUID(production, banner->key()));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE BannerUUID = '' AND Title = 'LUNCH'"),
              3);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'U' AND "
                      "ColumnName = 'BannerUUID'"),
              3);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "TableName = 'tblBanner' AND DeleteGroupUUID = ''"),
              1);
    EXPECT_FALSE(recordForUUID<Banner>(production, banner->key()));
}

// Banner a is live at 3 and banner b is deleted at 7; the answer is 7, so a number held by a
// deleted banner still counts.
TEST(BannersTest, TheMasterListsLargestSortOrderCountsDeletedBanners) {
    TestDatabase file;
    file.createTables({&tables::tblMasterBanner});
    MasterData master;
    master.setDatabase(file.handle());
    // An empty table gives 0.
    EXPECT_EQ(maxMasterBannerSortOrder(master), 0);
    file.execute(
        QStringLiteral("INSERT INTO tblMasterBanner (MasterBannerUUID, SortOrder, "
                       "DeletedFlag) VALUES ('a', 3, 0), ('b', 7, 1)"));
    EXPECT_EQ(maxMasterBannerSortOrder(master), 7);
    // SQLite refuses to close a connection that still has prepared statements, so they are
    // finalized while the handle is valid. Only then is the borrowed handle let go.
    master.finalizeAllStatements();
    master.setDatabase(nullptr);
}

}  // namespace
}  // namespace tarvo::test
