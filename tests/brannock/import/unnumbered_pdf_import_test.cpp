// A multicam PDF without scene numbers imported as the driver reads it (with the production's
// INT/EXT titles): its headings alone make scenes and strips, no INT/EXT entry comes from other
// capitals, and its cues are its characters.

#include "brannock/parsers/pdf_parsed_script.h"
#include "import_test_file.h"
#include "kestrin/records/int_ext.h"

#include <gtest/gtest.h>

namespace tarvo::test {

TEST(UnnumberedPDFImport, AMulticamScriptGivesItsScenesStripsAndCharacters) {
    ImportTestFile file;
    file.addRevision();
    QStringList titles;
    for (const auto& record : file.production().cache(kestrin::IntExt::tableDef()).records()) {
        titles.append(static_cast<const kestrin::IntExt&>(*record).title());
    }
    ASSERT_EQ(titles, QStringList({"INT", "EXT", "INT/EXT"}));
    auto reader = std::make_shared<brannock::PDFParsedScript>(
        scriptFixturePath(QStringLiteral("pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf")),
        2, QString());
    reader->setIntExtTitles(titles);
    reader->main();
    ASSERT_EQ(file.runImport(reader).outcome, brannock::ScriptImportResult::Outcome::Imported);

    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1 AND "
                           "HasHeadingFlag = 1 AND DeletedFlag = 0"),
              16);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 0"), 16);
    EXPECT_EQ(file.column("SELECT Title FROM tblIntExt WHERE DeletedFlag = 0 ORDER BY SortOrder"),
              titles);
    // Each character with the number of its speeches.
    EXPECT_EQ(file.column("SELECT CharacterName || ' ' || (SELECT COUNT(*) FROM tblScriptPart "
                          "WHERE DeletedFlag = 0 AND PartType = 3 AND (Character = CharacterName "
                          "OR Character LIKE CharacterName || ' (%')) FROM tblCharacter WHERE "
                          "DeletedFlag = 0 ORDER BY CharacterName"),
              QStringList({"EWYKO 145", "HYPEKAS 11", "KYBAB HAR 4", "RYP 19", "WYKAQU 27",
                           "YSUREZU 55", "ZOQYHY 60"}));
}

}  // namespace tarvo::test
