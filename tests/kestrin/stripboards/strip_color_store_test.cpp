// A pair's strip colour stored on a real production file: the pair's record inserted with the
// colour and the change announced once after commit; a write refused inside SQLite leaves no row,
// the colour in memory as the file holds it and nothing announced.

#include "kestrin/stripboards/strip_color_store.h"

#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_colors.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SignalRecorder;

bool stored(Production& production, StripColorPart part, const QColor& color) {
    UnitOfWork work(production);
    return storeStripColor(production, part, QStringLiteral("ie"), QStringLiteral("dn"), color,
                           work) &&
           work.commit();
}

TEST(StripColorStore, APairWithoutARecordGetsOneWithTheColour) {
    tarvo::test::StripsFixture f;
    SignalRecorder spy(f.production().changes<StripStyleChanges>(),
                       &StripStyleChanges::productionStripColorsChanged);
    ASSERT_TRUE(stored(f.production(), StripColorPart::Border, QColor(10, 20, 30)));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBorderColor WHERE IntExtUUID = 'ie' AND "
                      "DayNightUUID = 'dn' AND Red = 10 AND Green = 20 AND Blue = 30"),
              1);
    EXPECT_EQ(spy.count(), 1);
}

TEST(StripColorStore, ARefusedWriteChangesNothing) {
    tarvo::test::StripsFixture f;
    ASSERT_TRUE(stored(f.production(), StripColorPart::Background, QColor(10, 20, 30)));
    f.file().execute(
        "CREATE TRIGGER refuseColour BEFORE UPDATE ON tblStripStripColor "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    SignalRecorder spy(f.production().changes<StripStyleChanges>(),
                       &StripStyleChanges::productionStripColorsChanged);
    tarvo::test::LogCapture log;
    EXPECT_FALSE(stored(f.production(), StripColorPart::Background, QColor(200, 20, 30)));
    EXPECT_EQ(f.count("SELECT Red FROM tblStripStripColor"), 10);
    EXPECT_EQ(getStripStripColorForIntExtUUIDForDayNightUUID(f.production(), QStringLiteral("ie"),
                                                             QStringLiteral("dn"))
                  ->red(),
              10);
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace kestrin
