// Tests of the printed script page of sides: parts of one script page run on to "<page> (cont)"
// pages when they don't fit, a part taller than a whole page goes alone on a page and the count
// ends, the watermark is on every page, and scenes not chosen are crossed out.

#include "app/reports/report_script_page.h"

#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_statistics.h"
#include "kestrin/scenes/script_element_repository.h"
#include "script_page_fixture.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <QPageSize>

namespace tarvo {
namespace {

class ScriptPageReportTest : public test::ScriptPageFixture {
protected:
    ReportScriptPage report(const kestrin::RecordList<kestrin::Scene>& chosen,
                            const QString& watermark = QString()) {
        const QPageLayout page(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                               QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        return ReportScriptPage(m_file.production(),
                                kestrin::ScriptPage{m_episodeUUID, QStringLiteral("12")}, chosen, 1,
                                page, watermark);
    }
};

TEST_F(ScriptPageReportTest, PartsThatDoNotFitRunOnToContinuationPages) {
    const kestrin::ScenePtr scene = addScene(QStringLiteral("7"), 1);
    addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("INT. BARN - NIGHT"));
    for (int index = 1; index <= 40; ++index) {
        addPart(*scene, kestrin::kPartAction,
                QStringLiteral("Line %1 of the barn, where the owls wait for the lantern to go "
                               "out.")
                    .arg(index));
    }
    addPart(*scene, kestrin::kPartAction, QStringLiteral("On the next page."),
            QStringLiteral("13"));
    const ReportScriptPage page = report({scene}, QStringLiteral("MAIJA"));
    EXPECT_GE(page.pageCount(), 2);
    const test::PrintedReport printed = test::printAndRead(page, QStringLiteral("script-page"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, page.pageCount());
    EXPECT_TRUE(printed.pageText(1).contains(QStringLiteral("Northern Lights - White")));
    EXPECT_TRUE(printed.pageText(2).contains(QStringLiteral("12 (cont)")));
    EXPECT_TRUE(printed.text.contains(QStringLiteral("Line 40 of the barn")));
    // Parts of another script page are not printed.
    EXPECT_FALSE(printed.text.contains(QStringLiteral("On the next page.")));
    qint64 watermarks = 0;
    for (const ReportItem& item : page.layout().items()) {
        watermarks += item.kind == ReportItem::Kind::Watermark ? 1 : 0;
    }
    EXPECT_EQ(watermarks, page.pageCount());
    EXPECT_TRUE(test::onlyProjectFontsEmbedded(printed.fonts));
}

TEST_F(ScriptPageReportTest, PartTallerThanAPageGoesAloneAndTheCountEnds) {
    const kestrin::ScenePtr scene = addScene(QStringLiteral("8"), 1);
    QString tall;
    for (int index = 0; index < 120; ++index) {
        tall += QStringLiteral("Rain. ");
        tall += QChar(u'\n');
    }
    addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("EXT. FIELD - DAY"));
    addPart(*scene, kestrin::kPartAction, tall);
    addPart(*scene, kestrin::kPartAction, QStringLiteral("The rain stops."));
    const ReportScriptPage page = report({scene});
    EXPECT_EQ(page.pageCount(), 3);
    ASSERT_EQ(page.placedParts().size(), 3u);
    EXPECT_EQ(page.placedParts()[0].page, 0);
    EXPECT_EQ(page.placedParts()[1].page, 1);
    EXPECT_EQ(page.placedParts()[2].page, 2);
    // The tall part is cut at the end of its page.
    EXPECT_LE(page.placedParts()[1].box.bottom(), 792.0 * 2);
}

// A speech is measured at the line height it is printed with: counted from the font's own,
// taller line as trunc(h / 13) x 10, a speech of eight lines or more would run into the part
// under it.
TEST_F(ScriptPageReportTest, ALongSpeechEndsAboveThePartUnderIt) {
    const kestrin::ScenePtr scene = addScene(QStringLiteral("9"), 1);
    QStringList speech;
    for (int line = 1; line <= 12; ++line) {
        speech << QStringLiteral("Speech line %1.").arg(line);
    }
    addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("INT. KITCHEN - DAY"));
    addPart(*scene, kestrin::kPartDialogue, speech.join(u'\n'));
    addPart(*scene, kestrin::kPartAction, QStringLiteral("The door opens."));
    const ReportScriptPage page = report({scene});
    const ReportItem* spoken = nullptr;
    const ReportItem* below = nullptr;
    for (const ReportItem& item : page.layout().items()) {
        if (item.kind == ReportItem::Kind::Text && item.text.contains(u"Speech line 12.")) {
            spoken = &item;
        } else if (item.kind == ReportItem::Kind::Text && item.text == u"The door opens.") {
            below = &item;
        }
    }
    ASSERT_TRUE(spoken && below);
    // The speech draws its twelve lines under the line of its character.
    const qreal drawnBottom = spoken->rect.top() + 13 * spoken->lineHeight;
    EXPECT_GE(below->rect.top(), drawnBottom);
}

TEST_F(ScriptPageReportTest, ScenesNotChosenAreCrossedOut) {
    const kestrin::ScenePtr chosen = addScene(QStringLiteral("1"), 1);
    const kestrin::ScenePtr other = addScene(QStringLiteral("2"), 2);
    addPart(*chosen, kestrin::kPartSceneHeading, QStringLiteral("INT. HOUSE - DAY"));
    addPart(*chosen, kestrin::kPartAction, QStringLiteral("Maija enters."));
    addPart(*other, kestrin::kPartSceneHeading, QStringLiteral("EXT. YARD - DAY"));
    addPart(*other, kestrin::kPartAction, QStringLiteral("The dog barks."));
    const ReportScriptPage page = report({chosen});
    EXPECT_EQ(page.pageCount(), 1);
    ASSERT_EQ(page.crossedOutRects().size(), 1u);
    const ReportItem* yard = page.layout().findText(QStringLiteral("EXT. YARD - DAY"));
    ASSERT_TRUE(yard);
    EXPECT_EQ(page.crossedOutRects().front().top(), yard->rect.top());
    // Both scene numbers stand at either side of each heading.
    EXPECT_EQ(page.layout().findTexts(QStringLiteral("2")).size(), 2u);
}

}  // namespace
}  // namespace tarvo
