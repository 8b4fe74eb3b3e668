// A production for the sides tests: the script page fixture with a board "Main" and its shoot day
// "Harbour Day", on which scenes with a heading and a paragraph on a script page are shot.

#pragma once

#include "app/reports/script_page_fixture.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "support/app/temporary_home.h"
#include "support/temp_folder.h"

namespace tarvo::test {

class SidesFixture : public ScriptPageFixture {
public:
    void SetUp() override {
        ScriptPageFixture::SetUp();
        kestrin::StripBoard board;
        board.setTitle(QStringLiteral("Main"));
        ASSERT_TRUE(board.insertIntoDatabase(m_file.production(), true));
        kestrin::StripBoardDay day;
        day.setStripBoardUUID(board.key());
        day.setPhaseDayNumber(1);
        day.setTitle(QStringLiteral("Harbour Day"));
        ASSERT_TRUE(day.insertIntoDatabase(m_file.production(), true));
        m_day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(m_file.production(), day.key());
    }
    // A scene with a heading and one paragraph on the page, shot on the day in the given place.
    kestrin::ScenePtr shoot(const QString& number, qint64 sortOrder, const QString& page,
                            qint64 place) {
        const kestrin::ScenePtr scene = addScene(number, sortOrder);
        addPart(*scene, kestrin::kPartSceneHeading, QStringLiteral("SCENE %1").arg(number), page);
        addPart(*scene, kestrin::kPartAction, QStringLiteral("Words of scene %1.").arg(number),
                page);
        kestrin::Strip strip;
        strip.setStripType(1);
        EXPECT_TRUE(strip.insertIntoDatabase(m_file.production(), true));
        kestrin::StripScene link;
        link.setStripUUID(strip.key());
        link.setSceneUUID(scene->sceneUUID());
        EXPECT_TRUE(link.insertIntoDatabase(m_file.production(), true));
        kestrin::StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(m_day->key());
        placement.setStripUUID(strip.key());
        placement.setSortOrder(place);
        EXPECT_TRUE(placement.insertIntoDatabase(m_file.production(), true));
        return scene;
    }
    TemporaryHome m_home;
    TempFolder m_folder;
    kestrin::StripBoardDayPtr m_day;
};

}  // namespace tarvo::test
