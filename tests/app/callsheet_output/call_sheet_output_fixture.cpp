/*
 * Each helper wraps its library calls in EXPECT_TRUE, so a step that fails marks the test as
 * failed but lets it run on.
 */
#include "call_sheet_output_fixture.h"

#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo::test {

QString CallSheetOutputFixture::addShootDay(qint64 phaseDayNumber, const QString& crewCall,
                                            const QString& shootCall) {
    return add<kestrin::StripBoardDay>([&](kestrin::StripBoardDay& day) {
        day.setStripBoardUUID(boardA);
        day.setPhaseDayNumber(phaseDayNumber);
        EXPECT_TRUE(day.setCrewCallTime(crewCall));
        EXPECT_TRUE(day.setShootCallTime(shootCall));
    });
}

void CallSheetOutputFixture::setSetting(const QString& key, const QString& value) {
    // A key the production was opened without is made first.
    EXPECT_TRUE(kestrin::verifySettingKeyExists(production(), key, value));
    // The value comes before the key here, the reverse of the call above; both are strings, so a
    // swap would still compile.
    EXPECT_TRUE(kestrin::setSettingValueForKey(production(), value, key));
}

}  // namespace tarvo::test
