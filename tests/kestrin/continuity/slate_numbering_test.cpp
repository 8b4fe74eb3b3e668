// The slate numbering on a real file with the continuity tables: the steps of each method, the
// production's method setting, and the search for a text no live shot of the episode uses.

#include "kestrin/continuity/slate_numbering.h"
#include "kestrin/continuity/slate_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using SlateStepFunction = QString (*)(const QString&);

// The first tests are tables of given and expected texts run through one parameterised test, with
// the step function carried in each row, so three functions share one body. The later ones call
// nextSlateForSlate on a real file, which picks a step by the production's setting and repeats it
// while a live shot of the episode uses the result. The remaining tests cover the lookups around
// it: whether a slate exists and what the highest number is. The last one runs the same calls on a
// file where the tables were not created.
struct SlateStep {
    SlateStepFunction step;
    const char* given;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SlateStep. Without it a failing case would be shown as raw bytes.
void PrintTo(const SlateStep& step, std::ostream* out) {
    *out << '"' << step.given << "\" -> \"" << step.expected << '"';
}

class SlateSteps : public testing::TestWithParam<SlateStep> {};

TEST_P(SlateSteps, GiveTheNextSlate) {
    EXPECT_EQ(GetParam().step(QString::fromUtf8(GetParam().given)),
              QString::fromUtf8(GetParam().expected));
}

// Method 1 steps the letters like an odometer.
constexpr SlateStepFunction kLetters = &nextSlateMethod1;
// A trailing digit gets an "A", and a trailing letter moves on, leaving out I, O and S: "12H"
// gives "12J". Z wraps to A and carries left, so "12AZ" gives "12BA"; when each letter is Z the
// run grows, "12ZZ" to "12AAA". Text without a digit starts over at "1". Lower case "a" steps to
// capital "B", but "z" comes back unchanged, which the search for a free slate has to cope with.
INSTANTIATE_TEST_SUITE_P(
    Letters, SlateSteps,
    testing::Values(SlateStep{kLetters, "", "1"}, SlateStep{kLetters, "AB", "1"},
                    SlateStep{kLetters, "12", "12A"}, SlateStep{kLetters, "12H", "12J"},
                    SlateStep{kLetters, "12N", "12P"}, SlateStep{kLetters, "12R", "12T"},
                    SlateStep{kLetters, "12Z", "12AA"}, SlateStep{kLetters, "12AZ", "12BA"},
                    SlateStep{kLetters, "12ZZ", "12AAA"}, SlateStep{kLetters, "12BZZ", "12CAA"},
                    SlateStep{kLetters, "12a", "12B"}, SlateStep{kLetters, "12I", "12J"},
                    SlateStep{kLetters, "12O", "12P"}, SlateStep{kLetters, "12S", "12T"},
                    SlateStep{kLetters, "A12", "A12A"}, SlateStep{kLetters, "A12C", "A12D"},
                    SlateStep{kLetters, "12-3", "12-3A"}, SlateStep{kLetters, "12A3", "12A3A"},
                    SlateStep{kLetters, "12z", "12z"}));

// Method 2 counts after the slash.
constexpr SlateStepFunction kCount = &nextSlateMethod2;
// Only the number after the slash moves, and letters behind it are dropped: "12/3B" gives "12/4".
// An empty count becomes 1. Text without a slash does not keep its number but starts at "1/1". The
// last case steps past the 32-bit maximum, so the count needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Count, SlateSteps,
    testing::Values(SlateStep{kCount, "12/3", "12/4"}, SlateStep{kCount, "12/9", "12/10"},
                    SlateStep{kCount, "12A/3", "12A/4"}, SlateStep{kCount, "12/", "12/1"},
                    SlateStep{kCount, "12/3B", "12/4"}, SlateStep{kCount, "5", "1/1"},
                    SlateStep{kCount, "12", "1/1"}, SlateStep{kCount, "ABC", "1/1"},
                    SlateStep{kCount, "", "1/1"},
                    SlateStep{kCount, "12/2147483647", "12/2147483648"}));

