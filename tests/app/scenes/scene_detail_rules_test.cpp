// The header fields of the scene detail on real files: page texts, scene numbers checked in the
// scene's own episode with the strip titles following as whole tokens, the length passed to a
// scene's only strip, the script day passed to every strip, acts and DAY/NIGHT entries.

#include "app/scenes/scene_detail_rules.h"

#include "kestrin/records/strip.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/strip_changes.h"
#include "support/files/scenes_test_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::Scene;

// With a slash, whole pages count eight each: "1 4/8" is 1 * 8 + 4 = 12. A lone number is taken as
// eighths, so "2" gives 2 and not 16. Three parts give no value at all, which callers must tell
// apart from the 0 that an empty text or an unreadable numerator gives.
TEST(SceneDetailRules, PagesTexts) {
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"1 4/8", 12}, {"3/8", 3}, {"2", 2}, {"", 0}, {"1 2 3", std::nullopt}, {"x/8", 0}};
    for (const auto& [text, eighths] : cases) {
        EXPECT_EQ(eighthsFromPagesText(QString::fromLatin1(text)), eighths) << text;
    }
}

// The old number is replaced only where it stands alone between spaces, commas or the ends of the
// title. Renumbering 12 to 13 turns "12, 112" into "13, 112", while "12A" and "112" stay as they
// are.
TEST(SceneDetailRules, StripTitlesFollowTheNumberAsAWholeToken) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "13"},   {"12 pt1", "13 pt1"}, {"12, 112", "13, 112"},
        {"112", "112"}, {"12A", "12A"},       {"11, 12 pt", "11, 13 pt"}};
    for (const auto& [title, renamed] : cases) {
        EXPECT_EQ(kestrin::renumberedStripTitle(QString::fromLatin1(title), QStringLiteral("12"),
                                                QStringLiteral("13")),
                  QString::fromLatin1(renamed))
            << title;
    }
}

class SceneDetailRulesTest : public ::testing::Test {
protected:
    // Both scenes hang on the same revision and so share an episode, which makes 14 a number that
    // scene 12 may not take.
    void SetUp() override {
        episode = data.firstEpisode();
        test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
        data.addScene(QStringLiteral("s12"), QStringLiteral("rev"), QStringLiteral("12"), 1);
        data.addScene(QStringLiteral("s14"), QStringLiteral("rev"), QStringLiteral("14"), 2);
        scene = kestrin::getRecordForUUID<Scene>(data.production(), QStringLiteral("s12"));
        ASSERT_TRUE(scene);
    }

    // Runs one renumbering in its own unit of work. The answer counts only if the commit succeeds;
    // otherwise it is replaced by Failed. Refused and unchanged numbers pass through here as well,
    // so committing with nothing written has to succeed.
    kestrin::SceneNumberChange renumber(const kestrin::ScenePtr& renumbered, const QString& text) {
        kestrin::UnitOfWork work(data.production());
        const auto change = kestrin::changeSceneNumber(data.production(), renumbered, text, work);
        return work.commit() ? change : kestrin::SceneNumberChange::Failed;
    }

    test::ScenesTestFile data;
    QString episode;
    kestrin::ScenePtr scene;
};

TEST_F(SceneDetailRulesTest, NumberInUseInTheScenesOwnEpisodeIsRefused) {
    // Another episode using 13 does not matter; 14 of this episode does.
    test::insertEpisode(data.file, QStringLiteral("other"), QStringLiteral("2"), 2);
    // The scene numbered 13 is tied to the other episode through this revision, which is what
    // keeps it out of the check.
    test::insertScriptRevision(data.file, QStringLiteral("rev-other"), QStringLiteral("other"), 1);
    data.addScene(QStringLiteral("o13"), QStringLiteral("rev-other"), QStringLiteral("13"), 1);
    test::insertStripWithScenes(data.file, QStringLiteral("strip"), {QStringLiteral("s12")});
    // The title holds 12 both as a token of its own and inside 112, so a plain text replacement
    // would spoil the second number.
    data.file.execute("UPDATE tblStrip SET Title = '12, 112' WHERE StripUUID = 'strip'");

    // Entering the number the scene already has asks nothing of the user.
    EXPECT_FALSE(kestrin::sceneNumberNeedsConfirmation(*scene, QStringLiteral("12")));
    // Scene s14 holds this number in the same episode. The refusal must also leave the stored
    // number alone, which the next check reads from the file.
    EXPECT_EQ(renumber(scene, QStringLiteral("14")), kestrin::SceneNumberChange::InUse);
    EXPECT_EQ(data.text("SELECT SceneNumber FROM tblScene WHERE SceneUUID = 's12'"),
              QStringLiteral("12"));
    EXPECT_EQ(renumber(scene, QStringLiteral("13")), kestrin::SceneNumberChange::Changed);
    EXPECT_EQ(data.text("SELECT SceneNumber FROM tblScene WHERE SceneUUID = 's12'"),
              QStringLiteral("13"));
    // The strip's title changes along with the scene's number, in the same unit of work.
    EXPECT_EQ(data.text("SELECT Title FROM tblStrip WHERE StripUUID = 'strip'"),
              QStringLiteral("13, 112"));

    // A scene without a number takes one without a question, by the same rule.
    data.file.execute("UPDATE tblScene SET SceneNumber = '' WHERE SceneUUID = 's14'");
    // Loaded only after the update above, so the record starts with the empty number.
    const auto unnumbered = kestrin::getRecordForUUID<Scene>(data.production(), "s14");
    ASSERT_EQ(unnumbered->sceneNumber(), QString());
    EXPECT_FALSE(kestrin::sceneNumberNeedsConfirmation(*unnumbered, QStringLiteral("20")));
    // Scene s12 took 13 a moment ago, so the number is now in use. Skipping the question doesn't
    // skip this check.
    EXPECT_EQ(renumber(unnumbered, QStringLiteral("13")), kestrin::SceneNumberChange::InUse);
    // Empty to empty is no change, and isn't treated as a clash with other scenes.
    EXPECT_EQ(renumber(unnumbered, QString()), kestrin::SceneNumberChange::Unchanged);
    EXPECT_EQ(renumber(unnumbered, QStringLiteral("20")), kestrin::SceneNumberChange::Changed);
    EXPECT_EQ(data.text("SELECT SceneNumber FROM tblScene WHERE SceneUUID = 's14'"),
              QStringLiteral("20"));
}

