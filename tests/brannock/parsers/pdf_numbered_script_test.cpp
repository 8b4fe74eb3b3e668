// Tests of the PDF import on numbered screenplays printed at test time through Qt's PDF writer in
// the script font at 12 points (screenplay_pdf_writer.h): a title page before the script, scene
// numbers on both sides, a heading without a number, a wrapped heading, digits of the scene
// number inside a heading, a curly apostrophe, watermarks on every page, continued rows, (MORE)
// and (CONT'D); with the page numbers printed and without them. pdftotext is the oracle of the
// words of a page.

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/pdf_script_pages.h"
#include "screenplay_pdf_writer.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace numbered_pdf_test {

using test::row;
using test::rowAt;
using test::ScreenplayPage;
using test::ScreenplayPrint;
using test::ScreenplayRow;
using test::textsOfType;
using Kind = ScreenplayRow::Kind;

ScreenplayPage titlePage() {
    return {QString(),
            {row(18, Kind::Centred, "THE LONG ROAD NORTH"), row(20, Kind::Centred, "Written by"),
             row(22, Kind::Centred, "Ana Ferreira"), row(48, Kind::Left, "Blueprint Pictures"),
             row(49, Kind::Left, "12 Harbour Lane"), row(50, Kind::Left, "Big Sky, MT 59716")}};
}

// Four script pages; every page after the first opens with a continued heading, a heading or a
// cue, so that a page without a printed number shows its first row to the reader.
std::vector<ScreenplayPage> scriptPages(bool labels) {
    std::vector<ScreenplayPage> pages = {
        {QStringLiteral("1."),
         {row(0, Kind::Action, "FADE IN:"),
          row(2, Kind::Heading, "EXT. DESERT ROAD - NIGHT (1977)", "1"),
          row(4, Kind::Action, "A pickup truck rattles along an empty road. Dust hangs"),
          row(5, Kind::Action, "in the headlights."),
          row(7, Kind::Cue, "MAYA"),
          row(8, Kind::Dialogue, "We should have turned back at the"),
          row(9, Kind::Dialogue, "river."),
          row(11, Kind::Cue, "LEO"),
          row(12, Kind::Parenthetical, "(not looking at her)"),
          row(13, Kind::Dialogue, "Nobody turns back."),
          row(15, Kind::Heading, "INT. PICKUP TRUCK - ROUTE 191 - NIGHT", "2"),
          row(17, Kind::Action, "Maya studies a paper map by the glow of the dashboard."),
          row(19, Kind::Cue, "MAYA"),
          row(20, Kind::Dialogue, "There is a town. Eleven miles."),
          row(22, Kind::Cue, "LEO"),
          row(23, Kind::Dialogue, "Eleven miles is a long way on this"),
          row(24, Kind::Dialogue, "tank."),
          row(26, Kind::Action, "The fuel needle trembles on empty."),
          row(28, Kind::Cue, "MAYA"),
          row(29, Kind::Parenthetical, "(folding the map)"),
          row(30, Kind::Dialogue, "Then drive slower."),
          row(32, Kind::Cue, "LEO"),
          row(33, Kind::Dialogue, "Maybe they have a bed that does not"),
          row(34, Kind::More, ""),
          row(36, Kind::Transition, "(CONTINUED)")}},
        {QStringLiteral("2."),
         {row(0, Kind::Heading, "CONTINUED:", "2"), row(2, Kind::Cue, "LEO (CONT'D)"),
          row(3, Kind::Dialogue, "smell of diesel."),
          row(5, Kind::Action, "Maya laughs despite herself."),
          row(7, Kind::Heading, "INT. GAS STATION - NIGHT"),
          row(9, Kind::Action, "Fluorescent light. A radio plays to nobody."),
          row(11, Kind::Cue, "ROSA"), row(12, Kind::Dialogue, "We close at ten."),
          row(14, Kind::Cue, "MAYA"), row(15, Kind::Dialogue, "It is nine fifty."),
          row(17, Kind::Cue, "ROSA"), row(18, Kind::Dialogue, "Then you have ten minutes."),
          row(20, Kind::Heading, "EXT. ABANDONED DRIVE-IN THEATRE AT THE EDGE OF THE OLD", "3"),
          row(21, Kind::Action, "MINING TOWN - LATER"),
          row(23, Kind::Action, "The screen is torn. Leo parks under it anyway."),
          row(25, Kind::Transition, "CUT TO:")}},
        {QStringLiteral("3."),
         {row(0, Kind::Heading, "EXT. MOSES’ FLAT - DAWN", "4"),
          row(2, Kind::Action, "Salt flats to the horizon. The truck, small and alone."),
          row(4, Kind::Cue, "LEO"), row(5, Kind::Dialogue, "Where are we?"),
          row(7, Kind::Cue, "MAYA"), row(8, Kind::Dialogue, "Somewhere with a name."),
          row(10, Kind::Heading, "INT. PICKUP TRUCK - CONTINUOUS", "4A"),
          row(12, Kind::Action, "Leo turns the key. Nothing."), row(14, Kind::Cue, "LEO"),
          row(15, Kind::Dialogue, "Of course.")}},
        {QStringLiteral("4."),
         {row(0, Kind::Cue, "MAYA"), row(1, Kind::Dialogue, "We walk, then."),
          row(3, Kind::Heading, "EXT. SALT FLATS - DAY", "5"),
          row(5, Kind::Action, "They walk. The truck shrinks behind them."),
          row(7, Kind::Cue, "LEO"), row(8, Kind::Dialogue, "It was a good truck."),
          row(10, Kind::Transition, "FADE OUT.")}},
    };
    if (!labels) {
        for (ScreenplayPage& page : pages) {
            page.label.clear();
        }
    }
    return pages;
}

