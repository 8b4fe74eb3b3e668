// The participants window's rows on a real production file: the above- and below-the-line
// headings, the name search, the buttons and drags by the user's rights, the reorder within a
// title with its stored call-sheet order, the drops refused, and a saved participant brought back.

#include "app/crew_views/participants_list.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Runs the participants list against a production file, or against a master file of saved
// participants, and checks both the rows it shows and the columns it writes. The fixture puts the
// file's owner under the title Key Grip and Anna Smith and Bo Berg under Grip, then signs in as
// the owner. Tests build a list, call refresh with a search text to fill its rows, and then
// address people by row number. Headings count as rows, so those numbers shift with the search and
// with each reorder.
class ParticipantsListTest : public ::testing::Test {
protected:
    void SetUp() override {
        department = crew.addDepartment(QStringLiteral("Grip"), 1);
        grip = crew.addTitle(department, QStringLiteral("Grip"), 1);
        ownerTitle = crew.addTitle(department, QStringLiteral("Key Grip"), 2);
        // Without a WHERE clause this gives the title to every participant present, so it must run
        // before Anna and Bo are added.
        crew.file().execute("UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ?",
                            {ownerTitle});
        anna = crew.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
        bo = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
        crew.file().execute(
            "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID "
            "IN (?, ?)",
            {grip, anna, bo});
        signIn(crew.ownerUUID());
    }

    void signIn(const QString& participantUUID) {
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), participantUUID));
    }

    // The "# " prefix keeps a heading from being mistaken for a person's name in the expected
    // lists.
    QStringList rowTexts(const ParticipantsList& list) {
        QStringList texts;
        for (const ParticipantRow& row : list.rows()) {
            texts.append(row.isHeading() ? QStringLiteral("# ") + row.heading : fullNameOfRow(row));
        }
        return texts;
    }

    test::CrewFile crew;
    QString department;
    QString grip;
    QString ownerTitle;
    QString anna;
    QString bo;
};

// Berg stands before Smith though Anna was added first, so the rows do not follow the order of
// adding.
TEST_F(ParticipantsListTest, OnlyBelowTheLinePeopleGiveOneHeading) {
    ParticipantsList list(&crew.production(), nullptr, false);
    list.refresh(QString());
    // The file's creator comes first.
    EXPECT_EQ(rowTexts(list),
              (QStringList{QStringLiteral("# Below the Line"), QStringLiteral("Aino Virtanen"),
                           QStringLiteral("Bo Berg"), QStringLiteral("Anna Smith")}));

    // The new title sorts last in its department, with order 3, yet its holder must come first:
    // the split at the line goes before the title order.
    const QString producer =
        crew.addTitle(department, QStringLiteral("Producer"), 3, /*aboveTheLine=*/true);
    const QString cleo = crew.addParticipant(QStringLiteral("Cleo"), QStringLiteral("Aalto"));
    crew.file().execute(
        "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?",
        {producer, cleo});
    list.refresh(QString());
    // Two headings and four people: Cleo above the line, and Aino, Bo and Anna below it.
    ASSERT_EQ(list.rowCount(), 6);
    EXPECT_EQ(rowTexts(list).mid(0, 3),
              (QStringList{QStringLiteral("# Above the Line"), QStringLiteral("Cleo Aalto"),
                           QStringLiteral("# Below the Line")}));
}

