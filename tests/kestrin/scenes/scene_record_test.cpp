// A scene's own texts on a real file: its heading forms, the omitted word, the first paragraph of
// a scene without heading, its episode, and a soft delete.

#include "kestrin/scenes/scene_record.h"

#include "kestrin/core/repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class SceneRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        file.execute("INSERT INTO tblIntExt (IntExtUUID, Title) VALUES ('int', 'INT')");
        file.execute("INSERT INTO tblIntExt (IntExtUUID, Title) VALUES ('ext', 'EXT.')");
        file.execute("INSERT INTO tblIntExt (IntExtUUID, Title) VALUES ('both', 'INT./EXT.')");
        file.execute("INSERT INTO tblDayNight (DayNightUUID, Title) VALUES ('day', 'DAY')");
        file.execute(
            "INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES ('kitchen', "
            "'KITCHEN')");
        file.execute("INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES ('diner', ?)",
                     {QStringLiteral("JOE\u2019S DINER")});
    }

    ScenePtr scene(const char* intExt, const char* set, const char* dayNight, qint64 included = 1,
                   qint64 heading = 1) {
        auto result = newScene();
        result->setSceneNumber(QStringLiteral("12"));
        result->setIntExtUUID(QString::fromLatin1(intExt));
        result->setSceneLocationUUID(QString::fromLatin1(set));
        result->setDayNightUUID(QString::fromLatin1(dayNight));
        result->setIncludedFlag(included);
        result->setHasHeadingFlag(heading);
        result->setProduction(&file.production());
        return result;
    }

    tarvo::test::ProductionFile file;
};

TEST_F(SceneRecordTest, HeadingTextsOfEachForm) {
    struct Case {
        const char* intExt;
        const char* set;
        const char* dayNight;
        const char* withNumber;
        const char* shortHeading;
        const char* heading;
    };
    const Case cases[] = {
        {"int", "kitchen", "day", "12 - INT. KITCHEN - DAY", "INT. KITCHEN", "INT. KITCHEN - DAY"},
        {"ext", "kitchen", "", "12 - EXT. KITCHEN", "EXT. KITCHEN", "EXT. KITCHEN"},
        {"", "kitchen", "day", "12 - . KITCHEN - DAY", ". KITCHEN", ". KITCHEN - DAY"},
        {"int", "", "day", "12 - INT.  - DAY", "INT. ", "INT.  - DAY"},
        {"int", "diner", "", "12 - INT. JOE'S DINER", "INT. JOE'S DINER", "INT. JOE'S DINER"},
        // A title that ends with its full stop gets no second one.
        {"both", "kitchen", "", "12 - INT./EXT. KITCHEN", "INT./EXT. KITCHEN", "INT./EXT. KITCHEN"},
    };
    for (const Case& test : cases) {
        const auto subject = scene(test.intExt, test.set, test.dayNight);
        EXPECT_EQ(sceneNumberWithHeading(*subject), QString::fromUtf8(test.withNumber));
        EXPECT_EQ(sceneHeadingShort(*subject), QString::fromUtf8(test.shortHeading));
        EXPECT_EQ(sceneHeading(*subject), QString::fromUtf8(test.heading));
    }
}

TEST_F(SceneRecordTest, OmittedScenesAndScenesWithoutHeading) {
    const auto omitted = scene("int", "kitchen", "day", 0);
    EXPECT_EQ(sceneNumberWithHeading(*omitted), QStringLiteral("12 - OMITTED"));
    EXPECT_EQ(sceneHeadingShort(*omitted), QStringLiteral("OMITTED"));
    EXPECT_EQ(sceneHeading(*omitted), QStringLiteral("OMITTED"));

    const auto fresh = newScene();
    EXPECT_EQ(fresh->currentVersionFlag(), 1);
    EXPECT_FALSE(fresh->isDirty());
    fresh->setProduction(&file.production());
    EXPECT_EQ(sceneNumberWithHeading(*fresh), QString());
    EXPECT_EQ(sceneHeading(*fresh), QString());

    const auto headless = scene("int", "kitchen", "day", 0, 0);
    headless->setSceneUUID(QStringLiteral("headless"));
    tarvo::test::insertScriptPart(file, QStringLiteral("p2"), QStringLiteral("headless"), 2, 2,
                                  QStringLiteral("Later."));
    tarvo::test::insertScriptPart(file, QStringLiteral("p1"), QStringLiteral("headless"), 1, 2,
                                  QStringLiteral("They run."));
    EXPECT_EQ(sceneNumberWithHeading(*headless), QString());
    EXPECT_EQ(sceneHeadingShort(*headless), QString());
    EXPECT_EQ(sceneHeading(*headless), QStringLiteral("They run."));
}

TEST_F(SceneRecordTest, EpisodeOfTheLiveRevisionAndSoftDelete) {
    tarvo::test::insertScriptRevision(file, QStringLiteral("rev"), QStringLiteral("ep"), 1);
    tarvo::test::insertScene(file,
                             {QStringLiteral("s1"), QStringLiteral("rev"), QStringLiteral("1")});
    const auto stored = retainRecordForUUID<Scene>(file.production(), QStringLiteral("s1"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rowID(),
              file.queryInteger("SELECT rowid FROM tblScene WHERE SceneUUID = 's1'"));
    EXPECT_EQ(episodeUUID(*stored), QStringLiteral("ep"));

    ASSERT_TRUE(stored->deleteFromDatabaseWithGroupUUID(QStringLiteral("group")));
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblScene WHERE SceneUUID = 's1'"), 1);
    file.execute("UPDATE tblScriptRevision SET DeletedFlag = 1");
    EXPECT_EQ(episodeUUID(*stored), QString());
    releaseRecords(file.production(), RecordList<Scene>{stored}, true);
}

TEST_F(SceneRecordTest, FailedInsertIsShownUnlessTheFileIsReadOnly) {
    QStringList shown;
    setSceneInsertFailureAlert([&shown](const QString& message, const QString& informative) {
        shown << message << informative;
    });
    auto first = newScene();
    first->setSceneUUID(QStringLiteral("same"));
    ASSERT_TRUE(insertScene(file.production(), *first, false));
    auto second = newScene();
    second->setSceneUUID(QStringLiteral("same"));
    EXPECT_FALSE(insertScene(file.production(), *second, false));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Error Inserting Scene"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Error: UNIQUE constraint failed")))
        << shown[1].toStdString();

    // Through a unit of work of a published file, whose savepoint is rolled back after the
    // failure, the message is SQLite's all the same; a later insert of the doomed unit tries
    // nothing and tells nothing.
    shown.clear();
    file.production().setPublishedDate(QStringLiteral("03/01/2024"));
    file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblScene BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    UnitOfWork work(file.production());
    EXPECT_FALSE(insertScene(work, newScene()));
    EXPECT_FALSE(insertScene(work, newScene()));
    work.rollback();
    setSceneInsertFailureAlert({});
    EXPECT_EQ(shown, (QStringList{"Error Inserting Scene", "Error: refused"}));
}

}  // namespace
}  // namespace kestrin
