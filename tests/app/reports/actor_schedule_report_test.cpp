// Tests of the schedule of one actor: each stripboard that schedules a character the actor plays
// starts a page with its title, its days and the actor's strips under them; an actor on no
// stripboard still gets one page with header and footer.

#include "app/reports/report_actor_schedule.h"

#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "report_board_fixture.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

class ActorScheduleReportTest : public ::testing::Test {
protected:
    // The actor is stored before it is returned, so a character can refer to its key straight
    // away.
    kestrin::ActorPtr addActor() {
        auto actor = std::make_shared<kestrin::Actor>();
        actor->setFirstName(QStringLiteral("Aino"));
        actor->setLastName(QStringLiteral("Lahti"));
        EXPECT_TRUE(actor->insertIntoDatabase(m_board.production(), true));
        return actor;
    }

    test::FixedReportDate m_date;
    test::ReportBoardFixture m_board;
    kestrin::MasterReportSettingPtr m_settings = test::letterSettings();
};

TEST_F(ActorScheduleReportTest, EachBoardStartsAPageWithTheActorsDaysAndStrips) {
    const kestrin::ActorPtr actor = addActor();
    const QString maija = m_board.addCharacter(QStringLiteral("1"), QStringLiteral("MAIJA"));
    const kestrin::CharacterPtr character =
        kestrin::getRecordForUUID<kestrin::Character>(m_board.production(), maija);
    // The report reaches the actor through the character: the strips are cast with MAIJA, and
    // MAIJA names the actor. Without this link the actor would be on no board.
    character->setActorUUID(actor->actorUUID());
    ASSERT_TRUE(character->save());

    // Despite its title, this board belongs to the main unit and uses the same calendar as the
    // main board.
    const QString otherBoard =
        m_board.addBoard(QStringLiteral("Second Unit"), m_board.mainUnitUUID, m_board.calendarUUID);
    const struct {
        QString board;
        const char* description;
    } placements[] = {{m_board.mainBoard, "Maija feeds the horses"},
                      {otherBoard, "Maija rides away"}};
    qint64 number = 0;
    for (const auto& placement : placements) {
        // Each board gets one shoot day with one strip, and the descriptions differ so that the
        // printed pages can be told apart.
        const QString day = m_board.addShootDay(placement.board, 1, 1);
        const kestrin::StripPtr strip = m_board.addSceneStrip(
            QString::number(++number), QStringLiteral("STABLE"), 8, {QString::number(number)},
            QString::fromLatin1(placement.description));
        m_board.castInStrip(strip->key(), maija);
        m_board.place(strip->key(), day, 1);
    }
    // A strip without the actor is not listed.
    const QString day = m_board.addShootDay(m_board.boardA, 1, 1);
    // This strip is on a third board and has no cast, so that board must not start a page: the
    // count below is two, not three.
    m_board.place(m_board
                      .addSceneStrip(QStringLiteral("9"), QStringLiteral("BARN"), 8,
                                     {QStringLiteral("9")}, QStringLiteral("Nobody"))
                      ->key(),
                  day, 1);

    const ReportActorSchedule report(m_board.production(), *actor, m_settings);
    EXPECT_EQ(report.pageCount(), 2);
    const test::PrintedReport printed =
        test::printAndRead(report, QStringLiteral("actor-schedule"));
    ASSERT_TRUE(printed.written);
    // The page count is checked twice, first from the layout and here from the PDF that was
    // written.
    EXPECT_EQ(printed.pages, 2);
    EXPECT_TRUE(printed.text.contains(QStringLiteral("Aino Lahti Schedule")));
    EXPECT_FALSE(printed.text.contains(QStringLiteral("Nobody")));
    const QString first = printed.pageText(1);
    const QString second = printed.pageText(2);
    // The test leaves open which board is printed first. The page with the horses is taken as the
    // main board's, and the other description must then be on the other page.
    const bool mainFirst = first.contains(QStringLiteral("Maija feeds the horses"));
    EXPECT_TRUE((mainFirst ? second : first).contains(QStringLiteral("Maija rides away")));
    EXPECT_TRUE((mainFirst ? first : second).contains(QStringLiteral("Main")));
    EXPECT_TRUE(test::onlyProjectFontsEmbedded(printed.fonts));
}

TEST_F(ActorScheduleReportTest, ActorOnNoBoardGetsOnePage) {
    const ReportActorSchedule report(m_board.production(), *addActor(), m_settings);
    // With boards the page count follows their number, as in the two pages above; with none it is
    // one rather than zero.
    EXPECT_TRUE(report.scheduledEntities().empty());
    EXPECT_EQ(report.pageCount(), 1);
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Page 1 of 1")));
}

}  // namespace
}  // namespace tarvo
