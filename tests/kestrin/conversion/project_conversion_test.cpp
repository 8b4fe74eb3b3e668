// The conversion of a project into a new production file: its target, all or nothing, the
// untrusted project left byte-identical, and the outcomes.

#include "kestrin/conversion/project_conversion.h"
#include "kestrin/conversion/conversion_run.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/new_production_file.h"
#include "support/file_hash.h"
#include "support/files/project_file.h"
#include "support/log_capture.h"
#include "support/refused_detach.h"
#include "support/temp_folder.h"
#include "support/user_defaults_guard.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using namespace kestrin;
using tarvo::test::fileHash;
using tarvo::test::ProjectFile;
using tarvo::test::TempFolder;

namespace {

// Converted by the online user "user-1" of the user defaults.
ConversionOutcome convert(const QString& path) {
    // The guard is created before the defaults are changed and lives until the function returns,
    // so it spans both the write and the conversion. A test that needs other users in the defaults
    // can't go through this helper, because the helper overwrites the online user with "user-1".
    const tarvo::test::UserDefaultsGuard defaults;
    UserDefaults::standard().setString(QStringLiteral("tarvoSystemUserUUID"),
                                       QStringLiteral("user-1"));
    return convertProjectFile(path, 1, nullptr);
}

// Runs one query on the closed file at the path and gives its result as text, so numbers are
// compared as strings such as "3". A null value, the default, means the statement has no parameter
// to bind. An empty string that isn't null would still be passed on as one.
QString queryText(const QString& path, const char* sql, const QString& value = QString()) {
    return tarvo::test::queryFileText(path, sql,
                                      value.isNull() ? QStringList() : QStringList(value));
}

// Hidden files are listed too, so a leftover with a leading dot would show. Entries come sorted by
// name, QDir's default, which is what lets callers compare with a fixed list. Without QDir::System
// a link whose file is gone is not listed, so a test about such a link has to check it by itself.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// GoogleTest builds a new fixture for each test, so both paths lie in a folder no other test has
// used. The target path is spelled out here rather than taken from conversionOutputPath, so a
// wrong name from the conversion can't hide in the expectation.
class ProjectConversionTest : public ::testing::Test {
protected:
    QString projectPath() const { return m_folder.filePath(QStringLiteral("Night.db")); }
    QString targetPath() const { return m_folder.filePath(QStringLiteral("Night.oskelartr")); }

