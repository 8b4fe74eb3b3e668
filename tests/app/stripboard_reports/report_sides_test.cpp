// Tests of two-up sides on a real file: the page printed in both halves of a landscape sheet under
// each half's watermark, the last recipient of an odd number alone in the left half, a scene not
// chosen crossed out in each copy, a general part set as action, and a part taller than a half
// sheet alone on its sheet.

#include "app/stripboard_reports/report_sides.h"

#include "app/reports/script_page_fixture.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <QPageSize>

namespace tarvo {
namespace {

// Writes script parts to page 12 of a production, sets that page two-up on a landscape sheet for a
// left and a right recipient, and checks what lands in which half. Each test adds its scenes and
// parts first and then calls sides(), which builds the report from the stored records. The
// counting helpers read the finished layout, and the placed parts and crossed-out rectangles give
// exact positions.
class ReportSidesTest : public test::ScriptPageFixture {
protected:
    ReportSides sides(const kestrin::RecordList<kestrin::Scene>& chosen, const QString& left,
                      const QString& right) {
        // Landscape Letter is 792 x 612 points, so the right half starts at 396. The margins are
        // in points as well.
        const QPageLayout sheet(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                QMarginsF(35, 20, 35, 25), QPageLayout::Point);
        return ReportSides(m_file.production(),
                           kestrin::ScriptPage{m_episodeUUID, QStringLiteral("12")}, chosen, 0,
                           sheet, left, right);
    }
    // The items of a kind whose box starts in the left or in the right half of the sheet.
    static std::pair<int, int> halvesOf(const ReportSides& report, const QString& text) {
        // A default-constructed pair starts with both counts at 0.
        std::pair<int, int> count;
        for (const ReportItem& item : report.layout().items()) {
            // The whole text has to match, and the left edge alone picks the half: a box starting
            // at exactly 396 counts as right. Sheets are added together.
            if (item.kind == ReportItem::Kind::Text && item.text == text) {
                (item.rect.left() < report.paperSize().width() / 2 ? count.first : count.second)++;
            }
        }
        return count;
    }
    static int watermarksIn(const ReportSides& report) {
        int count = 0;
        for (const ReportItem& item : report.layout().items()) {
            count += item.kind == ReportItem::Kind::Watermark ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ReportSidesTest, BothHalvesCarryThePageEachUnderItsOwnWatermark) {
    const kestrin::ScenePtr chosen = addScene(QStringLiteral("7"), 1);
    addPart(*chosen, kestrin::kPartSceneHeading, QStringLiteral("INT. BARN - NIGHT"));
    addPart(*chosen, kestrin::kPartAction, QStringLiteral("The owls wait."));
    // Scene 8 is on the same page but is left out of the chosen list, so it is the one to be
    // crossed out.
    const kestrin::ScenePtr other = addScene(QStringLiteral("8"), 2);
    addPart(*other, kestrin::kPartSceneHeading, QStringLiteral("EXT. YARD - NIGHT"));
    addPart(*other, kestrin::kPartAction, QStringLiteral("A lantern swings."));

    const ReportSides report = sides({chosen}, QStringLiteral("MAIJA"), QStringLiteral("OLLI"));
    EXPECT_EQ(report.paperSize(), QSizeF(792, 612));
    EXPECT_EQ(report.pageCount(), 1);
    EXPECT_EQ(halvesOf(report, QStringLiteral("The owls wait.")), std::make_pair(1, 1));
    EXPECT_EQ(halvesOf(report, QStringLiteral("12")), std::make_pair(1, 1));
    EXPECT_EQ(halvesOf(report, QStringLiteral("Northern Lights - White")), std::make_pair(1, 1));
    EXPECT_EQ(watermarksIn(report), 2);
    // The scene not chosen is crossed out once in each copy, half a sheet apart.
    ASSERT_EQ(report.crossedOutRects().size(), 2u);
    // Half of the 792-point sheet.
    EXPECT_DOUBLE_EQ(report.crossedOutRects()[1].left() - report.crossedOutRects()[0].left(),
                     396.0);
    // Scaled to 0.65: the heading starts at least 0.65 x 127 points in.
    EXPECT_GE(report.placedParts().front().box.left(), 0.65 * 127.0 - 0.01);

    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("sides"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, 1);
    // Once for each half, which shows that both copies reach the printed file and not just the
    // layout.
    EXPECT_EQ(printed.text.count(QStringLiteral("The owls wait.")), 2);
}

TEST_F(ReportSidesTest, TheLastOfAnOddNumberLeavesTheRightHalfToItsPageNumber) {
    const kestrin::ScenePtr scene = addScene(QStringLiteral("7"), 1);
    addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("INT. BARN - NIGHT"));
    addPart(*scene, kestrin::kPartAction, QStringLiteral("The owls wait."));
    // A name on the left with none on the right stands for the last of an odd number of
    // recipients.
    const ReportSides alone = sides({scene}, QStringLiteral("MAIJA"), QString());
    EXPECT_EQ(halvesOf(alone, QStringLiteral("The owls wait.")), std::make_pair(1, 0));
    EXPECT_EQ(halvesOf(alone, QStringLiteral("Northern Lights - White")), std::make_pair(1, 0));
    // The page number is the one text still drawn on the right, unlike the action and the title
    // line above.
    EXPECT_EQ(halvesOf(alone, QStringLiteral("12")), std::make_pair(1, 1));
    EXPECT_EQ(watermarksIn(alone), 1);

    // Without any watermark both halves print.
    const ReportSides plain = sides({scene}, QString(), QString());
    // An empty right name leaves its half blank only beside a name on the left; with both empty,
    // both copies are drawn.
    EXPECT_EQ(halvesOf(plain, QStringLiteral("The owls wait.")), std::make_pair(1, 1));
    EXPECT_EQ(watermarksIn(plain), 0);
}

TEST_F(ReportSidesTest, AGeneralPartAfterDialogueIsSetAsAction) {
    const kestrin::ScenePtr scene = addScene(QStringLiteral("7"), 1);
    addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("INT. BARN - NIGHT"));
    addPart(*scene, kestrin::kPartAction, QStringLiteral("The owls wait."));
    addPart(*scene, kestrin::kPartDialogue, QStringLiteral("Quiet now."));
    addPart(*scene, kestrin::kPartGeneral, QStringLiteral("They listen."));
    const ReportSides report = sides({scene}, QStringLiteral("MAIJA"), QStringLiteral("OLLI"));
    // The sheet carries two copies, yet the four parts are listed once each, in page order:
    // heading, action, dialogue, general.
    ASSERT_EQ(report.placedParts().size(), 4u);
    // Dialogue must stand at another indent than action, or the next two checks could not tell
    // which of them the general part follows.
    EXPECT_NE(report.placedParts()[2].box.left(), report.placedParts()[1].box.left());
    EXPECT_DOUBLE_EQ(report.placedParts()[3].box.left(), report.placedParts()[1].box.left());
    EXPECT_DOUBLE_EQ(report.placedParts()[3].box.width(), report.placedParts()[1].box.width());
}

TEST_F(ReportSidesTest, ADialogueTallerThanAHalfSheetEndsAloneOnItsSheet) {
    const kestrin::ScenePtr scene = addScene(QStringLiteral("9"), 1);
    addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("INT. KITCHEN - DAY"));
    QString speech;
    // 120 lines are far more than half a sheet can hold at this scale.
    for (int line = 0; line < 120; ++line) {
        speech += QStringLiteral("And then the ferry left without us.\n");
    }
    // Built by hand because a speech also needs its character's name, which the addPart calls here
    // do not pass.
    kestrin::ScriptPart part;
    part.setSceneUUID(scene->sceneUUID());
    // Has to be the page that sides() asks for.
    part.setPageNumber(QStringLiteral("12"));
    // Takes the next place from the fixture's counter, which puts the speech between the heading
    // and the action.
    part.setPageOrder(++m_pageOrder);
    part.setPartType(kestrin::kPartDialogue);
    part.setCharacter(QStringLiteral("MAIJA"));
    part.setScriptText(speech);
    ASSERT_TRUE(part.insertIntoDatabase(m_file.production(), true));
    addPart(*scene, kestrin::kPartAction, QStringLiteral("Silence."));

    const ReportSides report = sides({scene}, QStringLiteral("MAIJA"), QStringLiteral("OLLI"));
    // One sheet each for the heading, the speech and the action: the speech shares its sheet with
    // neither neighbour.
    EXPECT_EQ(report.pageCount(), 3);
    ASSERT_EQ(report.placedParts().size(), 3u);
    // Pages count from 0, so this is the second sheet.
    EXPECT_EQ(report.placedParts()[1].page, 1);
    // Positions run on from sheet to sheet, so the second one spans 612 to 1224 and the speech
    // must be cut off by its foot.
    EXPECT_LE(report.placedParts()[1].box.bottom(), 612.0 * 2);
    // The second and third sheets continue page 12, and each shows the mark in both halves.
    EXPECT_EQ(halvesOf(report, QStringLiteral("12 (cont)")), std::make_pair(2, 2));
}

}  // namespace
}  // namespace tarvo
