// The script pane as one painted view on a real production: no widget per paragraph, heights as a
// text document measures them, picking by the mouse in each mode (a range grows and turns yellow,
// a drag from between paragraphs picks them whole, one selection at a time, the paragraph editor's
// pick), stored ranges that no longer fit left out, underlines put on and taken off, and the
// view following the width of the scroll area it is put in, also when set while it is hidden.

#include "app/common/scene_script_view.h"

#include "app/common/scene_script_cell_view.h"

#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace tarvo {
namespace {

class SceneScriptViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::insertScriptRevision(file, QStringLiteral("rev"), QStringLiteral("episode"), 1);
        test::insertScene(file, test::SceneRow(QStringLiteral("s1"), QStringLiteral("rev"),
                                               QStringLiteral("1"), 1));
        test::insertScriptPart(file, QStringLiteral("h"), QStringLiteral("s1"), 1,
                               kestrin::kPartSceneHeading, QStringLiteral("INT. BARN - DAY"));
        test::insertScriptPart(file, QStringLiteral("a"), QStringLiteral("s1"), 2,
                               kestrin::kPartAction,
                               QStringLiteral("Anna opens the barn door and listens."));
        test::insertScriptPart(file, QStringLiteral("d"), QStringLiteral("s1"), 3,
                               kestrin::kPartDialogue, QStringLiteral("Who is there?"),
                               QStringLiteral("ANNA"));
        scene = kestrin::getRecordForUUID<kestrin::Scene>(file.production(), QStringLiteral("s1"));
        ASSERT_TRUE(scene);
        view = std::make_unique<SceneScriptView>(file.production());
        view->setScenes({scene});
        ASSERT_EQ(view->paragraphs().size(), 3u);
    }

    ScriptParagraph& paragraph(const char* key) {
        return *view->paragraphForPart(QString::fromLatin1(key));
    }
    // A point on the first line of the paragraph, `character` characters in.
    QPoint pointIn(const char* key, int character) {
        const QRect frame = paragraph(key).geometry();
        // Just right of the character's left edge: the script face's advance is not whole pixels.
        const qreal advance = QFontMetricsF(scriptFont()).horizontalAdvance(QLatin1Char('x'));
        return frame.topLeft() + QPoint(qRound(character * advance) + 1, 4);
    }
    void drag(const QPoint& from, const QPoint& to) {
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view.get(), to);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, to);
    }

    test::ProductionFile file;
    kestrin::ScenePtr scene;
    std::unique_ptr<SceneScriptView> view;
};

TEST_F(SceneScriptViewTest, ParagraphsArePaintedByOneViewAtTheHeightsATextDocumentGives) {
    EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty());
    const auto& frames = view->layout().frames;
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(view->paragraphs()[i]->shownText(), frames[i].text);
        EXPECT_EQ(view->paragraphs()[i]->geometry().height(), static_cast<int>(frames[i].height));
    }
    // A line break of the text breaks the line as in a text document.
    const QString texts[] = {QString(), QStringLiteral("INT. BARN - DAY"),
                             QStringLiteral("A long paragraph of action that runs on and on across "
                                            "the page and wraps over several lines, more words."),
                             QStringLiteral("Two lines\nof text"),
                             QStringLiteral("Unbrokenwordthatislongerthananylineofthepagecanhold")};
    for (const QString& text : texts) {
        for (const float width : {60.0f, 252.0f, 410.5f}) {
            QTextDocument document;
            document.setDefaultFont(scriptFont());
            document.setDocumentMargin(0);
            document.setTextWidth(width);
            document.setPlainText(text);
            EXPECT_FLOAT_EQ(scriptTextHeight(text, width),
                            static_cast<float>(document.size().height()))
                << text.toStdString() << " at " << width;
        }
    }
    view->resize(view->size());
    EXPECT_FALSE(view->grab().isNull());
}

TEST_F(SceneScriptViewTest, ParagraphsPaintTheLinesTheirTextsWereMeasuredIn) {
    // A right-aligned transition and an action that wraps: each paragraph keeps the layout its
    // height was measured with, and paints it as a layout made anew paints.
    test::insertScriptPart(file, QStringLiteral("t"), QStringLiteral("s1"), 4,
                           kestrin::kPartTransition, QStringLiteral("CUT TO:"));
    test::insertScriptPart(file, QStringLiteral("w"), QStringLiteral("s1"), 5, kestrin::kPartAction,
                           QStringLiteral("A long paragraph of action that runs on and on across "
                                          "the page and wraps over several lines, more words."));
    view->setScenes({scene});
    ASSERT_EQ(view->paragraphs().size(), 5u);
    for (const auto& shown : view->paragraphs()) {
        EXPECT_TRUE(shown->isLaidOut()) << shown->scriptPartUUID().toStdString();
    }
    const QImage measured = view->grab().toImage();
    for (std::size_t index = 0; index < view->paragraphs().size(); ++index) {
        view->paragraphs()[index]->moveTo(view->layout().frames[index]);
        EXPECT_FALSE(view->paragraphs()[index]->isLaidOut());
    }
    EXPECT_EQ(view->grab().toImage(), measured);
}