    TempFolder m_folder;
};

// Checks the names as plain strings, since nothing is created under /work. Just the last extension
// goes: "Night.v2.db" keeps ".v2". The last row maps to itself, which is how a project can stand
// at its own target, a case the conversion has to decline.
TEST(ConversionOutputPathTest, ReplacesTheLastExtensionOrAppendsOne) {
    const struct {
        const char* project;
        const char* target;
    } cases[] = {
        {"/work/Night.db", "/work/Night.oskelartr"},
        {"/work/Night", "/work/Night.oskelartr"},
        {"/work/Night.v2.db", "/work/Night.v2.oskelartr"},
        {"/work/Night.oskelartr", "/work/Night.oskelartr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conversionOutputPath(QString::fromLatin1(c.project)),
                  QString::fromLatin1(c.target))
            << c.project;
    }
}

TEST_F(ProjectConversionTest, ConvertsIntoTheOskelartrFileBesideTheProjectAndLeavesItUntouched) {
    {
        // The inner block ends the ProjectFile before the hash is taken. Were it still alive, a
        // late write of its own could be mistaken for a change made by the conversion.
        ProjectFile project(projectPath());
        project.insert("tblProduction",
                       {{"MovieTitle", "Night Shift"}, {"slateNumberingMethod", 3}});
        project.insert("tblScene", {{"SceneID", 17}, {"SceneNumber", "17A"}});
    }
    const QByteArray before = fileHash(projectPath());

    const ConversionOutcome outcome = convert(projectPath());

    // Fatal, because the queries further down need a finished target to read.
    ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    EXPECT_EQ(outcome.outputPath, targetPath());
    EXPECT_EQ(fileHash(projectPath()), before);
    // The exact list does more than find the target: a journal or temporary file left beside the
    // project would make it fail as well.
    EXPECT_EQ(folderEntries(m_folder.path()),
              QStringList({QStringLiteral("Night.db"), QStringLiteral("Night.oskelartr")}));
    EXPECT_EQ(queryText(targetPath(), "SELECT Title FROM tblProduction"),
              QStringLiteral("Night Shift"));
    // The project's integer key 17 becomes the text key '17' in the new file, so the row is looked
    // up by a string.
    EXPECT_EQ(queryText(targetPath(), "SELECT SceneNumber FROM tblScene WHERE SceneUUID='17'"),
              QStringLiteral("17A"));
    // The project holds this number as a column of its tblProduction row, while the production
    // file holds it as a row of tblSetting found by its key. The 3 inserted above must therefore
    // come back as the text "3".
    EXPECT_EQ(queryText(targetPath(), "SELECT SettingValue FROM tblSetting WHERE SettingKey=?",
                        QStringLiteral("OSKELARSlateNumberingMethod")),
              QStringLiteral("3"));
    EXPECT_TRUE(outcome.skippedPhases.isEmpty()) << outcome.skippedPhases.join(u',').toStdString();
    // A production file like any other: it opens, its stored tables as the catalogue has them.
    QString error;
    const auto production = openProductionFile(targetPath(), false, nullptr, &error);
    ASSERT_TRUE(production) << error.toStdString();
    EXPECT_EQ(production->title(), QStringLiteral("Night Shift"));
    // Closing has to report SQLITE_OK, so a connection that can't be closed cleanly fails the test
    // too.
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// Each fault ends the conversion with its message: no target, no temporary file, and the project
// as it was.
TEST_F(ProjectConversionTest, AFaultEndsWithItsMessageAndLeavesNothingBehind) {
    // In each row, make fills the project through an open ProjectFile, while damage, where there
    // is one, works on the file by its path after that object is gone. The message is a fragment
    // to be found in the outcome's text, not the whole of it.
    const struct {
        const char* name;
        std::function<void(ProjectFile&)> make;
        std::function<void(const QString&)> damage;
        const char* message;
    } cases[] = {
        {"NULL scene number",
         [](ProjectFile& project) {
             // An invalid QVariant stands for SQL NULL here. The expected message names column,
             // table and key, so a user can find row 4 in the project.
             project.insert("tblScene", {{"SceneID", 4}, {"SceneNumber", QVariant()}});
         },
         nullptr, "SceneNumber of tblScene, row 4 holds no text"},
        {"the 5,000th script part repeats a key",
         [](ProjectFile& project) {
             // Keys 1 to 4999 are stored first, then 17 comes a second time as the 5,000th row.
             // The fault thus appears when thousands of rows have already been read, which puts
             // the all-or-nothing rule to the test. One transaction around the inserts spares
             // SQLite a commit for each row.
             project.begin();
             for (int id = 1; id < 5000; ++id) {
                 project.insert("tblScriptPart", {{"ScriptPartID", id}, {"SceneID", 1}});
             }
             project.insert("tblScriptPart", {{"ScriptPartID", 17}, {"SceneID", 1}});
             project.commit();
         },
         nullptr, "tblScriptPart, row 17 can't be stored in tblScriptPart"},
        {"a damaged take table",
         [](ProjectFile& project) {
             project.insert("tblTake", {{"TakeID", 1}});
         },
         [](const QString& path) {
             // A failed ASSERT in a lambda leaves just the lambda. The loop would still go on to
             // convert the undamaged project, and the checks after it would then fail as well.
             ASSERT_TRUE(tarvo::test::damageTableRootPage(path, "tblTake"));
         },
         "can't be converted"},
        {"a repeated revision key",
         [](ProjectFile& project) {
             // The two rows share key 2 but differ in ImportDate, so the second is no plain copy
             // of the first, and the repeated key alone must be enough to end the conversion.
             project.insert("tblScriptRevision", {{"ScriptRevisionID", 2}, {"ImportDate", "a"}});
             project.insert("tblScriptRevision", {{"ScriptRevisionID", 2}, {"ImportDate", "b"}});
         },
         nullptr, "tblScriptRevision, row 2 can't be stored in tblScriptRevision"},
        {"an unreadable shoot date",
         [](ProjectFile& project) {
             project.insert("tblUnit", {{"UnitID", 1}, {"MasterUnitFlag", 1}});
             project.insert("tblShootDay",
                            {{"ShootDayID", 8}, {"UnitID", 1}, {"ShootDate", "next Tuesday"}});
         },
         nullptr, "ShootDate of tblShootDay, row 8 holds no date"},
        {"a NULL title of the settings row",
         [](ProjectFile& project) {
             // No key is given for this row, and the expected text differs accordingly: "the row
             // at 1" instead of the "row 4" form used for tables with a key.
             project.insert("tblProduction", {{"MovieTitle", QVariant()}});
         },
         nullptr, "MovieTitle of tblProduction, the row at 1 holds no text"},
        {"a text longer than a project may hold",
         [](ProjectFile& project) {
             // The limit counts bytes, and an 'x' takes one byte in UTF-8, so this text is exactly
             // one byte over it.
             project.insert("tblScene",
                            {{"SceneID", 6}, {"Slug", QString(kMaxProjectTextBytes + 1, u'x')}});
         },
         nullptr, "Slug of tblScene, row 6 is longer than"},
        {"a journal beside the project",
         [](ProjectFile& project) {
             project.insert("tblScene", {{"SceneID", 6}});
         },
         [](const QString& path) {
             // SQLite names a rollback journal after its database with "-journal" added, so this
             // file looks like the remains of an unfinished change. Its content is no real
             // journal; being there is enough for the refusal.
             QFile journal(path + QStringLiteral("-journal"));
             ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
             journal.write("a journal");
         },
         "was not closed after its last change"},
        {"a scene view",
         [](ProjectFile& project) {
             // The view takes the table's name and answers a SELECT of SceneID with one row, so a
             // query for that column would succeed. The conversion has to look at what kind of
             // object bears the name.
             project.execute(QStringLiteral("DROP TABLE tblScene"));
             project.execute(QStringLiteral("CREATE VIEW tblScene AS SELECT 1 AS SceneID"));
         },
         nullptr, "tblScene of the project is a view"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the files of one fault out of the listing of the next, as
        // the project is named Night.db every time.
        TempFolder folder;
        const QString path = folder.filePath(QStringLiteral("Night.db"));
        {
            ProjectFile project(path);
            c.make(project);
        }
        // Rows without damage hold an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (c.damage) {
            c.damage(path);
        }
        // Taken after the damage, so the baseline is the file exactly as the conversion finds it.
        const QByteArray before = fileHash(path);

        const ConversionOutcome outcome = convert(path);

        EXPECT_EQ(outcome.result, ConversionResult::Failed);
        // The alert a host shows: a fixed title, and the fault's description after "Error: ".
        EXPECT_EQ(outcome.title, QStringLiteral("Error Converting"));
        EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("Error: ")))
            << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QString::fromLatin1(c.message)))
            << outcome.message.toStdString();
        // Filtered by the target's extension instead of compared with a full list, because the
        // journal case rightly leaves Night.db-journal beside the project.
        const QStringList left = folderEntries(folder.path()).filter(QStringLiteral("oskelartr"));
        EXPECT_TRUE(left.isEmpty()) << left.join(u',').toStdString();
        // A temporary file is recognised by "convert" in its name. Were temporary files named
        // differently, this check would pass without seeing them.
        EXPECT_FALSE(folderEntries(folder.path()).join(u',').contains(QStringLiteral("convert")));
        EXPECT_EQ(fileHash(path), before);
    }
}

