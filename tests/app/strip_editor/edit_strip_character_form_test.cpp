// The strip character editor's decisions on a real production file: the heading, the preparation
// time read from the two fields and shown again, the save of minutes and notes, and a save the
// database refuses, which leaves the stored row and the shared record as they were.

#include "app/strip_editor/edit_strip_character_form.h"

#include "edit_strip_character_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

class EditStripCharacterFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        strip = f.addStrip(QStringLiteral("12"));
        stripCharacter = test::addAnnaToStrip(f, strip->stripUUID(), 65, QStringLiteral("Wig"));
        ASSERT_TRUE(stripCharacter);
    }

    qint64 storedMinutes() { return test::storedPrepMinutes(f, stripCharacter->key()); }
    QString storedNotes() { return test::storedNotes(f, stripCharacter->key()); }

    test::StripsFixture f;
    kestrin::StripPtr strip;
    kestrin::StripCharacterPtr stripCharacter;
};

TEST_F(EditStripCharacterFormTest, HeadingAndFieldsShowTheCharacterAndItsPreparation) {
    EditStripCharacterForm form(f.production(), stripCharacter);
    EXPECT_EQ(form.heading(), "Edit Strip Character: 3 - ANNA");
    EXPECT_EQ(form.prepTimeFields(), (TimeFields{QStringLiteral("1"), QStringLiteral("05")}));
    EXPECT_EQ(form.notes(), "Wig");

    // A character that cannot be found gives an empty number and name.
    stripCharacter->setCharacterUUID(QStringLiteral("gone"));
    EXPECT_EQ(form.heading(), "Edit Strip Character:  - ");
    EXPECT_EQ(EditStripCharacterForm(f.production(), nullptr).heading(), "");
}

TEST_F(EditStripCharacterFormTest, TimeFieldsAreReadAsLeadingIntegersAndSplitAgain) {
    struct Case {
        const char* hours;
        const char* minutes;
        qint64 total;
        const char* shownHours;
        const char* shownMinutes;
    };
    const Case cases[] = {
        {"1", "75", 135, "2", "15"},     {"0", "90", 90, "1", "30"}, {"abc", "5", 5, "0", "05"},
        {"2h", "7 min", 127, "2", "07"}, {"", "", 0, "0", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + " / " + c.minutes);
        const QString hours = QString::fromLatin1(c.hours);
        const QString minutes = QString::fromLatin1(c.minutes);
        EXPECT_EQ(EditStripCharacterForm::prepMinutes(hours, minutes), c.total);
        EXPECT_EQ(
            EditStripCharacterForm::normalisedTime(hours, minutes),
            (TimeFields{QString::fromLatin1(c.shownHours), QString::fromLatin1(c.shownMinutes)}));
    }
}

TEST_F(EditStripCharacterFormTest, SaveWritesMinutesAndNotes) {
    EditStripCharacterForm form(f.production(), stripCharacter);
    ASSERT_TRUE(form.save(QStringLiteral("1"), QStringLiteral("75"), QStringLiteral("Wig, beard")));
    EXPECT_EQ(storedMinutes(), 135);
    EXPECT_EQ(storedNotes(), "Wig, beard");
    EXPECT_EQ(stripCharacter->prepMinutes(), 135);
}

TEST_F(EditStripCharacterFormTest, ARefusedSaveIsReportedAndChangesNothing) {
    f.file().execute(
        "CREATE TRIGGER refuseStripCharacter BEFORE UPDATE ON tblStripCharacter BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    EditStripCharacterForm form(f.production(), stripCharacter);
    EXPECT_FALSE(form.save(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("Beard")));
    EXPECT_EQ(storedMinutes(), 65);
    EXPECT_EQ(storedNotes(), "Wig");
    // The shared record, which the breakdown rows read, shows what is stored.
    EXPECT_EQ(stripCharacter->prepMinutes(), 65);
    EXPECT_EQ(stripCharacter->notes(), "Wig");
    EXPECT_FALSE(stripCharacter->isDirty());
}

}  // namespace
}  // namespace tarvo