TEST_F(SceneScriptViewTest, HighlightingPicksGrowingRangesAndWholeParagraphs) {
    view->setAllowHighlighting(true);
    drag(pointIn("a", 0), pointIn("a", 4));
    EXPECT_EQ(view->selection().partFor(QStringLiteral("a"))->scriptPartSelections().size(), 1u);
    EXPECT_TRUE(paragraph("a").isHighlighted(0, 4));
    EXPECT_FALSE(paragraph("a").isHighlighted(5, 3));
    EXPECT_EQ(paragraph("a").selectedRange().second, 0);
    EXPECT_EQ(view->selection().firstSelectedText(), QStringLiteral("Anna"));

    // A range sharing a character with the picked one grows it.
    drag(pointIn("a", 2), pointIn("a", 10));
    const auto& ranges = view->selection().partFor(QStringLiteral("a"))->scriptPartSelections();
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges.front()->rangeLocation(), 0);
    EXPECT_EQ(ranges.front()->rangeLength(), 10);
    EXPECT_TRUE(paragraph("a").isHighlighted(9, 1));

    // A drag from between the paragraphs picks every paragraph it crosses whole.
    const QRect heading = paragraph("h").geometry();
    const QRect speech = paragraph("d").geometry();
    drag(QPoint(heading.left() - 5, heading.top() + 2),
         QPoint(speech.left() + 5, speech.top() + 2));
    ASSERT_TRUE(view->selection().partFor(QStringLiteral("d")));
    EXPECT_EQ(view->selection()
                  .partFor(QStringLiteral("d"))
                  ->scriptPartSelections()
                  .front()
                  ->fullTextSelected(),
              1);
    EXPECT_TRUE(paragraph("h").isHighlighted(0, paragraph("h").shownText().size()));

    view->clearHighlights();
    EXPECT_TRUE(view->selection().isEmpty());
    EXPECT_FALSE(paragraph("a").isHighlighted(0, paragraph("a").shownText().size()));
}

TEST_F(SceneScriptViewTest, ReadingKeepsOneSelectionAndTheEditorPicksParagraphsButHeadings) {
    drag(pointIn("a", 0), pointIn("a", 4));
    EXPECT_EQ(paragraph("a").selectedText(), QStringLiteral("Anna"));
    EXPECT_TRUE(view->selection().isEmpty());
    drag(pointIn("h", 2), pointIn("h", 5));
    EXPECT_EQ(paragraph("h").selectedText(), QStringLiteral("INT"));
    EXPECT_EQ(paragraph("a").selectedRange().second, 0);

    view->setSelectingParagraphsOnly(true);
    QSignalSpy picked(view.get(), &SceneScriptView::paragraphPicked);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, pointIn("h", 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, pointIn("a", 1));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.front().front().toString(), QStringLiteral("a"));
}

TEST_F(SceneScriptViewTest, StoredRangesThatNoLongerFitAreLeftOutAndUnderlinesComeAndGo) {
    auto stored = std::make_shared<kestrin::StripScriptPart>();
    stored->setScriptPartUUID(QStringLiteral("d"));
    const qsizetype who = paragraph("d").shownText().indexOf(QStringLiteral("Who"));
    ASSERT_GT(who, 0);
    for (const auto& [location, length] :
         {std::pair{who, qsizetype(3)}, std::pair{who, qsizetype(40)}}) {
        auto range = std::make_shared<kestrin::StripScriptPartSelection>();
        range->setRangeLocation(location);
        range->setRangeLength(length);
        stored->scriptPartSelections().push_back(range);
    }
    const auto first = view->highlightParts({stored});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, paragraph("d").geometry());
    const auto& kept = view->selection().partFor(QStringLiteral("d"))->scriptPartSelections();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front()->selectedText(), QStringLiteral("Who"));
    EXPECT_TRUE(paragraph("d").isHighlighted(who, 3));
    EXPECT_FALSE(paragraph("d").isHighlighted(who + 3, 5));

    view->underlineRange(QStringLiteral("a"), 5, 5);
    view->underlineRange(QStringLiteral("a"), 30, 50);  // past the end: nothing
    EXPECT_TRUE(paragraph("a").isUnderlined(5, 5));
    EXPECT_FALSE(paragraph("a").isUnderlined(0, 5));
    EXPECT_FALSE(paragraph("a").isUnderlined(10, paragraph("a").shownText().size() - 10));
    EXPECT_FALSE(view->grab().isNull());
    view->clearUnderlines();
    EXPECT_FALSE(paragraph("a").hasUnderline());
}