// The headings of scriptPages(), in order.
QStringList scriptHeadings() {
    return {
        "EXT. DESERT ROAD - NIGHT (1977)",
        "INT. PICKUP TRUCK - ROUTE 191 - NIGHT",
        "INT. GAS STATION - NIGHT",
        "EXT. ABANDONED DRIVE-IN THEATRE AT THE EDGE OF THE OLD MINING TOWN - LATER",
        QString::fromUtf8("EXT. MOSES’ FLAT - DAWN"),
        "INT. PICKUP TRUCK - CONTINUOUS",
        "EXT. SALT FLATS - DAY",
    };
}

QString writeScript(const tarvo::test::TempFolder& folder, const QString& name, bool labels,
                    bool watermarks, bool stamp = false) {
    ScreenplayPrint print;
    print.pages.push_back(titlePage());
    for (ScreenplayPage& page : scriptPages(labels)) {
        print.pages.push_back(std::move(page));
    }
    if (stamp) {
        // On one page only: not repeated, told apart by its size alone.
        print.stamp = QStringLiteral("SAMPLE");
        print.stampedPage = 2;
    }
    if (watermarks) {
        print.turnedWatermark = QStringLiteral("COPY 7");
        print.uprightWatermark = QStringLiteral("DRAFT");
    }
    const QString path = folder.filePath(name);
    return test::writeScreenplayPDF(path, print) ? path : QString();
}

std::shared_ptr<PDFParsedScript> parse(const QString& path, qint64 startingPage) {
    auto script = std::make_shared<PDFParsedScript>(path, startingPage, QString());
    script->main();
    return script;
}

// Speeches by the name in their cue, extensions such as (CONT'D) left out.
QMap<QString, int> cueCounts(const PDFParsedScript& script) {
    QMap<QString, int> counts;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == kPartDialogue) {
            ++counts[part.character.section(QStringLiteral(" ("), 0, 0)];
        }
    }
    return counts;
}

QStringList sceneNumbersOf(const PDFParsedScript& script) {
    QStringList numbers;
    for (const ScriptImportScene& scene : script.scenes()) {
        numbers.append(scene.sceneNumber);
    }
    return numbers;
}

struct PrintCase {
    const char* name;
    bool labels;
    bool watermarks;
    qint64 startingPage;
    bool stamp = false;
};

