// Crew colour codes of a production and of the user's master library: new codes, titles in use,
// the next place, whether a code marks a live crew line and the master records that have no
// data-sharing number.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/callsheet/master_call_sheet_crew_color_code_repository.h"
#include "support/files/master_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QColor>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;
using tarvo::test::MasterFile;

// Checks crew colour codes in a production file and in the master library, whose title and place
// functions follow the same rules. Colours travel as text of four numbers joined by "|", and new
// records start with white fill and black text. A title stays in use after its code is deleted,
// while the next place is counted from live codes only. Whether a code marks a crew line is asked
// of three tables, and a failed count answers yes.
TEST(CrewColorCodes, ANewCodeIsWhiteWithBlackTextAndSortsNeverSame) {
    const auto code = newCallSheetCrewColorCode();
    EXPECT_EQ(code->fillColor(), QStringLiteral("255|255|255|255"));
    EXPECT_EQ(code->textColor(), QStringLiteral("0|0|0|255"));
    // The starting colours count as the record's initial state and not as a change waiting to be
    // saved.
    EXPECT_FALSE(code->isDirty());
    EXPECT_EQ(newMasterCallSheetCrewColorCode()->fillColor(), code->fillColor());
    // Every new record starts so, however it is made.
    const CallSheetCrewColorCode plain;
    const MasterCallSheetCrewColorCode plainMaster;
    for (const auto& [fill, text] : {std::pair{plain.fillColor(), plain.textColor()},
                                     std::pair{plainMaster.fillColor(), plainMaster.textColor()}}) {
        EXPECT_EQ(fill, QStringLiteral("255|255|255|255"));
        EXPECT_EQ(text, QStringLiteral("0|0|0|255"));
    }
    // Half of 255 is 127.5 and the text has 127, so the fraction is dropped and not rounded up to
    // 128.
    EXPECT_EQ(stringFromColor(QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f)),
              QStringLiteral("127|127|127|255"));
    const auto other = newCallSheetCrewColorCode();
    // Both codes still have their starting place, and the comparison gives 1 in both directions. A
    // result of 1 therefore doesn't prove that the first code has the higher place.
    EXPECT_EQ(sortBySortOrder(*code, *other), 1);
    EXPECT_EQ(sortBySortOrder(*other, *code), 1);
    // With different places the order is plain: the untouched code comes before the one at 3,
    // which gives -1.
    other->setSortOrder(3);
    EXPECT_EQ(sortBySortOrder(*code, *other), -1);
}

TEST(CrewColorCodes, TitlesInUseAndTheNextPlace) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    // An empty table gives 0, so adding one puts the first code at place 1.
    EXPECT_EQ(maxSortOrderForCallSheetCrewColorCode(production), 0);
    // One live code at 4 and a deleted one at 9: the title checks below find both, the place check
    // sees only the 4.
    fixture.file().execute(
        "INSERT INTO tblCallSheetCrewColorCode (CallSheetCrewColorCodeUUID, Title, SortOrder, "
        "DeletedFlag) VALUES ('grip', 'Grip', 4, 0), ('old', 'Electric', 9, 1)");
    EXPECT_TRUE(callSheetCrewColorCodeTitleInUse(production, "Grip"));
    // Titles are compared with their case, so "grip" is free although "Grip" is taken.
    EXPECT_FALSE(callSheetCrewColorCodeTitleInUse(production, "grip"));
    EXPECT_TRUE(callSheetCrewColorCodeTitleInUse(production, "Electric"));
    EXPECT_EQ(maxSortOrderForCallSheetCrewColorCode(production), 4);
    // Without a WHERE this deletes both codes. The highest place falls back to 0, but "Grip" stays
    // taken.
    fixture.file().execute("UPDATE tblCallSheetCrewColorCode SET DeletedFlag = 1");
    EXPECT_EQ(maxSortOrderForCallSheetCrewColorCode(production), 0);
    EXPECT_TRUE(callSheetCrewColorCodeTitleInUse(production, "Grip"));

    // The list editor's new code, its colours never set.
    auto code = std::make_shared<CallSheetCrewColorCode>();
    code->setTitle(QStringLiteral("Camera"));
    code->setProductionUUID(production.productionUUID());
    // No live code is left at this point, so this is 0 + 1 and the new code takes place 1.
    code->setSortOrder(maxSortOrderForCallSheetCrewColorCode(production) + 1);
    ASSERT_TRUE(code->insertIntoDatabase(production, true));
    // The first number of the expected text is the place, followed by four for the fill and four
    // for the text colour. The default colours thus reach the file without a call to either
    // setter.
    EXPECT_EQ(
        fixture.file().queryText("SELECT SortOrder || '|' || FillColor || '|' || TextColor FROM "
                                 "tblCallSheetCrewColorCode WHERE Title = 'Camera'"),
        QStringLiteral("1|255|255|255|255|0|0|0|255"));
}

