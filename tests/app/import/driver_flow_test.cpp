// The driver's flow around the import: files without a reader, a script without scenes, a Final
// Draft script without locked pages, an empty, undecodable or damaged exchange file, a PDF without
// pages, a preview cancelled, a plain-text script, a Fountain script chosen or zipped, and the
// first import into a series episode (its board and the character review that ends it).

#include "brannock/parsers/script_fixtures.h"
#include "brannock/parsers/test_zip_writer.h"
#include "driver_session.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/records/episode.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tarvo::test {

// importFile returns true for the refused files too, so a refusal shows through the host's alerts
// and not through the return value. That nothing was written is proved by comparing a snapshot of
// the production file taken before the import with one taken after it.
TEST(DriverFlow, NothingIsWrittenWithoutAReaderAScriptOrAProceed) {
    const struct {
        const char* label;
        const char* fileName;
        // A QByteArray and not a const char*, because two rows pass an explicit length. Built from
        // the literal alone, "PK\x03\x04\0\0" would end at its first zero byte and keep 4 of its 6
        // bytes.
        QByteArray contents;
        // The host's answer to the preview. It is true in the rows that expect no preview, so a
        // file wrongly let through would go on to be imported and fail the snapshot check as well.
        bool proceed;
        const char* title;  // of the one alert; "" none
        const char* message;
        // 0 means the file was turned away before the preview, 1 that it was read and shown, and
        // then declined through proceed.
        int previews;
    } cases[] = {
        {"unknown type", "script.doc", "INT. KITCHEN - DAY", true, "Import Zipped Script",
         "The zip file doesn't seem to contain a known script file type: fdx, mmx, pdf, txt, "
         "fountain, oskelares.",
         0},
        {"binary text file", "script.txt", QByteArray("PK\x03\x04\0\0", 6), true,
         "Import Plain Text Script",
         "\u201cscript.txt\u201d does not hold plain text, so it cannot be read as a script.", 0},
        {"text without headings", "notes.txt", "Call Ann about the van.", true, "Import Script",
         "No scenes were found in the script, so there is nothing to import.", 0},
        // Without locked pages a Final Draft script has no page numbers, numbered or not.
        {"unnumbered Final Draft file without locked pages", "empty.fdx",
         "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\"><Content>"
         "<Paragraph Type=\"Action\"><Text>Nothing happens.</Text></Paragraph></Content>"
         "</FinalDraft>",
         true, "Import Final Draft Script",
         "The script must have page numbers. Be sure to Lock the Pages under the Production menu "
         "in Final Draft before importing.",
         0},
        // The readers read a script without scene numbers too: read as a numbered one, it would
        // give no scene, an empty preview and "The script has imported successfully."
        {"unnumbered Final Draft file with locked pages", "kitchen.fdx",
         "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\"><Content>"
         "<Paragraph Type=\"Scene Heading\"><Text>INT. KITCHEN - DAY</Text></Paragraph>"
         "<Paragraph Type=\"Action\"><Text>Ann waits.</Text></Paragraph></Content>"
         "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/></LockedPages></FinalDraft>",
         false, "", "", 1},
        {"unbalanced Final Draft file", "broken.fdx",
         "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\"><Content>"
         "<Paragraph Type=\"Scene Heading\"><Text>INT. ROOM - DAY</Text></Content></FinalDraft>",
         true, "Import Final Draft Script", "Unable to read the file.", 0},
        // An exchange file that is empty or no text is said to be so: ending without a word would
        // leave the user's choice of a file unanswered.
        {"empty exchange file", "script.oskelares", "", true, "Import Tarvo Exchange File",
         "\u201cscript.oskelares\u201d is empty, so there is no script to import.", 0},
        {"exchange file not UTF-8", "script.oskelares", QByteArray("<SCRIPT\xff\xfe>", 10), true,
         "Import Tarvo Exchange File",
         "\u201cscript.oskelares\u201d is not a Tarvo exchange file: its text is not UTF-8.", 0},
        {"preview cancelled", "radio.fdx", radioStudioWithLockedPage(), false, "", "", 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        DriverSession session;
        session.addRevision();
        session.host.proceed = entry.proceed;
        // Taken after addRevision, so the added revision belongs to the starting state and does
        // not count as a change made by the import.
        const QString before = session.file.snapshot();
        // A failed ASSERT leaves the whole test, not just this pass of the loop, so the later rows
        // would not run. The EXPECT checks below let the loop go on, and the trace names the row
        // that failed.
        ASSERT_TRUE(session.importFile(
            session.file.writeFile(QString::fromUtf8(entry.fileName), entry.contents)));
        EXPECT_EQ(session.host.previews, entry.previews);
        // Tests the first character of the title: for "" that is the terminating zero, which
        // selects the branch that wants no alert.
        if (*entry.title) {
            // The size is asserted, not merely expected, because alerts[0] is read next and must
            // exist.
            ASSERT_EQ(session.host.alerts.size(), 1);
            EXPECT_EQ(session.host.alerts[0].title, entry.title);
            EXPECT_EQ(session.host.alerts[0].message, entry.message);
        } else {
            EXPECT_TRUE(session.host.alerts.isEmpty());
        }
        // The progress display must be stopped on the refused and cancelled paths too, not just
        // after a finished import.
        EXPECT_FALSE(session.host.progressRunning);
        EXPECT_EQ(session.file.snapshot(), before);
    }
}

// An exchange file read whole goes to the preview; one whose records break off is refused, since
// what was read before the break is not the script.
TEST(DriverFlow, AnExchangeFileIsPreviewedWholeOrRefusedWhenDamaged) {
    // Puts a value between an opening and a closing tag: wrap("A", "b") gives <A>b</A>. It escapes
    // nothing, so the value may itself be a run of tagged records.
    const auto wrap = [](const QString& tag, const QString& value) {
        return u'<' + tag + u'>' + value + QStringLiteral("</") + tag + u'>';
    };
    // One id serves as scene ID, scene number and sort order, so sceneRecord(2) is scene "2" in
    // second place.
    const auto sceneRecord = [](qint64 id) {
        brannock::ScriptImportScene scene;
        scene.sceneID = id;
        scene.sceneNumber = QString::number(id);
        scene.sortOrder = id;
        scene.scriptPageNumber = QStringLiteral("1");
        scene.hasHeading = 1;
        return scene.encryptedScriptImportScene();
    };
    // Two parts for a scene, heading first. The IDs come from the scene's, so they do not collide:
    // scene 1 gets parts 1 and 2, scene 2 gets parts 3 and 4.
    const auto partRecords = [](qint64 scene) {
        brannock::ScriptImportScriptPart heading;
        heading.scriptPartID = scene * 2 - 1;
        heading.sceneID = scene;
        heading.pageNumber = QStringLiteral("1");
        heading.partType = brannock::kPartSceneHeading;
        heading.scriptText = QStringLiteral("INT. KITCHEN - DAY");
        // The copy carries over the scene ID and page number, so the action falls in the same
        // scene and on the same page as its heading.
        brannock::ScriptImportScriptPart action = heading;
        action.scriptPartID = scene * 2;
        action.partType = brannock::kPartAction;
        action.scriptText = QStringLiteral("Ann waits.");
        return heading.encryptedScriptImportScriptPart() + action.encryptedScriptImportScriptPart();
    };
    // Both rows share these undamaged parts, so the scene records alone decide between preview and
    // refusal.
    const QString parts =
        wrap(QStringLiteral("SCRIPTIMPORTSCRIPTPARTS"), partRecords(1) + partRecords(2));
    QString cutOff = sceneRecord(2);
    // chop removes 20 characters by count without looking at them, so it relies on the record
    // ending in exactly this tag. In the damaged row scene 1 is still whole and the outer list
    // still closes, so a reader that merely stopped at the break would have one scene to offer.
    cutOff.chop(QStringLiteral("</SCRIPTIMPORTSCENE>").size());
    const struct {
        const char* label;
        QString scenes;
        const char* message;  // "" previewed
    } cases[] = {
        {"whole", sceneRecord(1) + sceneRecord(2), ""},
        {"second scene without its closing tag", sceneRecord(1) + cutOff,
         "\u201cscript.oskelares\u201d is damaged, so nothing was imported."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        DriverSession session;
        session.addRevision();
        // The whole file is declined at its preview, which lets the unchanged snapshot be demanded
        // of both rows.
        session.host.proceed = false;
        const QString before = session.file.snapshot();
        const QString plain = wrap(QStringLiteral("SCRIPTIMPORTSCENES"), entry.scenes) + parts;
        // The joined text is encrypted after the tag was cut, so the damage lies in the content
        // and not in this outer layer, which still decodes.
        ASSERT_TRUE(session.importFile(session.file.writeFile(
            QStringLiteral("script.oskelares"), kestrin::stringWithEncryption(plain).toUtf8())));
        if (*entry.message) {
            EXPECT_EQ(session.host.previews, 0);
            ASSERT_EQ(session.host.alerts.size(), 1);
            EXPECT_EQ(session.host.alerts[0].title, "Import Tarvo Exchange File");
            EXPECT_EQ(session.host.alerts[0].message, entry.message);
        } else {
            EXPECT_EQ(session.host.previews, 1);
            // Both scene records must arrive: a count of 1 would mean that the second was lost
            // without a word.
            EXPECT_EQ(session.host.previewedScenes, 2);
            EXPECT_TRUE(session.host.alerts.isEmpty());
        }
        EXPECT_FALSE(session.host.progressRunning);
        EXPECT_EQ(session.file.snapshot(), before);
    }
}

// A PDF without pages ends in its alert.
TEST(DriverFlow, APDFWithoutPagesSaysSo) {
    DriverSession session;
    session.addRevision();
    const QString path = session.file.folder().filePath(QStringLiteral("empty.pdf"));
    // Asserted because a missing file would test a different failure from a PDF that opens and has
    // no pages.
    ASSERT_TRUE(brannock::test::writePDFWithoutPages(path));
    ASSERT_TRUE(session.importFile(path));
    EXPECT_EQ(session.host.previews, 0);
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].title, "Import PDF");
    EXPECT_EQ(session.host.alerts[0].message, "The pdf is appears to have no pages.");
}