TEST(PDFNumberedScript, TitlePageNumbersOnBothSidesAndEveryStartGiveTheSameScenes) {
    tarvo::test::TempFolder folder;
    const PrintCase cases[] = {
        {"labels-watermarks-from-title", true, true, 1},
        {"labels-watermarks-from-script", true, true, 2},
        {"unlabelled-watermarks-from-title", false, true, 1},
        {"unlabelled-from-script", false, false, 2},
        {"labels-stamp-on-one-page", true, false, 1, true},
    };
    const QStringList numbers = {"1", "2", "", "3", "4", "4A", "5"};
    const QStringList pages = {"1", "1", "2", "2", "3", "3", "4"};
    const QStringList headings = scriptHeadings();
    const QMap<QString, int> cues = {{"LEO", 7}, {"MAYA", 6}, {"ROSA", 2}};
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeScript(folder, QString::fromLatin1(c.name) + ".pdf", c.labels,
                                         c.watermarks, c.stamp);
        ASSERT_FALSE(path.isEmpty());
        const auto script = parse(path, c.startingPage);
        QStringList sceneNumbers;
        QStringList scenePages;
        for (const ScriptImportScene& scene : script->scenes()) {
            sceneNumbers.append(scene.sceneNumber);
            scenePages.append(scene.scriptPageNumber);
        }
        EXPECT_EQ(sceneNumbers, numbers);
        EXPECT_EQ(scenePages, pages);
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading), headings);
        EXPECT_EQ(cueCounts(*script), cues);

        // The script's first page: its printed number is no paragraph, FADE IN: opens it.
        ASSERT_FALSE(script->scriptParts().empty());
        EXPECT_EQ(script->scriptParts().front().scriptText, "FADE IN:");
        EXPECT_EQ(script->scriptParts().front().pageNumber, "1");
        // The speech broken by the page's end ends before (MORE); its rest is under the
        // continued cue.
        const QStringList speeches = textsOfType(*script, kPartDialogue);
        EXPECT_TRUE(speeches.contains("Maybe they have a bed that does not"));
        EXPECT_TRUE(speeches.contains("smell of diesel."));
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            EXPECT_FALSE(part.scriptText.contains("MORE")) << part.scriptText.toStdString();
            EXPECT_FALSE(part.scriptText.contains("CONTINUED:")) << part.scriptText.toStdString();
            EXPECT_FALSE(part.scriptText.contains("D R A F T")) << part.scriptText.toStdString();
            EXPECT_FALSE(part.scriptText.contains("SAMPLE")) << part.scriptText.toStdString();
            EXPECT_FALSE(part.scriptText.contains("Blueprint")) << part.scriptText.toStdString();
        }
        const QStringList actions = textsOfType(*script, kPartAction);
        EXPECT_TRUE(actions.contains("The fuel needle trembles on empty."));
        EXPECT_FALSE(actions.contains("1."));
    }
}

TEST(PDFNumberedScript, WithoutNumbersOrPageLabelsEveryPagesFirstRowIsScript) {
    // The same script with no scene numbers; pages 3 and 4 open with a heading and a cue, which
    // are script when no page number is printed above them.
    tarvo::test::TempFolder folder;
    const QStringList headings = scriptHeadings();
    for (const bool labels : {true, false}) {
        SCOPED_TRACE(labels ? "page numbers" : "no page numbers");
        ScreenplayPrint print;
        print.pages.push_back(titlePage());
        for (ScreenplayPage& page : scriptPages(labels)) {
            for (ScreenplayRow& printed : page.rows) {
                printed.number.clear();
            }
            print.pages.push_back(std::move(page));
        }
        const QString path = folder.filePath(labels ? "unnumbered.pdf" : "unnumbered-plain.pdf");
        ASSERT_TRUE(test::writeScreenplayPDF(path, print));
        const auto script = parse(path, 1);
        QStringList pages;
        for (const ScriptImportScene& scene : script->scenes()) {
            EXPECT_EQ(scene.sceneNumber, "");
            pages.append(scene.scriptPageNumber);
        }
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading), headings);
        EXPECT_EQ(cueCounts(*script), (QMap<QString, int>{{"LEO", 7}, {"MAYA", 6}, {"ROSA", 2}}));
        EXPECT_EQ(pages, QStringList({"1", "1", "2", "2", "3", "3", "4"}));
        EXPECT_TRUE(textsOfType(*script, kPartDualDialogue).isEmpty());
        EXPECT_TRUE(textsOfType(*script, kPartDialogue).contains("We walk, then."));
    }
}

