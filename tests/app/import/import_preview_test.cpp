// The import preview's layout (each piece's place, size and text: headings, omitted scenes, scene
// numbers, dialogue with and without numbers, dual dialogue side by side, page bars), its window's
// summary line and answers, and the PDF options sheet's check of the starting page.

#include "app/import/import_preview_window.h"
#include "app/import/pdf_import_sheet.h"
#include "brannock/import/import_test_file.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <tuple>

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

using brannock::ScriptImportScene;
using brannock::ScriptImportScriptPart;

ScriptImportScene scene(qint64 id, const char* number, const char* page, qint64 included = 1,
                        qint64 hasHeading = 1) {
    ScriptImportScene made;
    made.sceneID = id;
    made.sceneNumber = QString::fromUtf8(number);
    made.sortOrder = id;
    made.scriptPageNumber = QString::fromUtf8(page);
    made.includedFlag = included;
    made.hasHeading = hasHeading;
    return made;
}

ScriptImportScriptPart paragraph(qint64 sceneID, const char* page, qint64 type, const char* text,
                                 const char* character = "", const char* number = "") {
    ScriptImportScriptPart made;
    made.sceneID = sceneID;
    made.pageNumber = QString::fromUtf8(page);
    made.partType = type;
    made.scriptText = QString::fromUtf8(text);
    made.character = QString::fromUtf8(character);
    made.dialogueNumber = QString::fromUtf8(number);
    return made;
}

// The pieces whose text is `text`.
std::vector<PreviewPiece> piecesWithText(const ImportPreviewLayout& layout, const QString& text) {
    std::vector<PreviewPiece> found;
    for (const PreviewPiece& piece : layout.pieces()) {
        if (piece.kind == PreviewPiece::Kind::Text && piece.text == text) {
            found.push_back(piece);
        }
    }
    return found;
}

// Action 1.5 to 7.5 inches, dialogue 2.5 to 6.0, headings 1.5 to 7.5.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [type, left, right] :
             {std::tuple{1, 1.5f, 7.5f}, std::tuple{2, 1.5f, 7.5f}, std::tuple{3, 2.5f, 6.0f}}) {
            const auto format = kestrin::scriptElementForPartType(file.production(), type);
            ASSERT_TRUE(format);
            format->setLeftIndent(left);
            format->setRightIndent(right);
        }
    }
    std::shared_ptr<brannock::PDFParsedScript> script() {
        return brannock::PDFParsedScript::withResults(
            {scene(1, "1", "1"), scene(2, "2", "1", 0), scene(3, "3", "2", 1, 0)},
            {paragraph(1, "1", 1, "INT. STUDIO - NIGHT"), paragraph(1, "1", 3, "Hello.", "DJ", "4"),
             paragraph(1, "1", 3, "Hi.", "DAVE"), paragraph(1, "1", 5, "Left.", "ANN"),
             paragraph(1, "1", 5, "Right\nside.", "BOB"), paragraph(2, "1", 1, "EXT. GONE - DAY"),
             paragraph(3, "2", 2, "The van waits."), paragraph(3, "2", 4, "CUT TO:")},
            {}, 2, {});
    }

    ImportTestFile file;
};

}  // namespace

