// The sides log row: the recipient and delivery lines, the producer with their title in the
// unit, and the returned box for a call-sheet manager only.

#include "app/callsheet_editor/side_cell_view.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>

namespace tarvo {
namespace {

class SidesFixture : public test::CallSheetEditorFixture {
public:
    SidesFixture() {
        day = addDay(1, 1);
        // The board is the one the base fixture made, and it leads the row to the unit in which
        // the producer's title is looked up.
        board = kestrin::getRecordForUUID<kestrin::StripBoard>(production(), stripBoardUUID);
        file().execute(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName) VALUES "
            "('ann', 'Ann', 'Lee'), ('bo', 'Bo', 'Ek')");
        file().execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "Title) VALUES ('ad', '2nd AD')");
        // Ann's title hangs on her membership of the unit, not on her participant row. Bo has no
        // such row.
        file().execute(
            "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, "
            "ParticipantUUID, DepartmentParticipantTitleUUID) VALUES ('m-ann', ?, "
            "'ann', 'ad')",
            {unitUUID});
    }
    kestrin::SidesLogPtr addLog(const QString& key, const QString& recipient, int type, int method,
                                const QString& characterNumber = QString()) {
        // Every log is made by ann and starts out not returned, so the tests vary the recipient
        // and the delivery alone.
        file().execute(
            "INSERT INTO tblSidesLog (SidesLogUUID, StripBoardDayUUID, "
            "GeneratedByParticipantUUID, ReceipientUUID, RecipientType, DeliveryMethod, "
            "CharacterNumber, ReturnedFlag) VALUES (?, ?, 'ann', ?, ?, ?, ?, 0)",
            {key, day->key(), recipient, QString::number(type), QString::number(method),
             characterNumber});
        return kestrin::getRecordForUUID<kestrin::SidesLog>(production(), key);
    }
    kestrin::StripBoardDayPtr day;
    kestrin::StripBoardPtr board;
};

TEST(SideCellViewTest, LinesNameRecipientsAndTheReturnedBoxIsForManagers) {
    SidesFixture fixture;
    SideCellView row(fixture.production());
    row.setStripBoard(fixture.board);
    // Type 1 without a recipient key reads "One Off"; the same type with 'bo' further down shows
    // the person's name. Delivery method 1 is "Printed" and 2 is "Email".
    row.setSidesLog(fixture.addLog(QStringLiteral("one-off"), QString(), 1, 1));
    EXPECT_EQ(row.lblRecipient()->text(), QStringLiteral("One Off"));
    EXPECT_EQ(row.lblVia()->text(), QStringLiteral("Printed"));
    EXPECT_EQ(row.lblGeneratedBy()->text(), QStringLiteral("Ann Lee, 2nd AD"));
    // Type 3 names no person, so the line is built from the character number.
    row.setSidesLog(
        fixture.addLog(QStringLiteral("stand-in"), QString(), 3, 2, QStringLiteral("12")));
    EXPECT_EQ(row.lblRecipient()->text(), QStringLiteral("Stand-In - Character #12"));
    EXPECT_EQ(row.lblVia()->text(), QStringLiteral("Email"));
    row.setSidesLog(fixture.addLog(QStringLiteral("crew"), QStringLiteral("bo"), 1, 1));
    EXPECT_EQ(row.lblRecipient()->text(), QStringLiteral("Bo Ek"));
    EXPECT_TRUE(row.chkReturned()->isEnabled());
    // setChecked sends the box's toggled signal, as a click would, and the new state reaches the
    // table without a separate save.
    row.chkReturned()->setChecked(true);
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT ReturnedFlag FROM tblSidesLog WHERE SidesLogUUID = 'crew'"),
              1);
    // Unchecking is tested as well, since the flag has to go back to 0 and not just be set once.
    row.chkReturned()->setChecked(false);
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT ReturnedFlag FROM tblSidesLog WHERE SidesLogUUID = 'crew'"),
              0);

    fixture.becomeParticipantWithRole(3);
    // The role changes first and a new log is then set, so the box's state is worked out for the
    // new role. The same row object is used, so a box enabled earlier must become disabled again.
    row.setSidesLog(fixture.addLog(QStringLiteral("again"), QString(), 1, 1));
    EXPECT_FALSE(row.chkReturned()->isEnabled());
}

}  // namespace
}  // namespace tarvo
