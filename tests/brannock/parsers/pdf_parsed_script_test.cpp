// Tests of the PDF import on the real fixtures (a multicam script printed one character per
// operator, an A4 script with CID fonts, two flips of the transformation and dual dialogue) and
// of the finish codes for broken, locked and hostile files.

#include "brannock/parsers/pdf_parsed_script.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace {

using test::scriptFixturePath;

const char kMulticam[] = "pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf";
const char kA4[] = "pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf";

class RecordingPDFDelegate : public PDFParsedScriptDelegate {
public:
    void pdfParsedScriptWillParsePage(PDFParsedScript&, qint64 page, qint64 pages) override {
        progress.emplace_back(page, pages);
    }
    void pdfParsedScriptDidFinish(PDFParsedScript&, qint64 code) override { codes.push_back(code); }
    std::vector<std::pair<qint64, qint64>> progress;
    std::vector<qint64> codes;
};

struct PDFRun {
    std::shared_ptr<PDFParsedScript> script;
    std::shared_ptr<RecordingPDFDelegate> delegate;
    qint64 code() const { return delegate->codes.size() == 1 ? delegate->codes.front() : 0; }
};

PDFRun parse(const QString& path, qint64 startingPage, const QString& password = QString()) {
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(path, startingPage, password);
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    run.script->setDelegate(run.delegate);
    run.script->main();
    return run;
}

std::vector<const ScriptImportScriptPart*> partsOfType(const PDFParsedScript& script, qint64 type) {
    std::vector<const ScriptImportScriptPart*> parts;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == type) {
            parts.push_back(&part);
        }
    }
    return parts;
}

TEST(PDFParsedScript, MulticamScriptFromPageTwo) {
    const PDFRun run = parse(scriptFixturePath(kMulticam), 2);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const PDFParsedScript& script = *run.script;
    EXPECT_EQ(script.paperSize(), QSizeF(612, 792));

    QStringList placeHeadings;
    QStringList placePages;
    QSet<QString> headingTexts;
    for (const ScriptImportScriptPart* heading : partsOfType(script, kPartSceneHeading)) {
        EXPECT_FALSE(heading->scriptText.isEmpty());
        headingTexts.insert(heading->scriptText);
        if (heading->scriptText.startsWith("INT.") || heading->scriptText.startsWith("EXT.")) {
            placeHeadings.append(heading->scriptText);
            placePages.append(heading->pageNumber);
        }
    }
    ASSERT_EQ(placeHeadings.size(), 16);
    EXPECT_EQ(placeHeadings.front(), "INT. WEWAK ZEXUPUQ UPYBOXEBY - HUR");
    EXPECT_EQ(placePages.front(), "1");
    EXPECT_EQ(placeHeadings.back(), "INT. ZEXUPUQ QAG - HUR");
    EXPECT_EQ(placePages.back(), "52");
    EXPECT_TRUE(placeHeadings.contains(QString::fromUtf8("INT. YSUREZU’U UJAZOPODA - GADYZ")));

    // No scene starts at a character cue.
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (!part.character.isEmpty()) {
            EXPECT_FALSE(headingTexts.contains(part.character)) << part.character.toStdString();
        }
    }

    QStringList acts;
    QStringList actPages;
    for (const ScriptImportScene& scene : script.scenes()) {
        EXPECT_EQ(scene.sceneNumber, "");
        if (acts.isEmpty() || acts.back() != scene.act) {
            acts.append(scene.act);
            actPages.append(scene.scriptPageNumber);
        }
    }
    EXPECT_EQ(acts, QStringList({"ACT THREE", "ACT TWO", "ACT ONE"}));
    EXPECT_EQ(actPages.mid(1), QStringList({"8", "25"}));
    EXPECT_EQ(script.endOfActPages(), QStringList({"7", "24", "51"}));
}

