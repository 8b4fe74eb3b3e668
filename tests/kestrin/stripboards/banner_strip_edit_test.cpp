// A banner strip's texts and duration written on a real production file: stored and announced
// once the unit commits, never before; a strip that is no banner is refused and left as it was.

#include "kestrin/stripboards/banner_strip_edit.h"

#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(BannerStripEditTest, TheBannerIsStoredAndAnnouncedOnlyOnceTheUnitCommits) {
    tarvo::test::StripsFixture f;
    const StripPtr banner = f.addStrip(QStringLiteral("Lunch"), kBannerStrip);
    // Created after the strip was added, so that the adding is not counted as a change.
    tarvo::test::SignalRecorder changed(f.production().changes<StripChanges>(),
                                        &StripChanges::stripChanged);
    UnitOfWork work(f.production());
    ASSERT_TRUE(editBannerStrip(
        f.production(), banner,
        BannerStripValues{QStringLiteral("Long Lunch"), QStringLiteral("At the harbour"), 90},
        work));
    // The edit has already returned success here; a listener told now could react to values that a
    // rollback would take back.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(work.commit());
    // Three values changed, yet the strip is announced once, not once per value.
    EXPECT_EQ(changed.countOf(banner->stripUUID()), 1);
    // All the new values stand in one condition, so a count of 1 proves that they were stored
    // together in the banner's row.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE StripUUID = ? AND Title = 'Long Lunch' "
                      "AND Description = 'At the harbour' AND DurationMinutes = 90",
                      {banner->stripUUID()}),
              1);
}

// The strip is added without a kind, and that default is not a banner.
TEST(BannerStripEditTest, AStripThatIsNoBannerIsRefusedAndLeftAsItWas) {
    tarvo::test::StripsFixture f;
    const StripPtr scene = f.addStrip(QStringLiteral("12"));
    tarvo::test::SignalRecorder changed(f.production().changes<StripChanges>(),
                                        &StripChanges::stripChanged);
    UnitOfWork work(f.production());
    EXPECT_FALSE(editBannerStrip(f.production(), scene,
                                 BannerStripValues{QStringLiteral("Lunch"), QString(), 30}, work));
    // A refused edit also spoils its unit: the commit fails, so a caller cannot store other work
    // from the same unit after ignoring the refusal.
    EXPECT_FALSE(work.commit());
    EXPECT_EQ(scene->title(), QStringLiteral("12"));
    EXPECT_EQ(changed.count(), 0);
    // The refused call asked for 30 minutes; 0 shows that none of it reached the file.
    EXPECT_EQ(
        f.count("SELECT DurationMinutes FROM tblStrip WHERE StripUUID = ?", {scene->stripUUID()}),
        0);
}

}  // namespace
}  // namespace kestrin
