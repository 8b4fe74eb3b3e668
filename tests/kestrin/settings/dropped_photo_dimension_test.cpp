// The one reading of the dropped-photo dimension of a production, which travels with shared
// productions: a number from 16 to 4096 as it stands, anything else as 512.

#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(DroppedPhotoDimension, OutsideSixteenToFourThousandNinetySixReadsAsFiveHundredTwelve) {
    tarvo::test::ProductionFile file;
    struct Case {
        const char* stored;
        int read;
    };
    const Case cases[] = {{"512", 512},     {"16", 16},  {"4096", 4096},     {"800", 800},
                          {" 1024 ", 1024}, {"15", 512}, {"4097", 512},      {"0", 512},
                          {"-40", 512},     {"", 512},   {"100000000", 512}, {"big", 512},
                          {"64px", 512}};
    const QString key = QString::fromLatin1(TRMaxDroppedPhotoDimension);
    for (const Case& c : cases) {
        ASSERT_TRUE(setSettingValueForKey(file.production(), QLatin1String(c.stored), key));
        EXPECT_EQ(maxDroppedPhotoDimension(file.production()), c.read) << c.stored;
    }
}

}  // namespace
}  // namespace kestrin
