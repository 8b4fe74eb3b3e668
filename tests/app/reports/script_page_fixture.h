// A production file for the printed script page tests: episode 1 with its revision "White",
// the four script elements, and scenes with parts on script pages added through the records.

#pragma once

#include "app/reports/report_test_support.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {

// Stores the rows that script page tests print from and offers helpers to add scenes and their
// parts. SetUp stores the episode before the revision, which carries the episode's key; addScene
// ties each scene to that revision, and addPart ties a part to its scene and to a script page
// number. Derived fixtures use the two kept keys and m_file to build their report.
class ScriptPageFixture : public ::testing::Test {
public:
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
        // An Action element already in the file is taken to mean that the others are there too, so
        // none is added twice.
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
        // EXPECT and not ASSERT, since a failed ASSERT returns without a value and can't be used
        // in a function that returns one.
        EXPECT_TRUE(scene->insertIntoDatabase(m_file.production(), true));
        return scene;
    }
    void addPart(const kestrin::Scene& scene, qint64 type, const QString& text,
                 const QString& pageNumber = QStringLiteral("12")) {
        kestrin::ScriptPart part;
        part.setSceneUUID(scene.sceneUUID());
        part.setPageNumber(pageNumber);
        // Counts on through all scenes and pages of a test: the first part gets 1, the next 2, so
        // parts keep the order of the calls.
        part.setPageOrder(++m_pageOrder);
        part.setPartType(type);
        part.setScriptText(text);
        EXPECT_TRUE(part.insertIntoDatabase(m_file.production(), true));
    }
    FixedReportDate m_date;
    ProductionFile m_file{QStringLiteral("Northern Lights")};
    QString m_episodeUUID;
    QString m_revisionUUID;
    qint64 m_pageOrder = 0;
};

}  // namespace tarvo::test