TEST_F(PreviewTest, LayoutPlacesEachPiece) {
    const auto parsed = script();
    ImportPreviewLayout layout(file.production(), *parsed);
    layout.layOut();

    // The heading at the heading format's indent, one line high, its numbers in both margins.
    const auto heading = piecesWithText(layout, QStringLiteral("INT. STUDIO - NIGHT"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].x, 108);
    EXPECT_EQ(heading[0].y, 5);
    EXPECT_EQ(heading[0].width, 432 + 36);
    EXPECT_EQ(heading[0].height, 12);
    const auto numbers = piecesWithText(layout, QStringLiteral("1"));
    ASSERT_GE(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].x, 108 - 40);
    EXPECT_EQ(numbers[1].x, 540 + 10);
    EXPECT_EQ(numbers[0].y, 5);

    // Dialogue: cue set in by eleven spaces, the number in parentheses only when there is one.
    const auto numbered = piecesWithText(layout, QStringLiteral("           DJ  (4)\nHello."));
    ASSERT_EQ(numbered.size(), 1u);
    EXPECT_EQ(numbered[0].x, 180);
    EXPECT_EQ(numbered[0].width, 252 + 11);
    // The preview counts a line more than the text takes: a heading of one line is 2 lines high.
    EXPECT_EQ(numbered[0].height, 3 * 15 + 5 + 2);
    EXPECT_EQ(numbered[0].y, 5 + (2 * 15 + 5 + 2));
    EXPECT_EQ(piecesWithText(layout, QStringLiteral("           DAVE\nHi.")).size(), 1u);

    // Dual dialogue side by side on the same line, the pair as high as its longer half + 2.
    const auto left = piecesWithText(layout, QStringLiteral("           ANN\nLeft."));
    const auto right = piecesWithText(layout, QStringLiteral("           BOB\nRight\nside."));
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].x, 108);
    EXPECT_EQ(right[0].x, 252 + 10 + 108);
    EXPECT_EQ(left[0].width, 252 - 35);
    EXPECT_EQ(right[0].width, 252 - 35);
    EXPECT_EQ(left[0].y, right[0].y);
    EXPECT_EQ(left[0].height, 4 * 15 + 5 + 2);
    EXPECT_EQ(right[0].height, left[0].height);

    // An omitted scene shows OMITTED with its numbers.
    EXPECT_TRUE(piecesWithText(layout, QStringLiteral("EXT. GONE - DAY")).empty());
    const auto omitted = piecesWithText(layout, QStringLiteral("OMITTED"));
    ASSERT_EQ(omitted.size(), 1u);
    EXPECT_EQ(piecesWithText(layout, QStringLiteral("2")).front().y, omitted[0].y);

    // Page 2 starts with a gray bar and its number at both margins; the scene without heading
    // has its numbers beside its first action.
    std::vector<PreviewPiece> bars;
    for (const PreviewPiece& piece : layout.pieces()) {
        if (piece.kind == PreviewPiece::Kind::PageBar) {
            bars.push_back(piece);
        }
    }
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].width, 612);
    EXPECT_EQ(bars[0].height, 12);
    EXPECT_EQ(bars[0].y, omitted[0].y + (2 * 15 + 5 + 2) + 72);
    const auto action = piecesWithText(layout, QStringLiteral("The van waits."));
    ASSERT_EQ(action.size(), 1u);
    EXPECT_EQ(action[0].y, bars[0].y + 24 + 48);
    const auto sceneThree = piecesWithText(layout, QStringLiteral("3"));
    ASSERT_EQ(sceneThree.size(), 2u);
    EXPECT_EQ(sceneThree[0].y, action[0].y);
    EXPECT_EQ(sceneThree[0].x, 108 - 40);
    const auto transition = piecesWithText(layout, QStringLiteral("CUT TO:"));
    ASSERT_EQ(transition.size(), 1u);
    EXPECT_EQ(transition[0].x, 540 - 300);
    EXPECT_EQ(transition[0].width, 336);
    EXPECT_EQ(transition[0].alignment, PreviewPiece::Alignment::Right);
    EXPECT_EQ(layout.height(), transition[0].y + transition[0].height + 10);
}

TEST_F(PreviewTest, WindowAnswersProceedAndCancel) {
    const auto parsed = script();
    for (const bool proceed : {true, false}) {
        ImportPreviewWindow window(file.production(), *parsed);
        QTimer::singleShot(0, &window, [&window, proceed] {
            (proceed ? window.proceedButton() : window.cancelButton())->click();
        });
        EXPECT_EQ(window.exec(), proceed ? 1 : 0);
    }
    ImportPreviewWindow window(file.production(), *parsed);
    window.resize(700, 500);
    window.show();
    const Screenshot shot = saveScreenshot(&window, QStringLiteral("import/import_preview"));
    EXPECT_EQ(shot.size, QSize(700, 500));
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    EXPECT_EQ(window.exec(), 0);
}

