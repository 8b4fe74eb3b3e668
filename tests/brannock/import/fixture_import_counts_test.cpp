// Every screenplay fixture imported as the driver reads it (the production's INT/EXT and
// DAY/NIGHT titles handed to the PDF reader, a Final Draft file without locked pages refused),
// and what the import made of it: a change to any reader that moves a real script's scenes,
// sets, characters or speeches shows here, fixture by fixture, against the counts the fixtures
// give.

#include "brannock/parsers/mmxml_parsed_script.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/text_parsed_script.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "import_test_file.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace tarvo::test {

namespace {

// Table and cast both come from Record, so the static_cast holds only as long as the cache for
// Record's table holds Record objects. Titles come back in the cache's order, and an empty cache
// gives an empty list.
template <class Record>
QStringList titlesOf(kestrin::Production& production) {
    QStringList titles;
    for (const auto& record : production.cache(Record::tableDef()).records()) {
        titles.append(static_cast<const Record&>(*record).title());
    }
    return titles;
}

// `locked`: a Final Draft file given its first page locked, as the tests lock one that has none.
std::shared_ptr<brannock::PDFParsedScript> parsedFixture(ImportTestFile& file, const QString& name,
                                                         bool locked) {
    // The suffix is the text after the last dot and is compared case-sensitively, so a name ending
    // in .PDF would fall through to the text reader at the end.
    const QString suffix = QFileInfo(name).suffix();
    if (suffix == u"pdf") {
        auto reader =
            std::make_shared<brannock::PDFParsedScript>(scriptFixturePath(name), 1, QString());
        // The titles are set before main(), which does the reading. They are taken from this
        // test's own production, so the reader sees the same entries the import will later meet.
        reader->setIntExtTitles(titlesOf<kestrin::IntExt>(file.production()));
        reader->setDayNightTitles(titlesOf<kestrin::DayNight>(file.production()));
        reader->main();
        return reader;
    }
    if (suffix == u"fdx") {
        const QByteArray data = scriptFixture(name);
        // Locking adds a locked-page element to the bytes before they are parsed, which is what
        // lets a file without one get past the page check below.
        auto reader = brannock::XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(
            locked ? withFirstPageLocked(data) : data);
        reader->main();
        if (reader->pageOffsets().empty()) {
            // A null script is the refusal signal: importCounts turns it into a refused result
            // without running an import.
            return nullptr;  // the driver refuses it: "The script must have page numbers..."
        }
        // The XML reader is a different type from the one the import takes, so its results are
        // wrapped in a PDFParsedScript. The PDF branch returns its reader directly for the same
        // reason.
        return brannock::PDFParsedScript::withResults(
            reader->scenes(), reader->scriptParts(), reader->pdfElements(),
            reader->originalPagesCount(), reader->endOfActPages());
    }
    if (suffix == u"xml") {
        auto reader =
            brannock::MMXMLParsedScript::withScriptDataOkayWithoutSceneNumbers(scriptFixture(name));
        reader->main();
        return brannock::PDFParsedScript::withResults(
            reader->scenes(), reader->scriptParts(), reader->pdfElements(),
            reader->originalPagesCount(), reader->endOfActPages());
    }
    // Every other suffix lands here, .txt and .fountain alike; only the latter switches the
    // Fountain reading on. This reader is given the INT/EXT titles but no DAY/NIGHT ones.
    brannock::TextParsedScript reader(scriptFixture(name));
    reader.setIntExtTitles(titlesOf<kestrin::IntExt>(file.production()));
    reader.setFountainFile(suffix == u"fountain");
    reader.main();
    // The results are a reference obtained from the local reader, so the wrapping has to happen
    // before this function returns.
    const brannock::PDFParsedScriptResults& results = reader.results();
    return brannock::PDFParsedScript::withResults(results.scenes, results.scriptParts,
                                                  results.elements, results.pageCount,
                                                  results.endOfActPages);
}

// Field order matters: the table of cases fills this struct by position. A new field in the middle
// would shift the numbers of every row after it.
struct ImportCounts {
    bool refused = false;  // by the driver, before any import
    qint64 scenes = 0;     // with a heading
    qint64 sets = 0;
    qint64 characters = 0;
    qint64 speeches = 0;  // dialogue and dual-dialogue parts
    qint64 dual = 0;      // dual-dialogue parts
    qint64 action = 0;
    qint64 intExts = 0;    // entries, the production's three included
    qint64 dayNights = 0;  // entries, the production's own included

