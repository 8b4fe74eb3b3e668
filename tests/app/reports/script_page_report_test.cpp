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
#include "report_test_support.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <QPageSize>

namespace tarvo {
namespace {

using test::ProductionFile;

class ScriptPageReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        kestrin::Production& production = m_file.production();
        kestrin::Episode episode;
        episode.setEpisodeNumber(QStringLiteral("1"));
        ASSERT_TRUE(episode.insertIntoDatabase(production, true));
        m_episodeUUID = episode.key();
        kestrin::ScriptRevision revision;
        revision.setTitle(QStringLiteral("White"));
        revision.setEpisodeUUID(m_episodeUUID);
        ASSERT_TRUE(revision.setImportDate(QStringLiteral("01/06/2025")));
        revision.setImportOrder(1);
        ASSERT_TRUE(revision.insertIntoDatabase(production, true));
        m_revisionUUID = revision.key();
        if (!kestrin::scriptElementForElementType(production, QStringLiteral("Action"))) {
            const struct {
                const char* type;
                float left;
                float right;
            } elements[] = {{"Scene Heading", 1.5f, 7.5f},
                            {"Action", 1.5f, 7.5f},
                            {"Dialogue", 2.5f, 6.0f},
                            {"Transition", 5.5f, 7.5f}};
            for (const auto& stored : elements) {
                kestrin::ScriptElement element;
                element.setElementType(QString::fromLatin1(stored.type));
                element.setLeftIndent(stored.left);
                element.setRightIndent(stored.right);
                ASSERT_TRUE(element.insertIntoDatabase(production, true));
            }
        }
    }

    kestrin::ScenePtr addScene(const QString& number, qint64 sortOrder) {
        auto scene = std::make_shared<kestrin::Scene>();
        scene->setSceneNumber(number);
        scene->setSortOrder(sortOrder);
        scene->setCurrentVersionFlag(1);
        scene->setIncludedFlag(1);
        scene->setHasHeadingFlag(1);
        scene->setScriptRevisionUUID(m_revisionUUID);
        EXPECT_TRUE(scene->insertIntoDatabase(m_file.production(), true));
        return scene;
    }
    void addPart(const kestrin::Scene& scene, qint64 type, const QString& text,
                 const QString& pageNumber = QStringLiteral("12")) {
        kestrin::ScriptPart part;
        part.setSceneUUID(scene.sceneUUID());
        part.setPageNumber(pageNumber);
        part.setPageOrder(++m_pageOrder);
        part.setPartType(type);
        part.setScriptText(text);
        EXPECT_TRUE(part.insertIntoDatabase(m_file.production(), true));
    }
    ReportScriptPage report(const kestrin::RecordList<kestrin::Scene>& chosen,
                            const QString& watermark = QString()) {
        const QPageLayout page(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                               QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        return ReportScriptPage(m_file.production(),
                                kestrin::ScriptPage{m_episodeUUID, QStringLiteral("12")}, chosen, 1,
                                page, watermark);
    }

    test::FixedReportDate m_date;
    ProductionFile m_file{QStringLiteral("Northern Lights")};
    QString m_episodeUUID;
    QString m_revisionUUID;
    qint64 m_pageOrder = 0;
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
