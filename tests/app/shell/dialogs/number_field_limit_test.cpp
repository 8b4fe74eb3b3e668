// Number fields refuse a number of more digits than their counts hold: which texts pass, and a
// watched field of several sheets that takes the number its text starts with, left with 20
// digits, shows its number again and says why beside it, where it took 0 or the largest integer
// (and a count of scenes that large, or hours times 60, overflowed) without a word.

#include "app/shell/dialogs/number_field_limit.h"
#include "app/scenes/add_scenes_sheet.h"
#include "app/strip_editor/add_edit_extra_sheet.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "support/app/number_refusal.h"
#include "support/files/breakdown_test_file.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace tarvo::test {
namespace {

TEST(NumberFieldLimit, ANumberOfTheTextPastNineDigitsIsTooLarge) {
    const struct {
        const char* text;
        bool tooLarge;
    } cases[] = {
        {"999999999", false},
        {"-999999999", false},
        {"0000000000012", false},
        {"12 scenes", false},
        {"2 7/8", false},
        {"1:30", false},
        {"", false},
        {"abc", false},
        {"1000000000", true},
        {"-1000000000", true},
        {"99999999999999999999", true},
        {"3 99999999999/8", true},
        {"1.99999999999", true},
        {"12abc99999999999", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFieldLimit::tooLarge(QString::fromLatin1(c.text)), c.tooLarge) << c.text;
    }
}

TEST(NumberFieldLimit, AWatchedFieldOfEachSheetRefusesTwentyDigitsAndShowsItsNumberAgain) {
    LocaleGuard locale("en_US");
    BreakdownTestFile file;
    const auto strip = file.addStrip(QStringLiteral("1"));
    auto extra = std::make_shared<kestrin::StripExtra>();
    extra->setStripUUID(strip->stripUUID());
    struct Sheet {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<QLineEdit*(QWidget*)> field;
    };
    const Sheet sheets[] = {
        {"Add Scenes, number of scenes", [] { return std::make_unique<AddScenesSheet>(1); },
         [](QWidget* sheet) { return static_cast<AddScenesSheet*>(sheet)->tfNumberOfScenes(); }},
        {"Add Scenes, starting number", [] { return std::make_unique<AddScenesSheet>(1); },
         [](QWidget* sheet) {
             return static_cast<AddScenesSheet*>(sheet)->tfStartingSceneNumber();
         }},
        {"banner hours", [] { return std::make_unique<EditBannerViewController>(); },
         [](QWidget* sheet) {
             return static_cast<EditBannerViewController*>(sheet)->hoursField();
         }},
        {"strip extra prep hours",
         [&] {
             return std::make_unique<AddEditExtraSheet>(file.production(), AddEditExtraSheet::Add,
                                                        extra);
         },
         [](QWidget* sheet) { return static_cast<AddEditExtraSheet*>(sheet)->tfPrepHours(); }},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.name);
        const std::unique_ptr<QWidget> sheet = s.make();
        sheet->show();
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        QLineEdit* field = s.field(sheet.get());
        field->setText(QStringLiteral("4"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("99999999999999999999"));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), QStringLiteral("4"));
        EXPECT_TRUE(closeNumberRefusal());
        // A number within the limit is the field's as before.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_FALSE(closeNumberRefusal());
    }
}

}  // namespace
}  // namespace tarvo::test
