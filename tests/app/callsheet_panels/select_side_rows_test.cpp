// The sides sheet's person rows on a real file: the name of a crew member, of an actor and of the
// stand-in for an actor's character, a head shot whose attachment went that the row forgets on
// the person, and a mark that lives on the record.

#include "app/callsheet_panels/select_side_rows_model.h"
#include "kestrin/core/repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QImage>

namespace tarvo {
namespace {

// Members are built in the order of their declaration and destroyed in reverse. The file comes
// first because both lists are made from its production, and it therefore outlives the lists and
// the two records. The constructor's body runs after all of them exist, so it can fill the file
// and then the lists.
struct SidesFixture {
    SidesFixture() {
        file.execute(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName, "
            "HeadShotAttachmentUUID, DeletedFlag) VALUES ('pat', 'Pat', 'Runner', 'gone', 0)");
        // The attachment that Pat's head shot names has a row, but one flagged as deleted. This is
        // the state the head shot test starts from.
        file.execute("INSERT INTO tblAttachment (AttachmentUUID, DeletedFlag) VALUES ('gone', 1)");
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES ('anna', "
            "'Anna', 'Berg', 0)");
        file.execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, DeletedFlag) VALUES ('cast', 'd1', 'anna', 1, 0)");
        participant = kestrin::retainRecordForUUID<kestrin::Participant>(file.production(),
                                                                         QStringLiteral("pat"));
        actor = kestrin::retainRecordForUUID<kestrin::ScheduledActor>(file.production(),
                                                                      QStringLiteral("cast"));
        actor->setLowestCharacterNumberInStripBoardDay(QStringLiteral("12"));
        heldPeople.list().push_back(participant);
        heldCast.list().push_back(actor);
    }
    test::ProductionFile file;
    kestrin::ParticipantPtr participant;
    kestrin::ScheduledActorPtr actor;
    kestrin::RetainedRecords<kestrin::Participant> heldPeople{file.production()};
    kestrin::RetainedRecords<kestrin::ScheduledActor> heldCast{file.production()};
};

TEST(SelectSideRows, RowsNameTheCrewMemberTheActorOrTheStandIn) {
    SidesFixture sides;
    SelectSideRowsModel model(sides.file.production());
    // In Fatal mode the tester aborts the run as soon as the model breaks the item model rules. It
    // is attached before the first setEntries, so it watches both fillings.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // An entry is a pair of pointers with one of them null: a crew member goes in the first place,
    // a scheduled actor in the second.
    model.setEntries({{sides.participant, nullptr}, {nullptr, sides.actor}});
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("Pat Runner"));
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("Anna Berg #12"));
    // The same actor record gives the other name once this flag is set, and the entries are then
    // set anew before the name is read.
    sides.actor->setSidesForStandIn(true);
    model.setEntries({{nullptr, sides.actor}});
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("Stand-In - Character # 12"));
}

TEST(SelectSideRows, AHeadShotWhoseAttachmentWentIsForgottenOnThePerson) {
    SidesFixture sides;
    SelectSideRowsModel model(sides.file.production());
    model.setEntries({{sides.participant, nullptr}});
    // Asking for the picture is what makes the row notice the deleted attachment, so this has to
    // come before the query below.
    EXPECT_TRUE(model.index(0).data(Qt::DecorationRole).value<QImage>().isNull());
    // The reference is read from the file by SQL, which shows that the clearing was saved and did
    // not stay in the cached record.
    EXPECT_EQ(
        sides.file.queryText(
            "SELECT HeadShotAttachmentUUID FROM tblParticipant WHERE ParticipantUUID = 'pat'"),
        QString());
}

TEST(SelectSideRows, TheMarkLivesOnTheRecordAndIsNotStored) {
    SidesFixture sides;
    SelectSideRowsModel model(sides.file.production());
    model.setEntries({{sides.participant, nullptr}, {nullptr, sides.actor}});
    // Row 1 is the actor. Marking it must reach that record alone, so the participant of row 0 is
    // checked to be unmarked.
    ASSERT_TRUE(model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(sides.actor->selected());
    EXPECT_FALSE(sides.participant->selected());
    // Drawn again, the row still shows its mark.
    model.setEntries({{sides.participant, nullptr}, {nullptr, sides.actor}});
    EXPECT_EQ(model.index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.index(0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Taking the mark off goes the same way back to the record.
    EXPECT_TRUE(model.setData(model.index(1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(sides.actor->selected());
}

}  // namespace
}  // namespace tarvo
