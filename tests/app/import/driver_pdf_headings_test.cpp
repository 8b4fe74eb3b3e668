// The driver over PDF scripts without scene numbers: the production's DAY/NIGHT titles reach the
// reader, so that a place and one of its times of day heads a scene of a script whose headings
// carry INT/EXT, and a time of day read with its year in brackets is the production's own; a
// word processor's PDF, whose text stands at one inch, says why no scene was found.

#include "brannock/parsers/screenplay_pdf_writer.h"
#include "driver_session.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

using brannock::test::row;
using brannock::test::ScreenplayPrint;
using Kind = brannock::test::ScreenplayRow::Kind;

// Prints short scripts to PDF files and runs them through the import driver, one that must import
// and one that must be refused. A row's kind sets where its text stands on the page, and the
// outcome turns on that as well as on the words. An empty path stands for a PDF that was not
// written. Both tests check the alerts separately, as importFile also returns true when the flow
// ends in one.
QString writtenPDF(ImportTestFile& file, const char* name, const ScreenplayPrint& print) {
    const QString path = file.folder().filePath(QString::fromLatin1(name));
    return brannock::test::writeScreenplayPDF(path, print) ? path : QString();
}

}  // namespace

TEST(DriverPDFHeadings, APlaceAndOneOfTheProductionsTimesOfDayHeadsAScene) {
    DriverSession session;
    ImportTestFile& file = session.file;
    // Must be in the list before the import runs: RIVERBANK - GOLDEN HOUR has no INT or EXT and
    // can head a scene only through this title.
    ASSERT_TRUE(kestrin::addDayNight(file.production(), QStringLiteral("GOLDEN HOUR")));
    ScreenplayPrint print;
    print.pages = {
        {QString(),
         {row(0, Kind::Action, "FADE IN:"), row(2, Kind::Action, "A FAT CATFISH"),
          row(4, Kind::Action, "glides through the murky water."),
          row(7, Kind::Heading, "EXT. RIVER - NIGHT (1973)"),
          row(9, Kind::Action, "Edward wades in."),
          row(12, Kind::Heading, "RIVERBANK - GOLDEN HOUR"), row(14, Kind::Action, "Sandra waits."),
          row(16, Kind::Cue, "SANDRA"), row(17, Kind::Dialogue, "You caught it.")}}};
    ASSERT_TRUE(session.importFile(writtenPDF(file, "big-fish.pdf", print)));
    ASSERT_TRUE(session.host.alerts.isEmpty())
        << session.host.alerts.value(0).message.toStdString();
    EXPECT_EQ(session.finishedImports, 1);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1"), 2);
    // The inner join drops a scene with no linked time of day, so two scenes give one row:
    // Extension keeps NIGHT (1973) as printed, while the linked title is plain NIGHT.
    EXPECT_EQ(file.column("SELECT tblScene.Extension || ' ' || tblDayNight.Title FROM tblScene "
                          "JOIN tblDayNight USING (DayNightUUID) WHERE CurrentVersionFlag = 1 "
                          "ORDER BY tblScene.SortOrder"),
              QStringList({"NIGHT (1973) NIGHT"}));
    // Text ahead of the first heading gets no scene of its own but goes into scene 1, which so
    // holds three opening lines, the heading and one action.
    EXPECT_EQ(file.column("SELECT ScriptText FROM tblScriptPart JOIN tblScene USING (SceneUUID) "
                          "WHERE CurrentVersionFlag = 1 AND tblScene.SortOrder = 1 "
                          "ORDER BY PageOrder"),
              QStringList({"FADE IN:", "A FAT CATFISH", "glides through the murky water.",
                           "EXT. RIVER - NIGHT (1973)", "Edward wades in."}));
}

TEST(DriverPDFHeadings, AWordProcessorsPDFSaysWhyNoSceneWasFound) {
    DriverSession session;
    // Added before the snapshot, because importFile adds a revision itself when there is no
    // driver, and that would change the database between the two snapshots.
    session.addRevision();
    ImportTestFile& file = session.file;
    ScreenplayPrint print;
    // INT. KITCHEN - DAY would pass as a heading by its words; set as Left, it stands outside the
    // margin where headings are looked for.
    print.pages = {{QString(),
                    {row(0, Kind::Left, "INT. KITCHEN - DAY"), row(2, Kind::Left, "Ana cooks."),
                     row(4, Kind::Cue, "ANA"), row(5, Kind::Dialogue, "Dinner!")}}};
    const QString before = file.snapshot();
    ASSERT_TRUE(session.importFile(writtenPDF(file, "letter.pdf", print)));
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].title, "Import Script");
    EXPECT_EQ(session.host.alerts[0].message,
              "No scenes were found in the script, so there is nothing to import. Tarvo finds the "
              "scene headings of a pdf without scene numbers at a screenplay's action margin, 1.4 "
              "to 1.7 inches from the left edge of the page, and most of the text of this pdf "
              "starts 1.0 inches from it, as a word processor sets it. Print the script to pdf "
              "from a screenwriting program, or import its Final Draft (fdx) or Fountain file.");
    EXPECT_EQ(session.host.previews, 0);
    EXPECT_EQ(file.snapshot(), before);
}

}  // namespace tarvo::test
