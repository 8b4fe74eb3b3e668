// Number fields refuse a number of more digits than their counts hold: which texts pass, and a
// watched field of several sheets that takes the number its text starts with, left with 20
// digits, shows its number again and says why beside it, where it took 0 or the largest integer
// (and a count of scenes that large, or hours times 60, overflowed) without a word.

#include "app/shell/dialogs/number_field_limit.h"
#include "app/scenes/add_scenes_sheet.h"
#include "app/strip_editor/add_edit_extra_sheet.h"
#include "app/strip_editor/edit_strip_character_view_controller.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "kestrin/records/strip_character.h"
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

TEST(NumberFieldLimit, ANumberTheFieldReadsPastNineDigitsIsTooLarge) {
    using Reading = NumberFieldLimit::Reading;
    const struct {
        const char* text;
        Reading reading;
        bool tooLarge;
    } cases[] = {
        {"999999999", Reading::LeadingNumber, false},
        {"-999999999", Reading::LeadingNumber, false},
        {"0000000000012", Reading::LeadingNumber, false},
        {"12 scenes", Reading::LeadingNumber, false},
        {"", Reading::LeadingNumber, false},
        {"abc", Reading::LeadingNumber, false},
        {"1000000000", Reading::LeadingNumber, true},
        {"-1000000000", Reading::LeadingNumber, true},
        {"  +99999999999999999999 scenes", Reading::LeadingNumber, true},
        // Text after the number the field reads is not read, nor a number after it.
        {"12abc99999999999", Reading::LeadingNumber, false},
        {"1.99999999999", Reading::LeadingNumber, false},
        {"abc 99999999999", Reading::LeadingNumber, false},
        // Pages and times read each of their numbers.
        {"2 7/8", Reading::EveryNumber, false},
        {"1:30:00", Reading::EveryNumber, false},
        {"3 99999999999/8", Reading::EveryNumber, true},
        {"1:99999999999", Reading::EveryNumber, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFieldLimit::tooLarge(QString::fromLatin1(c.text), c.reading), c.tooLarge)
            << c.text;
    }
}

TEST(NumberFieldLimit, AWatchedFieldOfEachSheetRefusesTwentyDigitsAndShowsItsNumberAgain) {
    LocaleGuard locale("en_US");
    BreakdownTestFile file;
    const auto strip = file.addStrip(QStringLiteral("1"));
    auto extra = std::make_shared<kestrin::StripExtra>();
    extra->setStripUUID(strip->stripUUID());
    auto character = std::make_shared<kestrin::StripCharacter>();
    character->setStripUUID(strip->stripUUID());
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
        {"strip character prep hours",
         [&] {
             return std::make_unique<EditStripCharacterViewController>(file.production(),
                                                                       character);
         },
         [](QWidget* sheet) {
             return static_cast<EditStripCharacterViewController*>(sheet)->tfPrepHours();
         }},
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