TEST(CrewColorCodes, ACodeIsInUseWhileALiveCrewLineCarriesIt) {
    CallSheetFixture fixture;
    Production& production = fixture.production();
    const QString code = QStringLiteral("code");
    EXPECT_FALSE(callSheetCrewColorCodeInUserForUUID(production, code));
    // One pair for each table that can carry a code: the first statement adds a live line with it,
    // the second marks that line deleted.
    const struct {
        const char* insert;
        const char* remove;
    } lines[] = {
        {"INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
         "CallSheetCrewColorCodeUUID) VALUES ('line', ?)",
         "UPDATE tblScheduledParticipant SET DeletedFlag = 1"},
        {"INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, "
         "CallSheetCrewColorCodeUUID) VALUES ('line', ?)",
         "UPDATE tblScheduledDepartment SET DeletedFlag = 1"},
        {"INSERT INTO tblScheduledDepartmentAdditionalCrew "
         "(ScheduledDepartmentAdditionalCrewUUID, CallSheetCrewColorCodeUUID) VALUES ('line', ?)",
         "UPDATE tblScheduledDepartmentAdditionalCrew SET DeletedFlag = 1"},
    };
    for (const auto& line : lines) {
        fixture.file().execute(line.insert, {code});
        EXPECT_TRUE(callSheetCrewColorCodeInUserForUUID(production, code)) << line.insert;
        // The line is deleted before the next table's turn, so a later hit can come only from the
        // table just filled. The check after it shows that a deleted line no longer holds the
        // code.
        fixture.file().execute(line.remove);
        EXPECT_FALSE(callSheetCrewColorCodeInUserForUUID(production, code)) << line.remove;
    }
    // Lines without a code carry "": no code is named by it.
    fixture.file().execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID) VALUES ('plain')");
    EXPECT_FALSE(callSheetCrewColorCodeInUserForUUID(production, ""));
    // A count that can't be taken keeps the code.
    fixture.file().execute("DROP TABLE tblScheduledDepartment");
    // The capture starts after the table is dropped and before the question is asked, so the error
    // it finds comes from the failed count.
    tarvo::test::LogCapture log;
    // No live line carries the code by now, so true comes from the failure alone. A caller that
    // deletes unused codes would otherwise lose one that may still be needed.
    EXPECT_TRUE(callSheetCrewColorCodeInUserForUUID(production, code));
    EXPECT_TRUE(log.contains("Error: "));
}

class MasterCrewColorCodeTest : public ::testing::Test {
protected:
    // Writes the row by SQL and not through a record, so a test can choose key, place and deleted
    // flag freely.
    void addCode(const char* key, const char* title, qint64 sortOrder, bool deleted = false) {
        master.execute(
            "INSERT INTO tblMasterCallSheetCrewColorCode (MasterCallSheetCrewColorCodeUUID, "
            "Title, SortOrder, DeletedFlag) VALUES (?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromUtf8(title), QString::number(sortOrder),
             deleted ? QStringLiteral("1") : QStringLiteral("0")});
    }

    MasterFile master;
    // Refers into master, which must be declared first because members are initialised in that
    // order.
    MasterData& data = master.masterData();
};

TEST_F(MasterCrewColorCodeTest, TitlesInUseAndTheNextPlace) {
    EXPECT_EQ(maxSortOrderForMasterCallSheetCrewColorCode(data), 0);
    // A deleted code at 5 leaves the highest place at 0 but keeps its title taken, as in a
    // production.
    addCode("gone", "Grip", 5, true);
    EXPECT_EQ(maxSortOrderForMasterCallSheetCrewColorCode(data), 0);
    EXPECT_TRUE(masterCallSheetCrewColorCodeTitleInUse(data, "Grip"));
    EXPECT_FALSE(masterCallSheetCrewColorCodeTitleInUse(data, "grip"));
    addCode("sound", "Sound", 2);
    EXPECT_EQ(maxSortOrderForMasterCallSheetCrewColorCode(data), 2);
}

TEST_F(MasterCrewColorCodeTest, RecordTextsWriteNothingWithoutATableNumber) {
    // With a code in the table, the refusals below can't be put down to there being nothing to
    // write.
    addCode("upper", "Grip", 1);
    tarvo::test::LogCapture log;
    EXPECT_FALSE(initialMasterCallSheetCrewColorCodeDataSharingRecords(data, "~^"));
    EXPECT_FALSE(dataSharingInsertForMasterCallSheetCrewColorCode(data, "~^", "upper"));
    // Two refused calls, two mentions of the table in the log: neither of them fails silently.
    EXPECT_EQ(log.count("tblMasterCallSheetCrewColorCode"), 2);
}

}  // namespace
}  // namespace kestrin