// Without the setting the form of the text chooses.
constexpr SlateStepFunction kByForm = &nextSlate;
// This is not a plain choice between the two steps above. "12A/3" loses its letter and gives
// "12/4" where method 2 keeps "12A/4", and text without a digit gives an empty slate where method
// 1 gives "1".
INSTANTIATE_TEST_SUITE_P(ByForm, SlateSteps,
                         testing::Values(SlateStep{kByForm, "", ""}, SlateStep{kByForm, "AB", ""},
                                         SlateStep{kByForm, "12A/3", "12/4"},
                                         SlateStep{kByForm, "12A", "12B"},
                                         SlateStep{kByForm, "12", "12A"}));

TEST(PossibleSlates, AreTheCapitalsWithoutIOQAndS) {
    const QStringList letters = possibleSlates();
    // 26 capitals less the four left out make 22. The size is asserted first because first() and
    // last() need a list that is not empty.
    ASSERT_EQ(letters.size(), 22);
    EXPECT_EQ(letters.first(), QStringLiteral("A"));
    EXPECT_EQ(letters.last(), QStringLiteral("Z"));
    for (const char* left : {"I", "O", "Q", "S"}) {
        EXPECT_FALSE(letters.contains(QString::fromLatin1(left))) << left;
    }
}

class SlateNumberingFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // A new ProductionFile does not have these tables yet; the test without tables at the end
        // relies on that.
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    }

    // The episode comes before the type here, but the column list has the type first, so the bound
    // values are in a different order from the parameters. Every shot lies on day-1, which the
    // strip board day test depends on.
    void addShot(const char* key, const char* slate, const char* episode,
                 const char* type = "Regular", int deleted = 0) {
        file.execute(
            "INSERT INTO tblShot (ShotUUID, StripBoardDayUUID, Slates, ShotType, EpisodeUUID, "
            "DeletedFlag) VALUES (?, 'day-1', ?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(slate), QString::fromLatin1(type),
             QString::fromLatin1(episode), QString::number(deleted)});
    }

    // The key is ensured first and then given its value. The two calls take key and value in
    // opposite order. A failed ASSERT leaves only this helper, not the calling test.
    void setMethod(const char* value) {
        ASSERT_TRUE(verifySettingKeyExists(production(),
                                           QString::fromLatin1(OSKELARSlateNumberingMethod),
                                           QString::fromLatin1(value)));
        ASSERT_TRUE(setSettingValueForKey(production(), QString::fromLatin1(value),
                                          QString::fromLatin1(OSKELARSlateNumberingMethod)));
    }

    // The search always runs for episode-1, so shots of other episodes in a test serve as rows
    // that must not block a slate.
    QString next(const char* slate) {
        return nextSlateForSlate(production(), QString::fromLatin1(slate),
                                 QStringLiteral("episode-1"));
    }

    Production& production() { return file.production(); }

    tarvo::test::ProductionFile file;
};

// From "12A" the steps reach "12B" and "12C", both taken, and stop at "12D", which only episode-2
// uses. From "12D" the next is "12E", free because its shot is deleted.
TEST_F(SlateNumberingFile, SkipsTextsLiveShotsOfTheEpisodeUse) {
    addShot("shot-1", "12B", "episode-1");
    addShot("shot-2", "12C", "episode-1");
    addShot("shot-3", "12D", "episode-2");
    addShot("shot-4", "12E", "episode-1", "Regular", 1);
    EXPECT_EQ(next("12A"), QStringLiteral("12D"));
    EXPECT_EQ(next("12C"), QStringLiteral("12D"));
    EXPECT_EQ(next("12D"), QStringLiteral("12E"));
}

// "12z" is in use and steps to itself, so repeating the step would never reach a free text. The
// search must notice this and answer an empty string, without logging.
TEST_F(SlateNumberingFile, AStepThatGivesBackItsTextEndsWithNoProposal) {
    addShot("shot-1", "12z", "episode-1");
    tarvo::test::LogCapture log;
    EXPECT_EQ(next("12z"), QString());
    EXPECT_TRUE(log.lines().isEmpty());
}

struct MethodCase {
    const char* setting;
    const char* slate;
    const char* expected;
};

void PrintTo(const MethodCase& method, std::ostream* out) {
    *out << "method \"" << method.setting << "\" after \"" << method.slate << '"';
}

class SlateNumberingMethod : public SlateNumberingFile,
                             public testing::WithParamInterface<MethodCase> {};

