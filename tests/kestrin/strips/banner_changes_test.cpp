// The typed change events of banners on a real file: emitted once per distinct change after the
// unit commits, with the file already holding it, and never when the unit rolls back.

#include "kestrin/strips/banner_changes.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/master_banner.h"
#include "kestrin/strips/banner_writes.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(BannerChangesTest, ARetitledBannerIsAnnouncedOnceAfterCommitAndNeverOnRollback) {
    StripsFixture f;
    Production& production = f.production();
    auto banner = std::make_shared<Banner>();
    banner->setTitle(QStringLiteral("Lunch"));
    ASSERT_TRUE(banner->insertIntoDatabase(production, true));
    // A title of "refused" fails inside SQLite, like a full disk would.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblBanner "
        "WHEN NEW.Title = 'refused' BEGIN SELECT RAISE(ABORT, 'no'); END");
    QStringList heard;
    QString titleWhenHeard;
    QObject context;
    QObject::connect(&production.changes<BannerChanges>(), &BannerChanges::bannerTitleChanged,
                     &context, [&](const QString& bannerUUID) {
                         heard.append(bannerUUID);
                         titleWhenHeard = f.file().queryText(
                             "SELECT Title FROM tblBanner WHERE BannerUUID = ?", {bannerUUID});
                     });
    {
        UnitOfWork work(production);
        ASSERT_TRUE(renameBanner(work, banner, QStringLiteral("Wrap")));
        ASSERT_TRUE(renameBanner(work, banner, QStringLiteral("Wrap party")));
        EXPECT_TRUE(heard.isEmpty());
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(heard, QStringList{banner->bannerUUID()});
    EXPECT_EQ(titleWhenHeard, QStringLiteral("Wrap party"));

    heard.clear();
    {
        UnitOfWork work(production);
        ASSERT_TRUE(renameBanner(work, banner, QStringLiteral("Dinner")));
        work.rollback();
    }
    {
        // Given up by going away uncommitted.
        UnitOfWork work(production);
        ASSERT_TRUE(renameBanner(work, banner, QStringLiteral("Dinner")));
    }
    {
        // A write that failed dooms the unit: the change announced before it is not heard.
        UnitOfWork work(production);
        ASSERT_TRUE(renameBanner(work, banner, QStringLiteral("Dinner")));
        EXPECT_FALSE(renameBanner(work, banner, QStringLiteral("refused")));
        EXPECT_FALSE(work.commit());
    }
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(banner->title(), QStringLiteral("Wrap party"));
}

// A colour picked for a production banner goes into its saved twin of the master file as well
// (the same four components, the other colours of each left), announced under the banner's key;
// a banner without a twin changes alone, and a production write refused leaves the twin as it was.
TEST(BannerChangesTest, APickedBannerColourReachesItsSavedTwinAndIsAnnounced) {
    StripsFixture f;
    MasterFile master;
    Production& production = f.production();
    const auto addBanner = [&](const char* title) {
        auto banner = std::make_shared<Banner>();
        banner->setTitle(QString::fromLatin1(title));
        EXPECT_TRUE(banner->insertIntoDatabase(production, true));
        return banner;
    };
    const BannerPtr twinned = addBanner("Lunch");
    const BannerPtr alone = addBanner("Wrap");
    ASSERT_TRUE(addSavedCopyOfBanner(master.masterData(), *twinned));
    QStringList heard;
    QObject context;
    QObject::connect(&production.changes<BannerChanges>(),
                     &BannerChanges::bannerOrNonSceneStripColorChanged, &context,
                     [&](const QString& key) { heard.append(key); });
    const auto border = [](auto& file, const char* table, const char* keyColumn,
                           const QString& key) {
        return file.queryText((QByteArray("SELECT BorderColorRed || ',' || BorderColorGreen || ',' "
                                          "|| BorderColorBlue || ',' || BorderColorAlpha || '/' || "
                                          "StripColorRed FROM ") +
                               table + " WHERE " + keyColumn + " = ?")
                                  .constData(),
                              {key});
    };

    ASSERT_TRUE(pickBannerColor(production, &master.masterData(), twinned, ColorPart::Border,
                                {127, 63, 255, 255}));
    EXPECT_EQ(border(f.file(), "tblBanner", "BannerUUID", twinned->bannerUUID()),
              "127,63,255,255/0");
    EXPECT_EQ(border(master, "tblMasterBanner", "MasterBannerUUID", twinned->bannerUUID()),
              "127,63,255,255/0");
    EXPECT_EQ(heard, QStringList{twinned->bannerUUID()});

    ASSERT_TRUE(
        pickBannerColor(production, &master.masterData(), alone, ColorPart::Strip, {1, 2, 3, 4}));
    EXPECT_EQ(f.file().queryInteger("SELECT StripColorRed FROM tblBanner WHERE BannerUUID = ?",
                                    {alone->bannerUUID()}),
              1);
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterBanner"), 1);

    f.file().execute("PRAGMA query_only = ON");
    EXPECT_FALSE(pickBannerColor(production, &master.masterData(), twinned, ColorPart::Border,
                                 {9, 9, 9, 9}));
    f.file().execute("PRAGMA query_only = OFF");
    EXPECT_EQ(border(master, "tblMasterBanner", "MasterBannerUUID", twinned->bannerUUID()),
              "127,63,255,255/0");
    EXPECT_EQ(twinned->borderColorRed(), 127);
    EXPECT_EQ(heard.size(), 2);

    // A saved banner of the master file alone.
    const auto saved = getRecordForUUID<MasterBanner>(master.masterData(), twinned->bannerUUID());
    ASSERT_TRUE(saved);
    ASSERT_TRUE(pickMasterBannerColor(master.masterData(), saved, ColorPart::Text, {5, 6, 7, 8}));
    EXPECT_EQ(
        master.queryInteger("SELECT TextColorRed FROM tblMasterBanner WHERE MasterBannerUUID = ?",
                            {saved->masterBannerUUID()}),
        5);
}

}  // namespace
}  // namespace tarvo::test