TEST_F(ParticipantsListTest, SearchComparesUpperCasedFullNames) {
    struct Case {
        const char* name;
        const char* search;
        bool matches;
    };
    // "a s" matches across the space between first and last name, which shows that the joined name
    // is searched and not each part. An empty search matches everyone.
    const Case cases[] = {
        {"Anna Smith", "SMI", true}, {"Anna Smith", "smi", true},    {"Anna Smith", "", true},
        {"Anna Smith", "a s", true}, {"Anna Smith", "Smyth", false}, {"", "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fullNameMatchesSearch(QString::fromUtf8(c.name), QString::fromUtf8(c.search)),
                  c.matches)
            << c.name << " / " << c.search;
    }
    ParticipantsList list(&crew.production(), nullptr, false);
    list.refresh(QStringLiteral("SMI"));
    EXPECT_EQ(rowTexts(list),
              (QStringList{QStringLiteral("# Below the Line"), QStringLiteral("Anna Smith")}));
    list.refresh(QStringLiteral("nobody"));
    // With nobody left under it the heading goes too, so the list is empty and not one row long.
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(ParticipantsListTest, AddDeleteAndDragFollowTheUsersRights) {
    const QString unit = crew.mainUnitUUID();
    struct Case {
        const char* name;
        qint64 role;  // 0: no role; -1: the file owner
        bool allowed;
    };
    const Case cases[] = {
        {"file owner", -1, true},
        {"schedule owner", kestrin::kUnitRoleScheduleOwner, true},
        {"paperwork PA", kestrin::kUnitRolePaperworkPA, true},
        {"department head", kestrin::kUnitRoleDepartmentHead, false},
        {"call sheet approver", kestrin::kUnitRoleCallSheetApprover, false},
        {"no role", 0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.role < 0) {
            signIn(crew.ownerUUID());
        } else {
            // The counter serves as last name, which keeps the users apart and out of the later
            // search for "Smith".
            const QString user = crew.addParticipant(QStringLiteral("User"), QString::number(++n));
            const QString membership = crew.addMembership(user, unit, department, grip);
            // A user with role 0 still gets the membership, so that case shows that belonging to
            // the unit alone gives no rights.
            if (c.role > 0) {
                crew.addRole(membership, c.role);
            }
            signIn(user);
        }
        ParticipantsList list(&crew.production(), nullptr, false);
        list.refresh(QStringLiteral("Smith"));
        // The heading is row 0 and Anna is row 1, the row whose buttons are asked for next.
        ASSERT_EQ(list.rowCount(), 2);
        const ParticipantsButtons buttons = list.buttons(1);
        EXPECT_EQ(buttons.addShown, c.allowed);
        EXPECT_EQ(buttons.deleteShown, c.allowed);
        // Inviting is offered in every case, unlike adding and deleting.
        EXPECT_TRUE(buttons.inviteShown);
        list.refresh(QString());
        // Clearing the search moves Anna, for the file owner from row 1 to row 3, so her row is
        // looked up again.
        EXPECT_EQ(list.mayDragRow(list.rowOfParticipantUUID(anna)), c.allowed);
    }
}

TEST_F(ParticipantsListTest, TwoOfOneTitleSwappedReadOrdersOneAndTwo) {
    ParticipantsList list(&crew.production(), nullptr, false);
    list.refresh(QString());
    const int bergRow = list.rowOfParticipantUUID(bo);
    const int smithRow = list.rowOfParticipantUUID(anna);
    ASSERT_EQ(bergRow, 2);
    ASSERT_EQ(smithRow, 3);
    const QString text = list.dragText(smithRow);
    // The dragged text carries the person's key and then the title's key, separated by colons.
    EXPECT_EQ(text, QStringLiteral("Participant:") + anna + u':' + grip);
    const DragRange range{smithRow, 0};
    // The drop row is the gap above the row of that number. Dropping Smith from row 3 at 2 puts
    // her before Berg, who becomes row 3.
    ASSERT_TRUE(list.acceptsDrop({text}, bergRow, range));
    const std::vector<RowMove> moves = list.drop({text}, bergRow);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(list.rowOfParticipantUUID(anna), 2);
    const char* order = "SELECT CallSheetSortOrder FROM tblParticipant WHERE ParticipantUUID = ?";
    // The drop stores the orders within the title counting from 1: Anna 1, Bo 2.
    EXPECT_EQ(crew.count(order, {anna}), 1);
    EXPECT_EQ(crew.count(order, {bo}), 2);
    // The owner's title was not moved: its order is untouched.
    EXPECT_EQ(crew.count(order, {crew.ownerUUID()}), 0);
}

TEST_F(ParticipantsListTest, DropsOnTheirOwnPlaceRowZeroOrAnotherTitleAreRefused) {
    ParticipantsList list(&crew.production(), nullptr, false);
    list.refresh(QString());
    // Rows: 0 heading, 1 Virtanen (Key Grip), 2 Berg, 3 Smith (both Grip).
    const QString smith = list.dragText(3);
    const QString berg = list.dragText(2);
    struct Case {
        const char* name;
        QString text;
        int dropRow;
        DragRange range;
        bool allowed;
    };
    // With four rows the gaps run from 0 to 4. Smith in row 3 lies between gaps 3 and 4, so both
    // are her own place, and 5 is past the end. Gap 2 lies between Virtanen and Berg, and one
    // neighbour of the same title is enough. Gap 1 has the heading above and Virtanen below, so no
    // Grip is next to it.
    const Case cases[] = {
        {"above the neighbour of the same title", smith, 2, {3, 0}, true},
        {"below the neighbour of the same title", berg, 4, {2, 0}, true},
        {"row zero", smith, 0, {3, 0}, false},
        {"its own place, above", smith, 3, {3, 0}, false},
        {"its own place, below", smith, 4, {3, 0}, false},
        {"next to another title", berg, 1, {2, 0}, false},
        {"past the end", smith, 5, {3, 0}, false},
        {"a text without a colon", QStringLiteral("Participant"), 2, {3, 0}, false},
    };
    // No case calls drop, so the row numbers above hold through the whole loop.
    for (const Case& c : cases) {
        EXPECT_EQ(list.acceptsDrop({c.text}, c.dropRow, c.range), c.allowed) << c.name;
    }
    // A drop that carries no texts at all is refused as well.
    EXPECT_FALSE(list.acceptsDrop({}, 1, {2, 0}));
}

TEST_F(ParticipantsListTest, ADeletedSavedParticipantComesBackWithFlagsAndStatusCleared) {
    test::MasterFile master;
    auto saved = kestrin::newMasterParticipant();
    saved->setFirstName(QStringLiteral("Dana"));
    saved->setLastName(QStringLiteral("Nieminen"));
    saved->setEmailAddress(QStringLiteral("dana@example.com"));
    ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
    const QString key = saved->masterParticipantUUID();
    // The deleted row has the saved participant's key, another name, all three flags set and a
    // status other than 0, so every column that has to be overwritten or cleared shows it.
    crew.file().execute(
        "INSERT INTO tblParticipant (ParticipantUUID, DeletedFlag, FirstName, LastName, "
        "FileCreatorFlag, FileOwnerFlag, ScriptManagerFlag, DataSharingStatus) "
        "VALUES (?, 1, 'Old', 'Name', 1, 1, 1, 3)",
        {key});

    const auto participant = ParticipantsList::addMasterParticipantToProduction(
        crew.production(), &master.masterData(), *saved);
    ASSERT_TRUE(participant);
    EXPECT_EQ(participant->participantUUID(), key);
    // Joining the columns checks seven values with one query. In SQL a NULL in any of them makes
    // the whole text NULL, so a column left without a value fails too.
    const QString row = crew.file().queryText(
        "SELECT DeletedFlag || '|' || FirstName || '|' || LastName || '|' || FileCreatorFlag "
        "|| '|' || FileOwnerFlag || '|' || ScriptManagerFlag || '|' || DataSharingStatus "
        "FROM tblParticipant WHERE ParticipantUUID = ?",
        {key});
    EXPECT_EQ(row, QStringLiteral("0|Dana|Nieminen|0|0|0|0"));
    // One row under the key means the deleted row was brought back and no second one was added
    // beside it.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblParticipant WHERE ParticipantUUID = ?", {key}),
              1);

    // A saved participant never seen here is inserted under its own key.
    auto other = kestrin::newMasterParticipant();
    other->setFirstName(QStringLiteral("Eero"));
    ASSERT_TRUE(other->insertIntoDatabase(master.masterData(), true));
    const auto inserted = ParticipantsList::addMasterParticipantToProduction(
        crew.production(), &master.masterData(), *other);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->participantUUID(), other->masterParticipantUUID());
}