    // Compares the refused flag as well as the counts, so a refused script never equals an
    // imported one that happened to give zeros.
    bool operator==(const ImportCounts&) const = default;
};

// Lets a failed comparison print readable numbers, in the order of the table's rows but without
// the leading false: the locked radio-studio file prints as {2, 2, 4, 4, 0, 3, 3, 4}.
std::ostream& operator<<(std::ostream& out, const ImportCounts& c) {
    if (c.refused) {
        return out << "refused";
    }
    return out << "{" << c.scenes << ", " << c.sets << ", " << c.characters << ", " << c.speeches
               << ", " << c.dual << ", " << c.action << ", " << c.intExts << ", " << c.dayNights
               << "}";
}

// Each call builds its own production, so entries added by one fixture can't raise the counts of
// the next. The revision is added first because the import request lists the revisions present
// when it is made.
ImportCounts importCounts(const QString& name, bool locked) {
    ImportTestFile file;
    file.addRevision();
    const auto script = parsedFixture(file, name, locked);
    if (!script) {
        // Only the flag is set and the counts keep their zero defaults, which is also what {true}
        // gives in the table.
        return ImportCounts{true};
    }
    const auto result = file.runImport(script);
    // A failed import is reported here but doesn't stop the function; the counts are still read,
    // so the caller's comparison shows how far they are off.
    EXPECT_EQ(result.outcome, brannock::ScriptImportResult::Outcome::Imported);
    const auto count = [&file](const char* sql) { return file.integer(sql); };
    ImportCounts counts;
    counts.scenes = count(
        "SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1 AND HasHeadingFlag = 1 AND "
        "DeletedFlag = 0");
    counts.sets = count("SELECT COUNT(*) FROM tblSceneLocation WHERE DeletedFlag = 0");
    counts.characters = count("SELECT COUNT(*) FROM tblCharacter WHERE DeletedFlag = 0");
    // Dual-dialogue parts are counted here and again below, so the two figures overlap: 849
    // speeches with 2 dual means 847 of part type 3 and 2 of part type 5.
    counts.speeches =
        count("SELECT COUNT(*) FROM tblScriptPart WHERE DeletedFlag = 0 AND PartType IN (3, 5)");
    counts.dual =
        count("SELECT COUNT(*) FROM tblScriptPart WHERE DeletedFlag = 0 AND PartType = 5");
    counts.action =
        count("SELECT COUNT(*) FROM tblScriptPart WHERE DeletedFlag = 0 AND PartType = 2");
    counts.intExts = count("SELECT COUNT(*) FROM tblIntExt WHERE DeletedFlag = 0");
    counts.dayNights = count("SELECT COUNT(*) FROM tblDayNight WHERE DeletedFlag = 0");
    return counts;
}

}  // namespace

TEST(FixtureImportCounts, EveryScriptFixtureGivesItsKnownScenesSetsCharactersAndSpeeches) {
    // A Final Draft fixture without locked pages is listed twice, once as it stands and refused,
    // once locked and imported. The locked flag has no effect on other formats. The text files
    // made from a Final Draft script expect the same counts as its locked row, such as 114 scenes
    // and 849 speeches for the vikings feature.
    const struct {
        const char* name;
        bool locked;
        ImportCounts counts;
    } cases[] = {
        {"fdx_radio-studio_finaldraft-v5.fdx", false, {true}},
        {"fdx_radio-studio_finaldraft-v5.fdx", true, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"fdx_radio-studio_fadein.fdx", false, {true}},
        {"fdx_radio-studio_fadein.fdx", true, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"fdx_radio-studio_second-heading-unnumbered.fdx", false, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"fdx_radio-studio_numbered-dialogue.fdx", false, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"fdx_radio-studio_note-in-speech.fdx", false, {true}},
        {"fdx_radio-studio_note-in-speech.fdx", true, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"fdx_radio-studio_curly-names.fdx", false, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"fdx_vikings-scrambled_v4_dual-dialogue.fdx", false, {true}},
        {"fdx_vikings-scrambled_v4_dual-dialogue.fdx",
         true,
         {false, 114, 52, 34, 849, 2, 757, 3, 24}},
        {"fdx_vikings-scrambled_many-numbered-scenes.fdx",
         false,
         {false, 412, 52, 34, 864, 2, 762, 3, 24}},
        {"screenwriter_sample.xml", false, {false, 2, 1, 2, 4, 2, 1, 3, 4}},
        {"pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf",
         false,
         {false, 16, 9, 7, 321, 0, 108, 3, 11}},
        {"pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf",
         false,
         {false, 10, 9, 11, 15, 2, 21, 3, 6}},
        {"pdf_vikings-12-scenes_liberation-serif_qpdfwriter.pdf",
         false,
         {false, 11, 9, 11, 130, 0, 124, 3, 10}},
        {"pdf_spacing-operators_helvetica.pdf", false, {false, 1, 1, 2, 2, 0, 3, 3, 4}},
        {"txt_radio-studio_from-fdx.txt", false, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"txt_radio-studio_numbered.txt", false, {false, 2, 2, 4, 4, 0, 3, 3, 4}},
        {"txt_vikings-scrambled_from-fdx.txt", false, {false, 114, 52, 34, 849, 2, 757, 3, 24}},
        {"txt_vikings-scrambled_numbered.txt", false, {false, 114, 52, 34, 849, 2, 757, 3, 24}},
        {"fountain_headings.fountain", false, {false, 6, 5, 0, 0, 0, 7, 5, 5}},
        {"fountain_speeches.fountain", false, {false, 2, 2, 7, 7, 2, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // All cases share one comparison, so the trace is what names the fixture in a failure; the
        // added word tells the two rows of one file apart.
        SCOPED_TRACE(std::string(c.name) + (c.locked ? " locked" : ""));
        const ImportCounts counts = importCounts(QString::fromLatin1(c.name), c.locked);
        // EXPECT rather than ASSERT, so one changed fixture doesn't hide the results of those
        // after it.
        EXPECT_EQ(counts, c.counts);
    }
}

}  // namespace tarvo::test