TEST(PDFNumberedScript, AHeadingUnderTheOpenScenesNumberAtAPageTopIsItsOwnSceneUnlessItRepeats) {
    // Page 2 opens with another heading under scene 1's number; page 3 opens with the open
    // shot's heading printed again, which continues it.
    tarvo::test::TempFolder folder;
    ScreenplayPrint print;
    print.pages = {
        {QStringLiteral("1."),
         {row(0, Kind::Heading, "INT. BARN - DAY", "1"),
          row(2, Kind::Action, "Hay bales to the rafters."), row(4, Kind::Cue, "LEO"),
          row(5, Kind::Dialogue, "Anybody home?")}},
        {QStringLiteral("2."),
         {row(0, Kind::Heading, "EXT. FIELD - DAY", "1"),
          row(2, Kind::Action, "Wheat to the horizon."),
          row(4, Kind::Heading, "ANGLE ON THE TRACTOR", "2"),
          row(6, Kind::Action, "Rusted, but the keys are in it.")}},
        {QStringLiteral("3."),
         {row(0, Kind::Heading, "ANGLE ON THE TRACTOR", "2"), row(2, Kind::Action, "It coughs."),
          row(4, Kind::Cue, "MAYA"), row(5, Kind::Dialogue, "Drive.")}},
    };
    const QString path = folder.filePath(QStringLiteral("repeated.pdf"));
    ASSERT_TRUE(test::writeScreenplayPDF(path, print));
    const auto script = parse(path, 1);
    EXPECT_EQ(sceneNumbersOf(*script), QStringList({"1", "1", "2"}));
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading),
              QStringList({"INT. BARN - DAY", "EXT. FIELD - DAY", "ANGLE ON THE TRACTOR"}));
    EXPECT_EQ(cueCounts(*script), (QMap<QString, int>{{"LEO", 1}, {"MAYA", 1}}));
    ASSERT_EQ(script->scenes().size(), 3u);
    for (const ScriptImportScriptPart& part : script->scriptParts()) {
        if (part.scriptText == "It coughs.") {
            EXPECT_EQ(part.sceneID, script->scenes().back().sceneID);
        }
    }
}

// The words pdftotext reads on one page of the file.
QStringList oracleWords(const QString& path, int page) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

TEST(PDFNumberedScript, EveryWordOfAScriptPageIsReadOnce) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    tarvo::test::TempFolder folder;
    // Not script: the page numbers, the scene numbers and the continued rows.
    const QSet<QString> notScript = {"1.", "2.", "3.", "4.",     "1",           "2",         "3",
                                     "4",  "4A", "5",  "(MORE)", "(CONTINUED)", "CONTINUED:"};
    for (const bool labels : {true, false}) {
        SCOPED_TRACE(labels ? "page numbers" : "no page numbers");
        const QString path =
            writeScript(folder, labels ? "labels.pdf" : "plain.pdf", labels, false);
        ASSERT_FALSE(path.isEmpty());
        const auto script = parse(path, 1);
        for (int page = 2; page <= 5; ++page) {
            SCOPED_TRACE(page);
            QMap<QString, int> read;
            for (const ScriptImportScriptPart& part : script->scriptParts()) {
                if (part.pageNumber == QString::number(page - 1)) {
                    for (const QString& word :
                         (part.character + u' ' + part.scriptText)
                             .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
                        ++read[word];
                    }
                }
            }
            QMap<QString, int> oracle;
            for (const QString& word : oracleWords(path, page)) {
                if (!notScript.contains(word)) {
                    ++oracle[word];
                }
            }
            ASSERT_FALSE(oracle.isEmpty());
            const auto listed = [](const QMap<QString, int>& words) {
                QStringList list;
                for (auto it = words.begin(); it != words.end(); ++it) {
                    list.append(it.key() + u'*' + QString::number(it.value()));
                }
                return list.join(u' ').toStdString();
            };
            EXPECT_EQ(listed(read), listed(oracle));
        }
    }
}