TEST(PDFParsedScript, A4ScriptWithTwoFlipsReadsUprightFromPageOne) {
    const PDFRun run = parse(scriptFixturePath(kA4), 1);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const PDFParsedScript& script = *run.script;
    EXPECT_NEAR(script.paperSize().width(), 595.28, 0.001);
    EXPECT_NEAR(script.paperSize().height(), 841.89, 0.001);

    const auto headings = partsOfType(script, kPartSceneHeading);
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings.front()->scriptText, "INT. BASIC BLOCKS - DAY");
    EXPECT_EQ(headings.back()->scriptText, "INT. ROOM - DAY");
    ASSERT_FALSE(script.scenes().empty());
    EXPECT_EQ(script.scenes().front().scriptPageNumber, "1");
    EXPECT_EQ(script.scenes().back().scriptPageNumber, "4");

    QHash<QString, QString> speech;
    std::vector<const ScriptImportScriptPart*> hero1;
    for (const ScriptImportScriptPart* part : partsOfType(script, kPartDialogue)) {
        speech.insert(part->character, part->scriptText);
        if (part->character.startsWith("HERO 1")) {
            hero1.push_back(part);
        }
    }
    EXPECT_EQ(speech.value("POLISH"),
              QString::fromUtf8("Pchnąć w tę łódź jeża lub osiem skrzyń fig."));
    EXPECT_EQ(speech.value("GERMAN"),
              QString::fromUtf8("Falsches Üben von Xylophonmusik quält jeden größeren Zwerg."));

    const auto dual = partsOfType(script, kPartDualDialogue);
    ASSERT_EQ(dual.size(), 2u);
    EXPECT_EQ(dual[0]->character, "HERO 1");
    EXPECT_EQ(dual[1]->character, "HERO 2");
    int blahs = 0;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        blahs += part.scriptText.trimmed() == "Blah!" ? 1 : 0;
    }
    EXPECT_EQ(blahs, 2);
    EXPECT_EQ(dual[0]->scriptText.trimmed(), "Blah!");
    EXPECT_EQ(dual[1]->scriptText.trimmed(), "Blah!");

    // The speech split across a page break: on page 2, then continued on page 3.
    const auto split = std::find_if(hero1.begin(), hero1.end(),
                                    [](const auto* part) { return part->pageNumber == "2"; });
    ASSERT_NE(split, hero1.end());
    ASSERT_NE(split + 1, hero1.end());
    EXPECT_EQ((*(split + 1))->character, "HERO 1 (CONT'D)");
    EXPECT_EQ((*(split + 1))->pageNumber, "3");
}

TEST(PDFParsedScript, StartingPageBeyondTheLastGivesAnEmptyResult) {
    const PDFRun run = parse(scriptFixturePath(kA4), 9);
    EXPECT_EQ(run.code(), kPDFFinishedOK);
    EXPECT_TRUE(run.script->scenes().empty());
    EXPECT_TRUE(run.script->scriptParts().empty());
    // The completed layouts: nothing measured, so the screenplay defaults.
    ASSERT_NE(run.script->pdfElementForType(kElementAction), nullptr);
    EXPECT_EQ(run.script->pdfElementForType(kElementAction)->leftIndent, 108.0f);
    EXPECT_EQ(run.script->pdfElementForType(kElementAction)->spaceBefore, 12);
}

TEST(PDFParsedScript, BrokenFilesEndWithOneNotAPDFCode) {
    tarvo::test::TempFolder folder;
    const QByteArray pdf = test::scriptFixtureData(kA4);
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {{"truncated.pdf", pdf.left(pdf.size() / 3)},
                 {"plain.pdf", QByteArray("INT. KITCHEN - DAY\n")},
                 {"empty.pdf", QByteArray()}};
    for (const auto& c : cases) {
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.data);
        file.close();
        const PDFRun run = parse(folder.filePath(c.name), 1);
        EXPECT_EQ(run.delegate->codes, std::vector<qint64>{kPDFNotAPDF}) << c.name;
    }
    EXPECT_EQ(parse(folder.filePath("missing.pdf"), 1).delegate->codes,
              std::vector<qint64>{kPDFNotAPDF});
}