// A scene's length passes to its strip only while there is exactly one. With several, each strip
// may cover just a part, so their lengths are left alone.
TEST_F(SceneDetailRulesTest, PagesPassToTheOnlyStripButNotToParts) {
    test::insertStripWithScenes(data.file, QStringLiteral("only"), {QStringLiteral("s12")});
    const std::optional<qint64> eighths = eighthsFromPagesText(QStringLiteral("1 4/8"));
    ASSERT_EQ(eighths, 12);
    // One strip carries the scene, so the 12 eighths are stored on the scene and on the strip
    // alike.
    EXPECT_EQ(changeScriptedEighths(data.production(), scene, *eighths, false), SceneWrite::Saved);
    EXPECT_EQ(data.integer("SELECT ScriptedEighths FROM tblScene WHERE SceneUUID = 's12'"), 12);
    EXPECT_EQ(data.integer("SELECT StripEighths FROM tblStrip WHERE StripUUID = 'only'"), 12);
    // The length equals the stored one, so the call reports Unchanged instead of Saved.
    EXPECT_EQ(changeScriptedEighths(data.production(), scene, 12, true), SceneWrite::Unchanged);

    test::insertStripWithScenes(data.file, QStringLiteral("second"), {QStringLiteral("s12")});
    // The second strip ends the passing on: the scene goes to 5 eighths while the first strip
    // keeps its 12.
    EXPECT_EQ(changeScriptedEighths(data.production(), scene, 5, true), SceneWrite::Saved);
    EXPECT_EQ(data.integer("SELECT StripEighths FROM tblStrip WHERE StripUUID = 'only'"), 12);
}

TEST_F(SceneDetailRulesTest, ScriptDayGoesToEveryStripWithANotificationEach) {
    test::insertStripWithScenes(data.file, QStringLiteral("a"), {QStringLiteral("s12")});
    test::insertStripWithScenes(data.file, QStringLiteral("b"), {QStringLiteral("s12")});
    // The caller supplies the strips to be changed, here both of those that carry the scene.
    RecordList<kestrin::Strip> strips{
        kestrin::getRecordForUUID<kestrin::Strip>(data.production(), "a"),
        kestrin::getRecordForUUID<kestrin::Strip>(data.production(), "b")};
    test::SignalRecorder posted(data.production().changes<kestrin::StripChanges>(),
                                &kestrin::StripChanges::stripContinuityDayChanged);
    EXPECT_TRUE(changeScriptDay(data.production(), scene, QStringLiteral("D2"), strips));
    // Repeating the same day still announces every strip, so two calls with two strips make 2 * 2
    // = 4 notifications. Listeners can't take a notification as proof that the value differs.
    EXPECT_TRUE(changeScriptDay(data.production(), scene, QStringLiteral("D2"), strips));
    EXPECT_EQ(posted.count(), 4);
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStrip WHERE ContinuityDay = 'D2'"), 2);
}

TEST_F(SceneDetailRulesTest, ActsAndDayNights) {
    QStringList acts{QStringLiteral("ACT ONE")};
    EXPECT_EQ(changeAct(data.production(), scene, acts, QStringLiteral("ACT ONE")),
              SceneWrite::Unchanged);
    // The typed text is put in capitals before it is stored, and an act not yet in the list is
    // appended to the caller's list.
    EXPECT_EQ(changeAct(data.production(), scene, acts, QStringLiteral("Act two")),
              SceneWrite::Saved);
    EXPECT_EQ(acts, (QStringList{QStringLiteral("ACT ONE"), QStringLiteral("ACT TWO")}));
    EXPECT_EQ(scene->act(), QStringLiteral("ACT TWO"));
    EXPECT_EQ(changeAct(data.production(), scene, acts, QString()), SceneWrite::Unchanged);
    EXPECT_EQ(data.text("SELECT Act FROM tblScene WHERE SceneUUID = 's12'"), QString());

    // The title is matched without regard to case, so "night" finds the existing NIGHT entry and
    // sets it on the scene.
    const auto night = changeDayNightForTitle(data.production(), scene, QStringLiteral("night"));
    ASSERT_TRUE(night.dayNight);
    // The result keeps the entry and the failure flag apart, so an unknown title can be told from
    // a write that went wrong.
    EXPECT_FALSE(night.failed);
    EXPECT_EQ(scene->dayNightUUID(), data.dayNight(QStringLiteral("NIGHT")));
    // An unknown title gives no entry and creates none; adding it is left to the separate call
    // below.
    EXPECT_FALSE(changeDayNightForTitle(data.production(), scene, QStringLiteral("DUSK")).dayNight);
    // Creates the entry and sets it on the scene in one step, as the key read back from the
    // scene's row shows.
    const auto dusk = addDayNightToScene(data.production(), scene, QStringLiteral("DUSK"));
    ASSERT_TRUE(dusk);
    EXPECT_EQ(data.text("SELECT DayNightUUID FROM tblScene WHERE SceneUUID = 's12'"), dusk->key());
}

}  // namespace
}  // namespace tarvo