TEST(PDFNumberedScript, RealScriptFromItsTitlePageReadsAsFromItsFirstScriptPage) {
    // The multicam fixture opens with a title page; its script starts on page 2.
    const QString path =
        QStringLiteral(TARVO_TEST_DATA_DIR
                       "/brannock/scripts/pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf");
    const auto fromTitle = parse(path, 1);
    const auto fromScript = parse(path, 2);
    const auto scenesOf = [](const PDFParsedScript& script) {
        QStringList scenes;
        for (const ScriptImportScene& scene : script.scenes()) {
            scenes.append(scene.sceneNumber + u'|' + scene.scriptPageNumber + u'|' + scene.act);
        }
        return scenes;
    };
    const auto partsOf = [](const PDFParsedScript& script) {
        QStringList parts;
        for (const ScriptImportScriptPart& part : script.scriptParts()) {
            parts.append(QString::number(part.partType) + u'|' + part.pageNumber + u'|' +
                         part.character + u'|' + part.scriptText);
        }
        return parts;
    };
    ASSERT_FALSE(fromScript->scenes().empty());
    EXPECT_EQ(scenesOf(*fromTitle), scenesOf(*fromScript));
    EXPECT_EQ(partsOf(*fromTitle), partsOf(*fromScript));
    EXPECT_EQ(fromTitle->scriptParts().front().pageNumber, "1");
}

// A script typeset on A4 with its scene numbers in line (at 1.5 inches, the heading a Courier
// space after it, action at 1.5 inches too), followed by a synopsis page that opens with a year
// over its prose and by scene-card pages: two cards a row, each card's number in line with its
// heading or on a row of its own over it, and a last card alone. Only the script's headings are
// scenes: a number over a line of text, two headings side by side and, where the script's own
// numbers all take one form ("1." where the cards print "01"), a number of another form open none,
// and what they print stays in the text. Numbered "1", "2" like the cards, the script's numbers
// tell nothing, and the places alone keep the cards out.
TEST(PDFNumberedScript, NumbersOutsideAHeadingsPlaceOpenNoScene) {
    const auto page = [](const char* label, std::vector<std::vector<ScreenplayRow>> groups) {
        ScreenplayPage printed{QString::fromLatin1(label), {}};
        for (const auto& group : groups) {
            printed.rows.insert(printed.rows.end(), group.begin(), group.end());
        }
        return printed;
    };
    const auto action = [](int line, const char* text) {
        return std::vector<ScreenplayRow>{rowAt(line, 108, QString::fromLatin1(text))};
    };
    const auto speech = [](int line, const char* cue, const char* text) {
        return std::vector<ScreenplayRow>{row(line, Kind::Cue, QString::fromLatin1(cue)),
                                          row(line + 1, Kind::Dialogue, QString::fromLatin1(text))};
    };
    for (const bool periods : {true, false}) {
        SCOPED_TRACE(periods);
        const auto number = [periods](int n) {
            return periods ? QString::number(n) + u'.' : QString::number(n);
        };
        const auto cardNumber = [periods](int n) {
            return periods ? QStringLiteral("0%1").arg(n) : QString::number(n);
        };
        const auto heading = [&](int line, int n, const char* text) {
            std::vector<ScreenplayRow> rows = {rowAt(line, 108, number(n))};
            if (*text) {
                rows.push_back(rowAt(line, 129.6, QString::fromLatin1(text)));
            }
            return rows;
        };
        // Two cards side by side, at 1.5 and 4.6 inches; `ownRow`: each number over its heading.
        const auto cards = [&](int line, int left, const char* leftHeading, int right,
                               const char* rightHeading, bool ownRow) {
            std::vector<ScreenplayRow> rows;
            for (const auto& [x, n, text] :
                 {std::tuple{108.0, left, leftHeading}, std::tuple{331.2, right, rightHeading}}) {
                if (n == 0) {
                    continue;
                }
                rows.push_back(rowAt(line, x, cardNumber(n)));
                rows.push_back(ownRow ? rowAt(line + 1, x, QString::fromLatin1(text))
                                      : rowAt(line, x + 21.6, QString::fromLatin1(text)));
                rows.push_back(rowAt(line + 2, x, QStringLiteral("Who is there, and why.")));
            }
            return rows;
        };
        ScreenplayPrint print;
        print.a4 = true;
        print.pages = {
            {QString(), {row(20, Kind::Centred, "THE SALT ROAD")}},
            page("1.", {heading(0, 1, "INT. HOUSE - NIGHT"), action(2, "Vasu sleeps."),
                        heading(4, 2, "EXT. ROAD - DAY"), action(6, "Dust on the road."),
                        speech(8, "VASU", "Is it far?"), heading(11, 3, ""),
                        action(13, "Salt flats to the horizon.")}),
            page("2.", {heading(0, 4, "INT. TRUCK - DAY"), action(2, "The radio hums."),
                        heading(4, 5, "EXT. SALT PANS - DAY"), action(6, "Workers rake salt."),
                        heading(8, 6, "INT. HUT - NIGHT"), speech(10, "AMMA", "Eat."),
                        heading(13, 7, "EXT. SEA - DAWN"), action(15, "Vasu walks into the sea.")}),
            page("3.", {action(0, "SYNOPSIS"), action(2, "1913"),
                        action(3, "A boy and his mother walk to the salt pans."),
                        action(5, "He grows up by the sea.")}),
            page("4.", {cards(0, 1, "INT. HOUSE - NIGHT", 2, "EXT. ROAD - DAY", false),
                        cards(4, 3, "", 4, "INT. TRUCK - DAY", false)}),
            page("5.", {cards(0, 5, "EXT. SALT PANS - DAY", 6, "INT. HUT - NIGHT", true),
                        // In line, the last card's number tells it only by its form.
                        cards(4, 7, "EXT. SEA - DAWN", 0, "", !periods)}),
        };
        tarvo::test::TempFolder folder;
        const QString path = folder.filePath(QStringLiteral("typst-cards.pdf"));
        ASSERT_TRUE(test::writeScreenplayPDF(path, print));
        const auto script = parse(path, 1);
        QStringList expected;
        for (int n = 1; n <= 7; ++n) {
            expected.append(number(n));
        }
        EXPECT_EQ(sceneNumbersOf(*script).join(u'|').toStdString(),
                  expected.join(u'|').toStdString());
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading).join(u'|').toStdString(),
                  "INT. HOUSE - NIGHT|EXT. ROAD - DAY||INT. TRUCK - DAY|EXT. SALT PANS - "
                  "DAY|INT. HUT - NIGHT|EXT. SEA - DAWN");
        // The synopsis and the cards are the last scene's text: no word of them is lost.
        const QString all = textsOfType(*script, kPartAction).join(u' ');
        EXPECT_TRUE(all.contains(QStringLiteral("1913 A boy and his mother"))) << all.toStdString();
        for (int n = 1; n <= 7; ++n) {
            EXPECT_TRUE(all.contains(cardNumber(n))) << n;
        }
        EXPECT_TRUE(all.contains(QStringLiteral("INT. HOUSE - NIGHT"))) << all.toStdString();
    }
}