TEST_F(ParticipantsListTest, SavedListRowsAndDelete) {
    test::MasterFile master;
    for (const auto& [first, last] : {std::pair{"Ulla", "Berg"}, std::pair{"Anna", "Smith"}}) {
        auto saved = kestrin::newMasterParticipant();
        saved->setFirstName(QString::fromUtf8(first));
        saved->setLastName(QString::fromUtf8(last));
        ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
    }
    // The saved list takes the master file and no production. Its rows have no headings, so row 0
    // is already a person.
    ParticipantsList list(nullptr, &master.masterData(), true);
    list.refresh(QStringLiteral("smi"));
    EXPECT_EQ(rowTexts(list), QStringList{QStringLiteral("Anna Smith")});
    EXPECT_TRUE(list.buttons(0).deleteShown);
    EXPECT_FALSE(list.mayDragRow(0));
    // The value_or turns a missing result into an empty text, so this passes only if the deletion
    // returned a text that is not empty.
    EXPECT_FALSE(list.deleteRow(0).value_or(QString()).isEmpty());
    // The row goes without another refresh. Ulla Berg is still saved, but the search "smi" keeps
    // her out of the list.
    EXPECT_EQ(list.rowCount(), 0);
    // Deleting marks the record and keeps it in the table. The count of 1 shows that Ulla, hidden
    // by the search, was left alone.
    EXPECT_EQ(
        master.queryInteger("SELECT COUNT(*) FROM tblMasterParticipant WHERE DeletedFlag = 1"), 1);
    // The list is empty by now, so row 3 does not exist. The result is then an empty text, which
    // differs from no result at all.
    EXPECT_EQ(list.deleteRow(3), QString());
}

}  // namespace
}  // namespace tarvo