// The two shots occupy "1/1" and "14" so that some cases have to step twice: with method 3, "13"
// gives 14, which is taken, and then "15".
TEST_P(SlateNumberingMethod, StepsByTheProductionsSetting) {
    addShot("shot-1", "1/1", "episode-1");
    addShot("shot-2", "14", "episode-1");
    // An empty setting is not written at all; it stands for a production whose setting was left
    // alone.
    if (*GetParam().setting != '\0') {
        setMethod(GetParam().setting);
    }
    EXPECT_EQ(next(GetParam().slate), QString::fromLatin1(GetParam().expected));
}

// "0" and "letters" act as if nothing were set. "2 " still selects method 2: "5" gives "1/1",
// which is taken, then "1/2". Method 3 counts whole numbers and drops the letter, "12B" to "13";
// the largest 64-bit number has no successor and gives an empty text. Numbers that name no method,
// "4" and "-1", also give an empty text and do not fall back to the form of the slate.
INSTANTIATE_TEST_SUITE_P(
    Methods, SlateNumberingMethod,
    testing::Values(MethodCase{"", "12A", "12B"}, MethodCase{"0", "12A", "12B"},
                    MethodCase{"letters", "12A", "12B"}, MethodCase{"1", "12Z", "12AA"},
                    MethodCase{"2", "12/3", "12/4"}, MethodCase{"2 ", "5", "1/2"},
                    MethodCase{"3", "12B", "13"}, MethodCase{"3", "13", "15"},
                    MethodCase{"3", "9223372036854775807", ""}, MethodCase{"4", "12A", ""},
                    MethodCase{"-1", "12A", ""}));

TEST_F(SlateNumberingFile, TheExistenceTestsCountLiveShotsOnly) {
    addShot("shot-1", "12", "episode-1");
    addShot("shot-2", "13", "episode-1", "Regular", 1);
    const QString episode = QStringLiteral("episode-1");
    EXPECT_TRUE(slateExistsInEpisode(production(), QStringLiteral("12"), episode));
    EXPECT_FALSE(slateExistsInEpisode(production(), QStringLiteral("13"), episode));
    // The shot named in the call is left out of the test, so its own slate is no clash. shot-9
    // does not exist, so naming it leaves nothing out and shot-1 is found.
    EXPECT_FALSE(slateExistsIgnoringShot(production(), QStringLiteral("12"),
                                         QStringLiteral("shot-1"), episode));
    EXPECT_TRUE(slateExistsIgnoringShot(production(), QStringLiteral("12"),
                                        QStringLiteral("shot-9"), episode));
    EXPECT_TRUE(slateExistsOnStripBoardDay(production(), QStringLiteral("12"),
                                           QStringLiteral("shot-9"), QStringLiteral("day-1"),
                                           episode));
    EXPECT_FALSE(slateExistsOnStripBoardDay(production(), QStringLiteral("12"),
                                            QStringLiteral("shot-9"), QStringLiteral("day-2"),
                                            episode));
}

// The maximum covers all episodes and, unlike the existence tests, deleted shots: 40 comes from a
// deleted shot of episode-2. "A90" has no leading number and adds nothing, "12A" is lower, and the
// wild track's 1001 is ignored.
TEST_F(SlateNumberingFile, MaxSlateCountsDeletedRegularShotsButNoWildTracks) {
    EXPECT_EQ(maxSlate(production()), 0);
    addShot("shot-1", "A90", "episode-1");
    EXPECT_EQ(maxSlate(production()), 0);
    addShot("shot-2", "40", "episode-2", "Regular", 1);
    addShot("shot-3", "12A", "episode-1", "Retake");
    addShot("shot-4", "1001", "episode-1", "Wild Track");
    EXPECT_EQ(maxSlate(production()), 40);
}

// This is a plain TEST because the fixture would create the tables. Missing tables are treated as
// holding no rows: the step itself still works, "12A" to "12B", the other answers are false or 0,
// and nothing is logged.
TEST(SlateNumberingWithoutTables, AnswersNothingAndLogsNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    tarvo::test::LogCapture log;
    EXPECT_EQ(
        nextSlateForSlate(file.production(), QStringLiteral("12A"), QStringLiteral("episode-1")),
        QStringLiteral("12B"));
    EXPECT_FALSE(
        slateExistsInEpisode(file.production(), QStringLiteral("12"), QStringLiteral("episode-1")));
    EXPECT_EQ(maxSlate(file.production()), 0);
    EXPECT_EQ(maxTakeNumberForSlate(file.production(), QStringLiteral("12")), 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