// Scene numbers padded with zeros ("01" to "09", then "10"; "001" to "099", then "100") or
// padded and grown past their width ("99", then "100") keep one form though the first pages'
// numbers all open with a zero: every heading is a scene, none of them action.
TEST(PDFNumberedScript, ZeroPaddedNumbersKeepEveryScenePastTheirWidth) {
    for (const auto& [format, pages] : {std::pair{"%d", 5}, std::pair{"%02d.", 5},
                                        std::pair{"%02d", 35}, std::pair{"%03d", 35}}) {
        SCOPED_TRACE(format);
        ScreenplayPrint print;
        QStringList expected;
        for (int p = 1, n = 1; p <= pages; ++p) {
            ScreenplayPage page{QString::number(p) + u'.', {}};
            for (int s = 0; s < 3; ++s, ++n) {
                expected.append(QString::asprintf(format, n));
                page.rows.push_back(row(s * 8, Kind::Heading,
                                        QStringLiteral("INT. ROOM %1 - DAY").arg(n),
                                        expected.back()));
                page.rows.push_back(row(s * 8 + 2, Kind::Action,
                                        QStringLiteral("Someone waits in room %1.").arg(n)));
                page.rows.push_back(row(s * 8 + 4, Kind::Cue, n % 2 ? "ANNA" : "BORIS"));
                page.rows.push_back(row(s * 8 + 5, Kind::Dialogue, "Here we are again."));
            }
            print.pages.push_back(page);
        }
        tarvo::test::TempFolder folder;
        const QString path = folder.filePath(QStringLiteral("padded.pdf"));
        ASSERT_TRUE(test::writeScreenplayPDF(path, print));
        EXPECT_EQ(sceneNumbersOf(*parse(path, 1)).join(u'|').toStdString(),
                  expected.join(u'|').toStdString());
    }
}