TEST(DriverFlow, APlainTextFileThatCannotBeReadSaysSoAndWritesNothing) {
    DriverSession session;
    session.addRevision();
    const QString before = session.file.snapshot();
    // Chosen, then gone before it was read.
    const QString path = session.file.writeFile(QStringLiteral("script.txt"), "INT. ROOM - DAY");
    // The removal must succeed: a file left in place would be read as the script it holds.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(session.importFile(path));
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].title, "Import Plain Text Script");
    EXPECT_EQ(session.host.alerts[0].message, "The file cannot be read.");
    EXPECT_FALSE(session.host.progressRunning);
    EXPECT_EQ(session.file.snapshot(), before);
}

TEST(DriverFlow, APlainTextScriptImportsItsNumberedScenesAndCharacters) {
    DriverSession session;
    ImportTestFile& file = session.file;
    // proceed is left at its default here, and the single finished import below shows that the
    // default accepts the preview.
    ASSERT_TRUE(session.importFile(
        file.writeFile(QStringLiteral("radio.txt"),
                       scriptFixture(QStringLiteral("txt_radio-studio_numbered.txt")))));
    ASSERT_TRUE(session.host.alerts.isEmpty())
        << session.host.alerts.value(0).message.toStdString();
    EXPECT_EQ(session.host.previews, 1);
    EXPECT_EQ(session.finishedImports, 1);
    EXPECT_EQ(file.column("SELECT SceneNumber FROM tblScene WHERE CurrentVersionFlag = 1 "
                          "ORDER BY SortOrder"),
              QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // The cast sorts by value. Compared as text, "10" would come before "2".
    EXPECT_EQ(file.column("SELECT CharacterNumber || ' ' || CharacterName FROM tblCharacter "
                          "ORDER BY CAST(CharacterNumber AS INTEGER)"),
              QStringList({"1 DJ", "2 DAVE", "3 JIM", "4 KAY"}));
}

TEST(DriverFlow, AFountainScriptChosenOrZippedImportsItsScenesAndCharacters) {
    const QByteArray script = scriptFixture(QStringLiteral("fountain_speeches.fountain"));
    for (const bool zipped : {false, true}) {
        SCOPED_TRACE(zipped ? "zipped" : "chosen");
        DriverSession session;
        ImportTestFile& file = session.file;
        QString path;
        if (zipped) {
            // The archive and the script inside have different names and extensions, so the reader
            // has to be picked from the entry, studio.fountain, and not from script.zip.
            path = file.folder().filePath(QStringLiteral("script.zip"));
            ASSERT_TRUE(
                brannock::test::writeTestZip(path, {{QStringLiteral("studio.fountain"), script}}));
        } else {
            path = file.writeFile(QStringLiteral("studio.fountain"), script);
        }
        ASSERT_TRUE(session.importFile(path));
        ASSERT_TRUE(session.host.alerts.isEmpty())
            << session.host.alerts.value(0).message.toStdString();
        EXPECT_EQ(session.finishedImports, 1);
        // PartType 1 picks out the scene headings, and the version flag keeps superseded scenes
        // out of the list.
        EXPECT_EQ(file.column("SELECT ScriptText FROM tblScriptPart JOIN tblScene USING "
                              "(SceneUUID) WHERE CurrentVersionFlag = 1 AND PartType = 1 "
                              "ORDER BY SortOrder"),
                  QStringList({"INT. RADIO STUDIO - NIGHT", "EXT. STREET - NIGHT"}));
        // Ordering by number makes this a check of the numbering as well as of the names.
        EXPECT_EQ(file.column("SELECT CharacterName FROM tblCharacter "
                              "ORDER BY CAST(CharacterNumber AS INTEGER)"),
                  QStringList({"DJ", "DAVE", "MCCLANE", "HANS", "BRICK", "STEEL", "ANN"}));
    }
}

TEST(DriverFlow, FirstImportIntoASeriesEpisodeEndsWithTheCharacterReview) {
    // The 2 sets up a series; the closing-step table in the last test pairs the same value with
    // the episode's character review.
    DriverSession session(2);
    ImportTestFile& file = session.file;
    ASSERT_TRUE(session.importFile(
        file.writeFile(QStringLiteral("radio.fdx"), radioStudioWithLockedPage())));
    EXPECT_TRUE(session.host.alerts.isEmpty());
    // The review takes the place of the characters window, which closes a first import for
    // production type 1.
    EXPECT_FALSE(session.host.charactersWindowOpened);
    EXPECT_EQ(session.host.reviewedCharacters.size(), 4);
    EXPECT_TRUE(session.host.startingCharacters.isEmpty());

    const auto episode =
        kestrin::getRecordForUUID<kestrin::Episode>(file.production(), file.episodeUUID());
    ASSERT_TRUE(episode);
    // The board is found by its title, the episode number followed by " Main", so episode 101
    // would have "101 Main".
    const QString board = file.text("SELECT StripBoardUUID FROM tblStripBoard WHERE Title = ?",
                                    {episode->episodeNumber() + QStringLiteral(" Main")});
    // Without this stop, a missing board would show up below as a misleading count of 0 strips.
    ASSERT_FALSE(board.isEmpty());
    // Strips belong to days and days to a board, so the join is needed to count the strips of this
    // one board.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStripBoardDayStrip JOIN tblStripBoardDay "
                           "USING (StripBoardDayUUID) WHERE StripBoardUUID = ?",
                           {board}),
              2);
    // A series numbers no character.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblCharacter WHERE CharacterNumber <> ''"), 0);
}

}  // namespace tarvo::test

