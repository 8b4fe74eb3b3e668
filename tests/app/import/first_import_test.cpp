// First imports into a new single production through the driver's flow, from real screenplay
// files: the scrambled feature (no scene numbers), the radio-studio script with a locked page and
// a second revision of it, the same script without locked pages, and the A4 PDF.

#include "driver_session.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <QDate>

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Imports whole scripts through the driver and reads the outcome back with SQL: scenes, strips,
// characters, the stripboard day and the revision. importFile adds the first revision itself
// unless a test did so, and its true result means merely that the flow ended, so the tests look at
// the alerts as well. A first import that succeeds leaves no alert, one into a later revision
// leaves a success alert, and a refused one leaves an alert and an unchanged database. Keys read
// by one query are bound into later ones.
const char kA4[] = "pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf";

// The texts of the current scenes' live rows of a column, in scene order.
QStringList currentScenes(ImportTestFile& file, const char* column) {
    // A placeholder can bind a value but not a column name, so the name is put into the text. The
    // bytes behind constData() live until the whole call has ended, which is why they need no
    // variable.
    return file.column(
        (QStringLiteral("SELECT %1 FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0 "
                        "ORDER BY SortOrder")
             .arg(QString::fromLatin1(column)))
            .toUtf8()
            .constData());
}

}  // namespace

TEST(FirstImport, ScrambledFeatureBecomesScenesStripsCharactersAndAMainStripboard) {
    DriverSession session;
    ASSERT_TRUE(session.importFile(lockedFeature(session.file)));
    ImportTestFile& file = session.file;
    EXPECT_TRUE(session.host.alerts.isEmpty())
        << session.host.alerts.value(0).message.toStdString();
    EXPECT_EQ(session.host.previews, 1);
    EXPECT_EQ(session.host.previewedScenes, 115);
    EXPECT_TRUE(session.host.charactersWindowOpened);
    EXPECT_EQ(session.host.refreshes, 1);
    // The production was read-only for the import job alone: announced before it, ended after.
    EXPECT_EQ(session.host.writingAnnouncements, (QList<bool>{true, false}));

    // The rows come back sorted, so comparing each with its index plus one shows a gap or a
    // repeat: orders 1, 2, 4 would fail at index 2, where 3 is expected.
    const QStringList orders = currentScenes(file, "SortOrder");
    ASSERT_EQ(orders.size(), 115);
    for (int index = 0; index < orders.size(); ++index) {
        EXPECT_EQ(orders[index].toInt(), index + 1);
    }
    // Without scene numbers the checks below find scenes by SortOrder, 1 for the first and 115 for
    // the last.
    for (const QString& number : currentScenes(file, "SceneNumber")) {
        EXPECT_TRUE(number.isEmpty());
    }

    // Every scene has a strip carrying its eighths.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 0"), 115);
    // A strip with no linked scene, with no eighths, or with eighths that differ from its scene's
    // drops out of this count, which then falls short of the 115 strips.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStrip JOIN tblStripScene USING (StripUUID) "
                           "JOIN tblScene USING (SceneUUID) WHERE tblStrip.StripEighths >= 1 AND "
                           "tblStrip.StripEighths = tblScene.ScriptedEighths"),
              115);

    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblCharacter WHERE DeletedFlag = 0"), 34);
    const char* byNumber = "SELECT CharacterName FROM tblCharacter WHERE CharacterNumber = ?";
    EXPECT_EQ(file.text(byNumber, {"1"}), "QUZEQ");
    EXPECT_EQ(file.text(byNumber, {"2"}), "YXOW");
    EXPECT_EQ(file.text(byNumber, {"3"}), "OJ92");

    // Scene 1 opens with a line that is no heading: it became action.
    const QString first =
        file.text("SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 1 AND SortOrder = 1");
    EXPECT_EQ(file.integer("SELECT HasHeadingFlag FROM tblScene WHERE SceneUUID = ?", {first}), 0);
    // The key is bound twice, for the outer query and for the one that finds the scene's lowest
    // PageOrder.
    EXPECT_EQ(file.text("SELECT ScriptText FROM tblScriptPart WHERE SceneUUID = ? AND PageOrder = "
                        "(SELECT MIN(PageOrder) FROM tblScriptPart WHERE SceneUUID = ?)",
                        {first, first}),
              "EQOQ RUQUR:");
    // Part type 2 is action, the same number scriptElementForPartType is given below for the
    // action format.
    EXPECT_EQ(file.integer("SELECT PartType FROM tblScriptPart WHERE SceneUUID = ? AND "
                           "ScriptText = 'EQOQ RUQUR:'",
                           {first}),
              2);

    const QString last = file.text(
        "SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 1 AND SortOrder = 115");
    EXPECT_EQ(file.text("SELECT tblIntExt.Title FROM tblScene JOIN tblIntExt USING (IntExtUUID) "
                        "WHERE SceneUUID = ?",
                        {last}),
              "INT");
    EXPECT_EQ(file.text("SELECT tblSceneLocation.Title FROM tblScene JOIN tblSceneLocation USING "
                        "(SceneLocationUUID) WHERE SceneUUID = ?",
                        {last}),
              "QUZEQ'U UJAZOPODA");
    // Extension holds the time of day as the heading gives it and DayNightUUID points at the list
    // entry; they agree here, but a heading ending in NIGHT (1973) keeps the year in the first and
    // links to NIGHT.
    EXPECT_EQ(file.text("SELECT Extension FROM tblScene WHERE SceneUUID = ?", {last}), "GADYZ");
    EXPECT_EQ(file.text("SELECT tblDayNight.Title FROM tblScene JOIN tblDayNight USING "
                        "(DayNightUUID) WHERE SceneUUID = ?",
                        {last}),
              "GADYZ");

    // The main stripboard's day 1 holds the strips in script order.
    const QString board =
        file.text("SELECT StripBoardUUID FROM tblStripBoard WHERE Title = 'Main Stripboard'");
    // Stops here if the board is missing, as its key is bound into the next query and the failure
    // would otherwise surface as a wrong strip order.
    ASSERT_FALSE(board.isEmpty());
    const QString day = file.text(
        "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
        "PhaseDayNumber = 1 AND AccountingDayNumber = 1",
        {board});
    // Two different SortOrder columns meet here: rows are sorted by the strip's place on the day,
    // while the value returned is the scene's place in the script. The list equals orders only
    // when both run the same way.
    const QStringList placedOrders = file.column(
        "SELECT tblScene.SortOrder FROM tblStripBoardDayStrip JOIN tblStripScene USING "
        "(StripUUID) JOIN tblScene USING (SceneUUID) WHERE StripBoardDayUUID = ? ORDER BY "
        "tblStripBoardDayStrip.SortOrder",
        {day});
    EXPECT_EQ(placedOrders, orders);

    EXPECT_TRUE(file.text("SELECT ImportDate FROM tblScriptRevision")
                    .startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(file.text("SELECT LeftIndent || ' ' || RightIndent || ' ' || LinesBeforeText FROM "
                        "tblScriptElement WHERE ElementType = 'Action'"),
              "1.5 7.5 1");

    // The document's production was brought up to date after the commit: its kept lists hold
    // what the import's connection wrote.
    kestrin::Production& document = file.production();
    EXPECT_FALSE(kestrin::dayNightUUIDForTitle(document, QStringLiteral("GADYZ")).isEmpty());
    const auto action = kestrin::scriptElementForPartType(document, 2);
    ASSERT_TRUE(action);
    EXPECT_FLOAT_EQ(action->leftIndent(), 1.5f);
    EXPECT_FLOAT_EQ(action->rightIndent(), 7.5f);
    ASSERT_TRUE(document.currentUser());
}