// A file at the target ends the conversion before anything is opened or checked: the project
// itself under the target's name or a link to it, and a project that would fail its checks.
TEST_F(ProjectConversionTest, AnExistingTargetIsLeftAsItWasAndTheConversionDeclined) {
    // The project's name varies because in one row it equals the target's. There nothing needs to
    // be made, as the project file itself already occupies the target.
    const struct {
        const char* name;
        const char* project;
        std::function<void(const QString& project, const QString& target)> make;
    } cases[] = {
        {"an earlier production", "Night.db",
         [](const QString&, const QString& target) {
             QFile existing(target);
             ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
             existing.write("an earlier production");
         }},
        {"the project under the target's name", "Night.oskelartr", nullptr},
        {"a link to the project", "Night.db",
         [](const QString& project, const QString& target) {
             // QFile::link takes the existing file first and the new link second. Writing through
             // this link would overwrite the project.
             ASSERT_TRUE(QFile::link(project, target));
         }},
        {"a link to no file", "Night.db",
         [](const QString&, const QString& target) {
             // The link points to a file that doesn't exist. QFileInfo::exists follows links and
             // would report false here, so a check resting on it alone would miss that the name is
             // taken.
             ASSERT_TRUE(QFile::link(target + QStringLiteral(".gone"), target));
         }},
        {"a project left with a journal", "Night.db",
         [](const QString& project, const QString& target) {
             // The journal alone would make the conversion fail, as the fault test shows. With a
             // target present as well, Declined instead of Failed proves that the target is looked
             // at first.
             QFile journal(project + QStringLiteral("-journal"));
             ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
             journal.write("a journal");
             QFile existing(target);
             ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
             existing.write("an earlier production");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString project = folder.filePath(QLatin1String(c.project));
        const QString target = folder.filePath(QStringLiteral("Night.oskelartr"));
        {
            ProjectFile file(project);
            file.insert("tblScene", {{"SceneID", 17}, {"SceneNumber", "17A"}});
        }
        if (c.make) {
            c.make(project, target);
        }
        // Listing and hash are taken after make, so they include the file or link placed at the
        // target.
        const QStringList entries = folderEntries(folder.path());
        const QByteArray before = fileHash(target);

        const ConversionOutcome declined = convert(project);

        EXPECT_EQ(declined.result, ConversionResult::Declined) << declined.message.toStdString();
        EXPECT_EQ(declined.outputPath, target);
        EXPECT_EQ(fileHash(target), before);
        EXPECT_EQ(folderEntries(folder.path()), entries);
        // For the link to no file this is the check that counts: the folder listing leaves such a
        // link out, and isFile is false for it, so isSymLink has to show that it is still there.
        EXPECT_TRUE(QFileInfo(target).isSymLink() || QFileInfo(target).isFile());
    }
}

// A project that can't be detached once the file is complete is logged, and the file stays the
// conversion's result.
TEST_F(ProjectConversionTest, AProjectThatCantBeLetGoLeavesTheConvertedFile) {
    {
        ProjectFile project(projectPath());
        project.insert("tblScene", {{"SceneID", 17}, {"SceneNumber", "17A"}});
    }
    tarvo::test::LogCapture log;
    // Declared outside the block so that the outcome outlives the guard. The guard covers the
    // conversion alone, and the queries below open their connections after it has ended.
    ConversionOutcome outcome;
    {
        const tarvo::test::NewConnectionsCantDetach refused;
        outcome = convert(projectPath());
    }

    ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    // The failed detach must be reported once, neither swallowed nor repeated.
    EXPECT_EQ(log.count(QStringLiteral(": problem")), 1)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(folderEntries(m_folder.path()),
              QStringList({QStringLiteral("Night.db"), QStringLiteral("Night.oskelartr")}));
    EXPECT_EQ(queryText(targetPath(), "SELECT SceneNumber FROM tblScene WHERE SceneUUID='17'"),
              QStringLiteral("17A"));
}

// The converting user comes from the user defaults: the online user's UUID, else the temporary
// one, lower-cased; that participant owns the new file.
TEST_F(ProjectConversionTest, TheConvertingUserIsTheOnlineUserOfTheDefaultsElseTheTemporaryOne) {
    // The first row sets both users and expects the online one to win: "USER-1" gives the owner
    // "user-1". The second expects the temporary one, "TEMP-1" stored as "temp-1".
    const struct {
        const char* online;
        const char* temporary;
        const char* owner;
    } cases[] = {{"USER-1", "TEMP-1", "user-1"}, {"", "TEMP-1", "temp-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        const TempFolder folder;
        // The project gets no rows at all, so this also shows that an empty project converts and
        // still receives an owner.
        const QString path = folder.filePath(QStringLiteral("Night.db"));
        { ProjectFile project(path); }
        const tarvo::test::UserDefaultsGuard defaults;
        UserDefaults::standard().setString(QStringLiteral("tarvoSystemUserUUID"),
                                           QLatin1String(c.online));
        UserDefaults::standard().setString(QStringLiteral("tarvoTempTarvoSystemUserUUID"),
                                           QLatin1String(c.temporary));
        // Called directly instead of through convert(), which would replace the online user set
        // above with "user-1" and make both rows give the same owner.
        const ConversionOutcome outcome = convertProjectFile(path, 1, nullptr);
        ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
        EXPECT_EQ(
            queryText(outcome.outputPath,
                      "SELECT TarvoSystemUserUUID FROM tblParticipant WHERE FileOwnerFlag = 1"),
            QLatin1String(c.owner));
    }
}

TEST_F(ProjectConversionTest, APathHoldingHashAndQuestionMarkConverts) {
    // In a URI, '#' starts the fragment, '?' the query and '%' an escape. If this path went
    // unescaped into a file: URI for SQLite, it would be cut at the '#' after "take ", and the
    // wrong file would be opened.
    const QString folder = m_folder.filePath(QStringLiteral("take #2? 100%"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Night?#%.db");
    {
        ProjectFile project(path);
        project.insert("tblScene", {{"SceneID", 3}, {"SceneNumber", "3"}});
    }
    const QByteArray before = fileHash(path);

    const ConversionOutcome outcome = convert(path);

    ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    // Just ".db" is replaced; the special characters before it stay in the name as they are,
    // without any escapes.
    EXPECT_EQ(outcome.outputPath, folder + QStringLiteral("/Night?#%.oskelartr"));
    EXPECT_EQ(queryText(outcome.outputPath, "SELECT SceneNumber FROM tblScene WHERE SceneUUID='3'"),
              QStringLiteral("3"));
    EXPECT_EQ(fileHash(path), before);
}

TEST_F(ProjectConversionTest, AProjectWithoutAColumnSkipsThatPhaseAlone) {
    {
        ProjectFile project(projectPath());
        // The column goes before the take is inserted, so the project does hold a take that could
        // be converted. A count of 0 in the target then means the phase was skipped, not that
        // there was nothing to copy.
        project.execute(QStringLiteral("ALTER TABLE tblTake DROP COLUMN TakeNotes"));
        project.insert("tblTake", {{"TakeID", 1}});
        project.insert("tblShot", {{"ShotID", 5}});
    }

    const ConversionOutcome outcome = convert(projectPath());

    ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    EXPECT_EQ(outcome.skippedPhases, QStringList(QStringLiteral("tblTake")));
    // The shot proves that the other phases still ran. The take table exists in the target even
    // so, since counting its rows gives 0 rather than an error.
    EXPECT_EQ(queryText(targetPath(), "SELECT count(*) FROM tblShot"), QStringLiteral("1"));
    EXPECT_EQ(queryText(targetPath(), "SELECT count(*) FROM tblTake"), QStringLiteral("0"));
}

TEST_F(ProjectConversionTest, PhotosWithoutTheirImageColumnConvertWithoutImages) {
    {
        ProjectFile project(projectPath());
        project.insert("tblTakePhoto", {{"TakePhotoID", 3}, {"TakeID", 12}});
        project.insert("tblTakePhoto", {{"TakePhotoID", 4}, {"TakeID", 12}});
        project.insert("tblScratchPad", {{"ScratchPadID", 1}, {"Topic", "Lenses"}});
        // Dropped after the inserts, so both photos remain as rows without an image. Unlike the
        // missing TakeNotes column, which costs the whole take phase, this one costs the images
        // alone, and the skip is named by table and column.
        project.execute(QStringLiteral("ALTER TABLE tblTakePhoto DROP COLUMN Photo"));
    }
    tarvo::test::LogCapture log;

    const ConversionOutcome outcome = convert(projectPath());

    ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    EXPECT_EQ(outcome.skippedPhases, QStringList(QStringLiteral("tblTakePhoto.Photo")));
    // Both photo rows arrive under their keys 3 and 4, while the attachments stay empty because
    // there was no image to store.
    EXPECT_EQ(queryText(targetPath(), "SELECT group_concat(TakePhotoUUID) FROM tblTakePhoto"),
              QStringLiteral("3,4"));
    EXPECT_EQ(queryText(targetPath(), "SELECT count(*) FROM tblAttachment"), QStringLiteral("0"));
    // The scratch pad shows that the conversion carried on with tables unrelated to the photos.
    EXPECT_EQ(queryText(targetPath(), "SELECT Topic FROM tblScratchPad"), QStringLiteral("Lenses"));
    EXPECT_EQ(log.count(QStringLiteral(": problem")), 2)
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProjectConversionTest, AProjectWithoutATableConvertsAndNamesThePhaseSkipped) {
    {
        ProjectFile project(projectPath());
        project.execute(QStringLiteral("DROP TABLE tblSlate"));
        // The shot's day 12 must reach StripBoardDayUUID as the text "12", although the slate
        // table is gone and the test inserts no shoot day with that key.
        project.insert("tblShot", {{"ShotID", 5}, {"ShootDayID", 12}});
    }

    const ConversionOutcome outcome = convert(projectPath());

    ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    EXPECT_EQ(outcome.skippedPhases, QStringList(QStringLiteral("tblSlate")));
    EXPECT_EQ(queryText(targetPath(), "SELECT StripBoardDayUUID FROM tblShot WHERE ShotUUID='5'"),
              QStringLiteral("12"));
}

// A phase whose table is missing logs the skip in its own words where it logs it at all.
TEST_F(ProjectConversionTest, SomeSkippedPhasesLogSQLitesMessageInTheirOwnWords) {
    // The wordings differ in capital letter, colon and quotes, and each must match as written.
    // "OldDB" is the schema name that SQLite puts before the missing table, so it is the name
    // under which the project is attached.
    const struct {
        const char* table;
        const char* logged;  // "" for a skip without a log
    } cases[] = {
        {"tblCameraType", "Error:'no such table: OldDB.tblCameraType'"},
        {"tblProduction", "Error:'no such table: OldDB.tblProduction'"},
        {"tblScriptRevision", "error: no such table: OldDB.tblScriptRevision"},
        {"tblScene", "error: no such table: OldDB.tblScene"},
        {"tblShootDay", "error: no such table: OldDB.tblShootDay"},
        {"tblCameraRoll", "error no such table: OldDB.tblCameraRoll"},
        {"tblSlate", ""},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        // The cases share one folder, so each project is named after its table. A fixed name would
        // find the target of the previous case in place, and the conversion would be declined.
        const QString project = m_folder.filePath(table + QStringLiteral(".db"));
        {
            ProjectFile file(project);
            file.execute(QStringLiteral("DROP TABLE %1").arg(table));
        }
        // A new capture for each case, started after the project is prepared, keeps earlier
        // messages out of the counts.
        tarvo::test::LogCapture log;
        const ConversionOutcome outcome = convert(project);
        ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
        // The phases that join the table skip too.
        EXPECT_TRUE(outcome.skippedPhases.contains(table)) << c.table;
        const QString logged = QString::fromLatin1(c.logged);
        // For tblSlate the skip is still listed in the outcome, but SQLite's message must not
        // appear in the log in any wording.
        if (logged.isEmpty()) {
            EXPECT_FALSE(log.contains(QStringLiteral("no such table"))) << c.table;
        } else {
            // Exactly one match is expected even when other phases skip for the same missing
            // table, so a phase that repeated this wording would fail the case.
            EXPECT_EQ(log.count(logged), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