namespace tarvo::test {

TEST(DriverFlow, AlertListsAndClosingSteps) {
    const struct {
        QStringList numbers;
        const char* joined;
    } lists[] = {
        {{"12", "14A", "15"}, "12,14A,15"},
        {{"7"}, "7"},
        {{}, ""},
        {{"", "3", ""}, "3"},
    };
    // Empty numbers are dropped together with their commas: {"", "3", ""} gives "3", not ",3,".
    // The order is kept, and "14A" shows that the numbers are handled as text.
    for (const auto& entry : lists) {
        EXPECT_EQ(ScriptImportDriver::joinedSceneNumbers(entry.numbers), entry.joined);
    }
    using Step = ScriptImportDriver::ClosingStep;
    const struct {
        bool firstImport;
        qint64 productionType;
        Step step;
    } steps[] = {
        {true, 1, Step::OpenCharactersWindow},
        {false, 1, Step::SuccessAlert},
        {true, 2, Step::ReviewEpisodeCharacters},
        {false, 2, Step::ReviewEpisodeCharacters},
        {true, 3, Step::SuccessAlert},
    };
    // firstImport changes the outcome for type 1, where it chooses between the characters window
    // and the success alert. Type 2 gets the review either way, and type 3 is checked for a first
    // import only.
    for (const auto& entry : steps) {
        EXPECT_EQ(ScriptImportDriver::closingStepFor(entry.firstImport, entry.productionType),
                  entry.step);
    }
}

}  // namespace tarvo::test