// Scenes set while the scroll area is hidden are laid out in the width the area is shown in, as
// they are when set in the shown area; a picture of the hidden area shows them laid out too.
TEST_F(SceneScriptViewTest, ScenesSetInAHiddenAreaAreLaidOutInTheWidthItIsShownIn) {
    const auto heights = [this] {
        std::vector<int> each;
        for (const auto& shown : view->paragraphs()) {
            each.push_back(shown->geometry().height());
        }
        return each;
    };
    QScrollArea shownFirst;
    shownFirst.setWidgetResizable(true);
    shownFirst.resize(320, 400);
    shownFirst.setWidget(view.get());
    shownFirst.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownFirst));
    view->setScenes({scene});
    const std::vector<int> expected = heights();
    shownFirst.takeWidget();

    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(320, 400);
    area.setWidget(view.get());
    view->setScenes({scene});
    const test::Screenshot hidden =
        test::saveScreenshot(&area, QStringLiteral("common/scene_script_hidden_pane"));
    EXPECT_EQ(hidden.size, area.size());
    EXPECT_EQ(heights(), expected);

    view->setScenes({scene});
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QCoreApplication::processEvents();
    EXPECT_EQ(heights(), expected);
    for (std::size_t i = 1; i < view->paragraphs().size(); ++i) {
        EXPECT_GE(view->paragraphs()[i]->geometry().top(),
                  view->paragraphs()[i - 1]->geometry().bottom());
    }
    area.takeWidget();  // the fixture owns the view
}

// In a scroll area the view stays 500 points wide whatever the viewport's width: a narrower
// viewport scrolls sideways, the paragraphs keep their formats' widths, and the highlights,
// underlines and selection stay.
TEST_F(SceneScriptViewTest, InAScrollAreaTheViewStaysFiveHundredPointsWide) {
    view->setAllowHighlighting(true);
    drag(pointIn("a", 0), pointIn("a", 4));
    view->underlineRange(QStringLiteral("a"), 5, 5);
    view->setAllowHighlighting(false);
    drag(pointIn("d", 0), pointIn("d", 3));
    const QRect action = paragraph("a").geometry();
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(view.get());
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    for (const int width : {900, 420, 320, 200}) {
        SCOPED_TRACE(width);
        area.resize(width, 400);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->width(), 500);
        EXPECT_EQ(area.horizontalScrollBar()->isVisible(), area.viewport()->width() < 500);
        EXPECT_EQ(paragraph("a").geometry(), action);
        EXPECT_TRUE(paragraph("a").isHighlighted(0, 4));
        EXPECT_TRUE(paragraph("a").isUnderlined(5, 5));
        EXPECT_EQ(paragraph("d").selectedRange().second, 3);
    }
    const test::Screenshot shot =
        test::saveScreenshot(&area, QStringLiteral("common/scene_script_narrow_pane"));
    EXPECT_EQ(shot.size, area.size());
    area.takeWidget();
}

// The script cell shows one scene in a read-only pane of its own: each scene set makes a new pane
// and gives the last one's paragraphs back to the cache; setting none keeps what is shown.
TEST_F(SceneScriptViewTest, TheScriptCellMakesAFreshReadingPaneForEachScene) {
    test::insertScene(
        file, test::SceneRow(QStringLiteral("s2"), QStringLiteral("rev"), QStringLiteral("2"), 2));
    test::insertScriptPart(file, QStringLiteral("h2"), QStringLiteral("s2"), 1,
                           kestrin::kPartSceneHeading, QStringLiteral("EXT. FIELD - NIGHT"));
    const auto second =
        kestrin::getRecordForUUID<kestrin::Scene>(file.production(), QStringLiteral("s2"));
    ASSERT_TRUE(second);
    view.reset();
    SceneScriptCellView cell(file.production());
    cell.setScene(scene);
    SceneScriptView* first = cell.sceneScriptView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cell.scrScript()->widget(), first);
    EXPECT_FALSE(first->allowHighlighting());
    EXPECT_FALSE(first->selectingParagraphsOnly());
    ASSERT_EQ(first->paragraphs().size(), 3u);
    const auto heading =
        kestrin::getRecordForUUID<kestrin::ScriptPart>(file.production(), QStringLiteral("h"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->userCount(), 1);

    cell.setScene(second);
    ASSERT_NE(cell.sceneScriptView(), nullptr);
    EXPECT_EQ(cell.scene(), second);
    ASSERT_EQ(cell.sceneScriptView()->paragraphs().size(), 1u);
    EXPECT_EQ(cell.sceneScriptView()->paragraphs().front()->shownText(),
              QStringLiteral("2 EXT. FIELD - NIGHT"));
    // The last use given back, the paragraph left the cache.
    EXPECT_EQ(kestrin::recordForUUID<kestrin::ScriptPart>(file.production(), QStringLiteral("h")),
              nullptr);

    SceneScriptView* shown = cell.sceneScriptView();
    cell.setScene(nullptr);
    EXPECT_EQ(cell.sceneScriptView(), shown);
    EXPECT_EQ(cell.scrScript()->widget(), shown);
}

}  // namespace
}  // namespace tarvo