TEST(PDFParsedScript, EncryptedFileNeedsItsPassword) {
    tarvo::test::TempFolder folder;
    const QString locked = folder.filePath("locked.pdf");
    ASSERT_TRUE(test::writeEncryptedCopy(scriptFixturePath(kA4), locked, "film"));
    EXPECT_EQ(parse(locked, 1).delegate->codes, std::vector<qint64>{kPDFLocked});
    EXPECT_EQ(parse(locked, 1, "").delegate->codes, std::vector<qint64>{kPDFLocked});
    EXPECT_EQ(parse(locked, 1, "wrong").delegate->codes, std::vector<qint64>{kPDFWrongPassword});
    const PDFRun opened = parse(locked, 1, "film");
    ASSERT_EQ(opened.code(), kPDFFinishedOK);
    EXPECT_EQ(opened.script->scenes().size(),
              parse(scriptFixturePath(kA4), 1).script->scenes().size());
}

TEST(PDFParsedScript, ContentBombEndsWithoutRoomForText) {
    tarvo::test::TempFolder folder;
    const QString bomb = folder.filePath("bomb.pdf");
    // 80 MB of spaces deflate to a few hundred kilobytes.
    ASSERT_TRUE(test::writeOnePagePDF(bomb, std::string(std::size_t(80) << 20, ' '), true));
    EXPECT_LT(QFile(bomb).size(), 1 << 20);
    EXPECT_EQ(parse(bomb, 1).delegate->codes, std::vector<qint64>{kPDFNoRoomForText});
}

TEST(PDFParsedScript, HostileContentEndsWithOneCode) {
    tarvo::test::TempFolder folder;
    const std::string cases[] = {
        // Operators beyond the page's cap.
        [] {
            std::string many;
            for (int i = 0; i < (1 << 22) + 10; ++i) {
                many += "q Q ";
            }
            return many;
        }(),
        // Unbalanced arrays, dictionaries and strings, huge and non-finite numbers.
        "BT /F1 12 Tf 1e308 1e308 Td [ [ [ (A) ] << /X [ >> ] TJ (unclosed Tj ET",
        "BT /F1 12 Tf 1 0 0 1 -1e38 3e38 Tm (Far) Tj 0 0 0 0 0 0 cm (Flat) Tj ET",
        "BT /F1 12 Tf 72 700 Td ID \x01\x02 EI (After) Tj ET",
    };
    int index = 0;
    for (const std::string& content : cases) {
        const QString path = folder.filePath(QStringLiteral("hostile%1.pdf").arg(index++));
        ASSERT_TRUE(test::writeOnePagePDF(path, content, true));
        const PDFRun run = parse(path, 1);
        ASSERT_EQ(run.delegate->codes.size(), 1u) << index;
        if (index == 1) {
            EXPECT_EQ(run.code(), kPDFNoRoomForText);
        } else {
            EXPECT_EQ(run.code(), kPDFFinishedOK) << index;
        }
    }
}

TEST(PDFParsedScript, CancelledOrFilelessOperationReportsNothing) {
    auto cancelled = std::make_shared<PDFParsedScript>(scriptFixturePath(kA4), 1, QString());
    auto delegate = std::make_shared<RecordingPDFDelegate>();
    cancelled->setDelegate(delegate);
    cancelled->cancel();
    cancelled->main();
    PDFParsedScript fileless;
    fileless.setDelegate(delegate);
    fileless.main();
    EXPECT_TRUE(delegate->codes.empty());
    EXPECT_TRUE(cancelled->scenes().empty());
}

TEST(PDFParsedScript, PassWithoutSceneNumbersReportsEveryPage) {
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(scriptFixturePath(kA4), 2, QString());
    run.script->setSceneNumbersAndPageHeaders(false, false);
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    run.script->setDelegate(run.delegate);
    run.script->main();
    EXPECT_EQ(run.code(), kPDFFinishedOK);
    const std::vector<std::pair<qint64, qint64>> expected = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(run.delegate->progress, expected);
    ASSERT_FALSE(run.script->scriptParts().empty());
    // The first page read keeps its printed number.
    EXPECT_EQ(run.script->scriptParts().front().pageNumber, "2");
}

}  // namespace
}  // namespace brannock