// A dual dialogue's cues by their places: the left one from 2 to 2.75 inches, taken at 2.75 on a
// page's first row (no page number above it) but not under action on a numbered page; the
// right-hand one past 5 inches, so that a name at 5 inches, less than a column's gap after a long
// left one, goes on the left one.
TEST(PDFNumberedScript, DualCuePlacesHoldAtTheirBounds) {
    struct Case {
        bool pageTop;
        qreal leftX;
        const char* left;
        const char* right;  // at 5 inches
        const char* speeches;
    };
    const Case cases[] = {
        {true, 198, "ANNA", "", "5|ANNA|Come in./5||Go away."},
        {false, 198, "ANNA", "", ""},
        {true, 144, "ANNA-MARIA DE LA CRUZ (V.O)", "BO",
         "5|ANNA-MARIA DE LA CRUZ (V.O) BO|Come in./5||Go away."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + (c.pageTop ? " at the page's top" : " under action"));
        const int line = c.pageTop ? 0 : 2;
        ScreenplayPage dual{
            QString(),
            {rowAt(line, c.leftX, QString::fromLatin1(c.left)),
             row(line + 1, Kind::DualLeft, "Come in."), row(line + 1, Kind::DualRight, "Go away."),
             row(line + 3, Kind::Heading, "EXT. YARD - DAY", "3"),
             row(line + 5, Kind::Action, "Rain.")}};
        if (*c.right) {
            dual.rows.push_back(rowAt(line, 360, QString::fromLatin1(c.right)));
        }
        if (!c.pageTop) {
            dual.rows.push_back(row(0, Kind::Action, "The door opens."));
        }
        ScreenplayPrint print;
        print.pages = {
            {QStringLiteral("1."),
             {row(0, Kind::Heading, "INT. HALL - NIGHT", "1"), row(2, Kind::Action, "A knock."),
              row(4, Kind::Heading, "INT. DOOR - NIGHT", "2"),
              row(6, Kind::Action, "The bell rings.")}},
            dual};
        tarvo::test::TempFolder folder;
        const QString path = folder.filePath(QStringLiteral("dual.pdf"));
        ASSERT_TRUE(test::writeScreenplayPDF(path, print));
        const auto script = parse(path, 1);
        QStringList speeches;
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            if (part.partType == kPartDialogue || part.partType == kPartDualDialogue) {
                speeches.append(QString::number(part.partType) + u'|' + part.character + u'|' +
                                part.scriptText.simplified());
            }
        }
        EXPECT_EQ(speeches.join(u'/').toStdString(), c.speeches);
        EXPECT_EQ(sceneNumbersOf(*script), QStringList({"1", "2", "3"}));
    }
}

TEST(PDFNumberedScript, PageLabelIsOnlyANumberAtThePageNumberPlace) {
    // A page of one action row at y 700 and a row above it (y 740) or below it (y 40); the row
    // may hold a text at one inch before the candidate.
    const struct {
        const char* text;
        float x;
        float y;
        const char* before;
        const char* label;  // empty: the row is script
    } cases[] = {
        {"12.", 515, 740, "", "12"},
        {"12A.", 508, 740, "", "12A"},
        {"45", 300, 740, "", "45"},
        {"7.", 302, 40, "", "7"},
        {"12.", 515, 740, "Blue Rev. 12/01/26", "12"},
        {")", 530, 740, "", ""},
        {"VASU", 266, 740, "", ""},
        {"GO:", 500, 740, "", ""},
        {"BLACK.", 470, 740, "", ""},
        {"12.", 108, 740, "", ""},
        {"1977.", 362, 740, "She counts the trucks on the road until", ""},
        {"5", 526, 740, "5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.text);
        std::vector<PDFImportLine> runs = {{QStringLiteral("Some action."), 108, 700}};
        if (*c.before) {
            runs.push_back({QString::fromLatin1(c.before), 72, c.y});
        }
        runs.push_back({QString::fromUtf8(c.text), c.x, c.y});
        PDFRunBuilder::sortAndClean(runs);
        const std::size_t count = runs.size();
        ScriptWords words;
        PDFScriptPages pages(words);
        pages.addPage(runs, QSizeF(612, 792));
        pages.survey();
        ASSERT_EQ(pages.pages().size(), 1u);
        const PDFScriptPage& page = pages.pages().front();
        EXPECT_EQ(page.label, QString::fromLatin1(c.label));
        EXPECT_EQ(page.runs.size(), *c.label ? 1u : count);
    }
}

}  // namespace numbered_pdf_test
}  // namespace brannock
