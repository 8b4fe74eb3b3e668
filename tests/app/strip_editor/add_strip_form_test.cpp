// The new-strip sheet's rules: the proposed title of a scene's next strip, times and eighths put
// into their fields, the "Applies To" choices and the order of the refusals.

#include "app/strip_editor/add_strip_form.h"

#include "kestrin/crew/current_user.h"
#include "kestrin/records/scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Calls the form's free functions directly, with no sheet or widget. The first test passes plain
// text and flags and needs no database. The second works on one production file step by step, so
// each expected title depends on the strips inserted and the owner flag set before it.
TEST(AddStripForm, TimesAndEighths) {
    // Hours and minutes are summed and split again, so surplus minutes carry over: 1 and 75 make
    // 135 minutes, shown as 2 and 15. The minutes are padded to two digits, the hours are not.
    EXPECT_EQ(timeFieldsForMinutes(minutesOfFields(QStringLiteral("1"), QStringLiteral("75"))),
              (TimeFields{QStringLiteral("2"), QStringLiteral("15")}));
    EXPECT_EQ(timeFieldsForMinutes(minutesOfFields(QStringLiteral("0"), QStringLiteral("5"))),
              (TimeFields{QStringLiteral("0"), QStringLiteral("05")}));
    EXPECT_EQ(timeFieldsForMinutes(minutesOfFields(QStringLiteral("0"), QStringLiteral("90"))),
              (TimeFields{QStringLiteral("1"), QStringLiteral("30")}));
    // Twelve eighths are one whole and four left over, and the fraction is not reduced to a half.
    // Text that is not a number counts as zero.
    EXPECT_EQ(eighthsFields(QStringLiteral("12")),
              (TimeFields{QStringLiteral("12"), QStringLiteral("1 4/8")}));
    EXPECT_EQ(eighthsFields(QStringLiteral("x")),
              (TimeFields{QStringLiteral("0"), QStringLiteral("0/8")}));
    // Each call meets one more condition than the last, which fixes the order of the checks; with
    // several missing, only the first is reported.
    EXPECT_EQ(checkNewStrip(QString(), false, false, false), AddStripRefusal::Title);
    EXPECT_EQ(checkNewStrip(QStringLiteral("12"), false, false, false), AddStripRefusal::StripType);
    EXPECT_EQ(checkNewStrip(QStringLiteral("12"), true, false, false), AddStripRefusal::AppliesTo);
    EXPECT_EQ(checkNewStrip(QStringLiteral("12"), true, true, false), AddStripRefusal::Phase);
    EXPECT_EQ(checkNewStrip(QStringLiteral("12"), true, true, true), AddStripRefusal::None);
}

TEST(AddStripForm, TitlesAndAppliesToOnARealFile) {
    test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    kestrin::Production& production = file.production();
    const auto user = kestrin::setCurrentUserForTarvoSystemUserUUID(
        production, QString::fromLatin1(test::ProductionFile::kOwnerUserUUID));
    ASSERT_TRUE(user);
    test::insertScriptRevision(file, QStringLiteral("rev"), QStringLiteral("ep"), 1);
    test::insertScene(
        file, test::SceneRow(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("12"), 1));
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(production, "s");
    EXPECT_EQ(proposedStripTitle(production, *scene, *user), QStringLiteral("12"));
    test::insertStripWithScenes(file, QStringLiteral("a"), {QStringLiteral("s")});
    test::insertStripWithScenes(file, QStringLiteral("b"), {QStringLiteral("s")});
    test::insertStripWithScenes(file, QStringLiteral("dept"), {QStringLiteral("s")});
    file.execute("UPDATE tblStrip SET DepartmentUUID = 'camera' WHERE StripUUID = 'dept'");
    // The strip with a department is not counted for the file owner. Strips a and b are, so the
    // next one is part 3, not 4.
    EXPECT_EQ(proposedStripTitle(production, *scene, *user), QStringLiteral("12 pt3"));
    user->setFileOwnerFlag(0);
    // Without the owner flag none of the three strips adds a part number.
    EXPECT_EQ(proposedStripTitle(production, *scene, *user), QStringLiteral("12"));
    EXPECT_FALSE(userMayApplyToEveryone(production, *user));
    user->setFileOwnerFlag(1);
    EXPECT_TRUE(userMayApplyToEveryone(production, *user));

    const QString group = kestrin::settingValueForKey(
        production, QString::fromLatin1(kestrin::TRDefaultDepartmentGroup));
    const auto choices = appliesToChoices(production, group, true);
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front()->departmentUUID(), QString());
    EXPECT_EQ(choices.front()->title(), QStringLiteral("Everyone"));
    // Everyone stands at index 0 outside the sort order, so the first pair compared is 1 and 2.
    for (size_t index = 2; index < choices.size(); ++index) {
        EXPECT_LE(choices[index - 1]->sortOrder(), choices[index]->sortOrder());
    }
    EXPECT_TRUE(appliesToChoices(production, QString(), false).empty());
}

}  // namespace
}  // namespace tarvo
