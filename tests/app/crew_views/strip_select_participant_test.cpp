// The lines of the strip editor's pick-list rows on a real file: a character with its episode
// only in a production of several episodes (and not when its episode is gone), its actor on the
// second line, the line after a change, a unit member with its title and a strip without scenes;
// a picture of the rows.

#include "app/crew_views/strip_select_participant_delegate.h"
#include "app/crew_views/strip_select_participant_texts.h"
#include "kestrin/core/repository.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/files/script_rows.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QListView>
#include <QStandardItemModel>

namespace tarvo {
namespace {

TEST(StripSelectParticipant, LinesOfEachKind) {
    test::CrewFile crew;
    test::ProductionFile& file = crew.file();
    file.execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('act', 'Eeva', 'Saari', 0)");
    // ANNA points to episode ep3, which is inserted further down; BEN's episode never gets a row,
    // and his actor is empty.
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, EpisodeUUID, "
        "ActorUUID, DeletedFlag) VALUES ('c1', '1', 'ANNA', 'ep3', 'act', 0), "
        "('c2', '2', 'BEN', 'gone', '', 0)");
    // This has to run before ep3 is inserted: it marks every episode now in the file as deleted,
    // so that ep3 becomes the only live one. Run later, it would delete ep3 as well.
    file.execute("UPDATE tblEpisode SET DeletedFlag = 1");
    test::insertEpisode(file, QStringLiteral("ep3"), QStringLiteral("3"), 1);
    kestrin::Production& production = crew.production();
    const auto anna = kestrin::getRecordForUUID<kestrin::Character>(production, "c1");
    const auto ben = kestrin::getRecordForUUID<kestrin::Character>(production, "c2");
    ASSERT_TRUE(anna && ben);
    // One episode: no episode in the line.
    auto texts = StripSelectParticipantTexts::forCharacter(production, *anna);
    // The character does have an episode, but with one live episode in the production the number
    // says nothing, so the line is "1 - ANNA".
    EXPECT_EQ(texts.firstLine, QStringLiteral("1 - ANNA"));
    EXPECT_EQ(texts.secondLine, QStringLiteral("Eeva Saari"));
    // A second live episode switches the episode number on: character 1 in episode 3 reads "1 (3)
    // - ANNA". The same character object is passed again, so the number of episodes is not
    // something fixed when it was loaded.
    test::insertEpisode(file, QStringLiteral("ep4"), QStringLiteral("4"), 2);
    EXPECT_EQ(StripSelectParticipantTexts::forCharacter(production, *anna).firstLine,
              QStringLiteral("1 (3) - ANNA"));
    // Two episodes are live now, yet BEN's is not to be found, so the line leaves out the brackets
    // instead of showing an empty pair. No actor gives an empty second line.
    texts = StripSelectParticipantTexts::forCharacter(production, *ben);
    EXPECT_EQ(texts.firstLine, QStringLiteral("2 - BEN"));
    EXPECT_TRUE(texts.secondLine.isEmpty());
    // This line is made from the character alone, without the production, and carries no episode
    // even while two are live.
    EXPECT_EQ(StripSelectParticipantTexts::changedCharacterLine(*anna), QStringLiteral("1 - ANNA"));

    const QString department = crew.addDepartment(QStringLiteral("Camera"), 1);
    const QString title = crew.addTitle(department, QStringLiteral("Focus Puller"), 1);
    const QString person = crew.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    // The title is given to the membership, not to the person, and the second line below is read
    // through that membership.
    const QString membership = crew.addMembership(person, crew.mainUnitUUID(), department, title);
    const auto member = kestrin::getRecordForUUID<kestrin::UnitParticipant>(production, membership);
    ASSERT_TRUE(member);
    texts = StripSelectParticipantTexts::forUnitParticipant(production, *member);
    EXPECT_EQ(texts.firstLine, QStringLiteral("Anna Smith"));
    EXPECT_EQ(texts.secondLine, QStringLiteral("Focus Puller"));

    file.execute("INSERT INTO tblStrip (StripUUID, Title, DeletedFlag) VALUES ('s', 'Drive', 0)");
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, "s");
    ASSERT_TRUE(strip);
    // A strip without scenes falls back on its own title for the first line and has nothing for
    // the second.
    texts = StripSelectParticipantTexts::forStrip(production, *strip);
    EXPECT_EQ(texts.firstLine, QStringLiteral("Drive"));
    EXPECT_TRUE(texts.secondLine.isEmpty());
    // A null strip is allowed here and gives an empty line.
    EXPECT_TRUE(
        StripSelectParticipantTexts::forStripExtra(production, nullptr).firstLine.isEmpty());

    QStandardItemModel model;
    // One row is picked and the other is not, so the picture covers both states of the delegate.
    for (const auto& [line, second, picked] :
         {std::tuple{QStringLiteral("1 (3) - ANNA"), QStringLiteral("Eeva Saari"), true},
          std::tuple{QStringLiteral("Anna Smith"), QStringLiteral("Focus Puller"), false}}) {
        auto* item = new QStandardItem(line);
        // The first line is the item's ordinary text; the second line and the picked state reach
        // the delegate through its own roles, so a model that leaves them unset gives it nothing
        // to draw for them.
        item->setData(second, StripSelectParticipantDelegate::SecondLineRole);
        item->setData(picked, StripSelectParticipantDelegate::PickedRole);
        model.appendRow(item);
    }
    QListView view;
    view.setModel(&model);
    // A view does not take ownership of its item delegate; the view is passed as the parent so
    // that the delegate is deleted with it.
    view.setItemDelegate(new StripSelectParticipantDelegate(&view));
    // The picture takes its size from the view, so this must match the size expected below.
    view.resize(320, 120);
    view.show();
    const test::Screenshot shot =
        test::saveScreenshot(&view, QStringLiteral("crew_views/strip_select_participant"));
    EXPECT_EQ(shot.size, QSize(320, 120));
    EXPECT_TRUE(shot.shows(QStringLiteral("1 (3) - ANNA")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Anna Smith")));
}

}  // namespace
}  // namespace tarvo