// Imports the same script twice with one line changed, to show that a changed scene is versioned
// and an unchanged one is left alone.
TEST(FirstImport, RadioStudioWithALockedPageAndItsSecondRevision) {
    DriverSession session;
    const QByteArray script = radioStudioWithLockedPage();
    ASSERT_TRUE(session.importFile(session.file.writeFile(QStringLiteral("radio.fdx"), script)));
    ImportTestFile& file = session.file;
    ASSERT_TRUE(session.host.alerts.isEmpty());
    EXPECT_EQ(currentScenes(file, "SceneNumber"), QStringList({"1", "2"}));
    EXPECT_EQ(file.column("SELECT Title FROM tblSceneLocation WHERE DeletedFlag = 0 ORDER BY "
                          "Title"),
              QStringList({"OUTSIDE THE FOOD STORE", "RADIO STUDIO"}));
    EXPECT_EQ(file.column("SELECT tblIntExt.Title FROM tblScene JOIN tblIntExt USING (IntExtUUID) "
                          "ORDER BY tblScene.SortOrder"),
              QStringList({"INT", "EXT"}));
    // The cast sorts by value; as text, 10 would come before 2.
    EXPECT_EQ(file.column("SELECT CharacterNumber || ' ' || CharacterName FROM tblCharacter "
                          "ORDER BY CAST(CharacterNumber AS INTEGER)"),
              QStringList({"1 DJ", "2 DAVE", "3 JIM", "4 KAY"}));
    EXPECT_EQ(file.integer("SELECT CharacterInSceneType FROM tblCharacterInScene JOIN "
                           "tblCharacter USING (CharacterUUID) WHERE CharacterName = 'JIM'"),
              2);
    // A strip's title is its scene's number, which is how scene 2's strip is found below.
    EXPECT_EQ(file.column("SELECT Title FROM tblStrip ORDER BY Title"), QStringList({"1", "2"}));

    // These keys are read before the second revision exists: back() names the newest revision, so
    // after addRevision it gives BLUE.
    const QString firstRevision = file.revisions().back()->scriptRevisionUUID();
    const QString scene2 = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 1");
    const QString strip2 = file.text("SELECT StripUUID FROM tblStrip WHERE Title = '2'");

    session.addRevision(QStringLiteral("BLUE"));
    const QString secondRevision = file.revisions().back()->scriptRevisionUUID();
    // Edits a copy of the bytes in one line of scene 2, so scene 1 arrives exactly as before.
    QByteArray changed = script;
    changed.replace("Maybe there's a job for me here.", "Maybe there's no job for me here.");
    ASSERT_TRUE(session.importFile(file.writeFile(QStringLiteral("radio-blue.fdx"), changed)));
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].message, "The script has imported successfully.");

    // Scene 2 has a new version under the same key, its strip still linked; the old text went to
    // a row of its own in the first revision.
    EXPECT_EQ(file.text("SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND "
                        "CurrentVersionFlag = 1"),
              scene2);
    EXPECT_EQ(file.text("SELECT ScriptRevisionUUID FROM tblScene WHERE SceneUUID = ?", {scene2}),
              secondRevision);
    EXPECT_EQ(file.text("SELECT StripUUID FROM tblStripScene WHERE SceneUUID = ? AND DeletedFlag "
                        "= 0",
                        {scene2}),
              strip2);
    // Two apostrophes inside an SQL string stand for one, so the text sought is Maybe there's no
    // job for me here.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart WHERE SceneUUID = ? AND "
                           "ScriptText = 'Maybe there''s no job for me here.'",
                           {scene2}),
              1);
    // The superseded version keeps the scene number but has a key of its own, so it is found by
    // its cleared flag.
    const QString earlier = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 0");
    ASSERT_FALSE(earlier.isEmpty());
    EXPECT_EQ(file.text("SELECT ScriptRevisionUUID FROM tblScene WHERE SceneUUID = ?", {earlier}),
              firstRevision);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart WHERE SceneUUID = ? AND "
                           "ScriptText = 'Maybe there''s a job for me here.'",
                           {earlier}),
              1);
    // Scene 1 did not change: it stays in the first revision.
    EXPECT_EQ(file.text("SELECT ScriptRevisionUUID FROM tblScene WHERE SceneNumber = '1' AND "
                        "CurrentVersionFlag = 1"),
              firstRevision);
    // Counts all versions, with no flag in the query, so 1 shows that no superseded copy of scene
    // 1 was made.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE SceneNumber = '1'"), 1);
}

