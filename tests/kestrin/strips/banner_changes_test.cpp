// The typed change events of banners on a real file: emitted once per distinct change after the
// unit commits, with the file already holding it, and never when the unit rolls back.

#include "kestrin/strips/banner_changes.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/banner.h"
#include "kestrin/strips/banner_writes.h"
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

}  // namespace
}  // namespace tarvo::test