TEST_F(PreviewTest, ActionTextCanBeSelectedAndTheRestIsPainted) {
    ImportPreviewWindow window(file.production(), *script());
    QStringList selectable;
    for (const QLabel* label : window.scriptView()->findChildren<QLabel*>()) {
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        selectable.append(label->text());
    }
    QStringList actions;
    for (const PreviewPiece& piece : window.layout().pieces()) {
        if (piece.selectable) {
            actions.append(piece.text);
        }
    }
    EXPECT_FALSE(actions.isEmpty());
    EXPECT_EQ(selectable, actions);
    EXPECT_FALSE(selectable.contains(QStringLiteral("CUT TO:")));
}

// The notes above the script go with what the import does where a reader's result cannot be
// taken as it stands: a repeated number (each scene imported on its own, not the second as a new
// version of the first), a heading without a number (a scene of its own, not part of the scene
// before) and characters the PDF gives no text for (left out and counted). A script without any
// shows no note.
TEST_F(PreviewTest, TheNotesNameRepeatedNumbersUnnumberedHeadingsAndUnreadableCharacters) {
    ImportPreviewWindow plain(file.production(), *script());
    EXPECT_EQ(plain.summaryLabel()->text(), "");
    EXPECT_TRUE(plain.summaryLabel()->isHidden());
    const auto repeated = headingAndActionScript(
        {{"1", 1, {}}, {"1", 1, "ANGLE ON THE DOOR"}, {"2", 1, {}}, {"5a", 1, {}}, {"5A", 1, {}}});
    ImportPreviewWindow window(file.production(), *repeated);
    EXPECT_EQ(window.summaryLabel()->text(),
              "Scene numbers used by more than one scene: 1, 5a. Each of those scenes is imported "
              "as a scene of its own.");
    EXPECT_FALSE(window.summaryLabel()->isHidden());
    EXPECT_EQ(
        ImportPreviewWindow::summaryText({}, {"INT. BARN", "EXT. FIELD", "INT. SHED", "EXT. ROAD"}),
        QString::fromUtf8("Scene headings without a number: 4 (INT. BARN; EXT. FIELD; INT. SHED; "
                          "…). Each of those scenes is imported with an empty scene number."));
    EXPECT_EQ(ImportPreviewWindow::summaryText({}, {}, 1),
              "1 character of the script could not be read and is left out of its text.");
    EXPECT_EQ(ImportPreviewWindow::summaryText({"7"}, {}, 37),
              "Scene numbers used by more than one scene: 7. Each of those scenes is imported as "
              "a scene of its own. 37 characters of the script could not be read and are left "
              "out of its text.");
}

TEST(PDFImportSheet, TheStartingPageMustBeOneOrMore) {
    const struct {
        const char* typed;
        const char* shown;
        qint64 page;  // 0: refused
    } cases[] = {
        {"1", "1", 1}, {"12", "12", 12}, {" 3", "3", 3},  {"", "0", 0},
        {"0", "0", 0}, {"-2", "-2", 0},  {"abc", "0", 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        const PDFStartingPage start = PDFStartingPage::fromText(QString::fromUtf8(entry.typed));
        EXPECT_EQ(start.shownText, entry.shown);
        EXPECT_EQ(start.page.value_or(0), entry.page);
    }

    auto* sheet = new PDFImportSheet;
    qint64 chosen = 0;
    QString password = QStringLiteral("unset");
    QObject::connect(sheet, &PDFImportSheet::startingPageChosen,
                     [&](qint64 page, const QString& text) {
                         chosen = page;
                         password = text;
                     });
    sheet->show();
    sheet->pageField()->setText(QStringLiteral("0"));
    sheet->proceed();
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(sheet->isVisible());
    sheet->pageField()->setText(QStringLiteral("3"));
    sheet->proceed();
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(password, "");
}

}  // namespace tarvo::test