TEST(FirstImport, UnlockedPagesEndWithThePageNumberAlertAndChangeNothing) {
    for (const char* name : {"fdx_radio-studio_finaldraft-v5.fdx", "fdx_radio-studio_fadein.fdx"}) {
        SCOPED_TRACE(name);
        DriverSession session;
        // The revision is added before the snapshot; left to importFile, it would appear as a
        // change.
        session.addRevision();
        const QString before = session.file.snapshot();
        ASSERT_TRUE(session.importFile(scriptFixturePath(QString::fromLatin1(name))));
        ASSERT_EQ(session.host.alerts.size(), 1);
        EXPECT_EQ(session.host.alerts[0].title, "Import Final Draft Script");
        EXPECT_TRUE(
            session.host.alerts[0].message.startsWith("The script must have page numbers."));
        EXPECT_EQ(session.host.previews, 0);
        EXPECT_EQ(session.file.snapshot(), before);
    }
}

TEST(FirstImport, A4PDFCountsAContinuedSpeakerAsOneCharacter) {
    DriverSession session;
    ASSERT_TRUE(session.importFile(scriptFixturePath(QString::fromLatin1(kA4))));
    EXPECT_EQ(session.host.pdfSheets, 1);
    ASSERT_TRUE(session.host.alerts.isEmpty())
        << session.host.alerts.value(0).message.toStdString();
    EXPECT_EQ(session.file.integer("SELECT COUNT(*) FROM tblCharacter WHERE CharacterName = "
                                   "'HERO 1'"),
              1);
    // The space before % matters: HERO 1 (CONT'D) would match and fail the test, while HERO 1
    // itself and HERO 10 do not match.
    EXPECT_EQ(session.file.integer("SELECT COUNT(*) FROM tblCharacter WHERE CharacterName LIKE "
                                   "'HERO 1 %'"),
              0);
}

}  // namespace tarvo::test
