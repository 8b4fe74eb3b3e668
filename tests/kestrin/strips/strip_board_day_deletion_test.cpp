// The delete of a shoot day with its children and the data-sharing record text of shoot days, on
// real production files.

#include "../calendar/calendar_fixture.h"

#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/record_text.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/strips/strip_board_day_deletion.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// Sets up one day with every kind of child row the delete must decide about, plus a second day
// that shares a report with it. The delete only flags rows, so each outcome is read back from
// DeletedFlag.
TEST(ShootDayDeletion, KeepsCallSheetsAndDeletesOnlyEmptiedReports) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString day = fixture.addDay(1);
    const QString otherDay = fixture.addDay(2);
    file.execute("INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID) VALUES ('sheet', ?)",
                 {day});
    file.execute("INSERT INTO tblProductionReport (ProductionReportUUID) VALUES ('alone')");
    file.execute("INSERT INTO tblProductionReport (ProductionReportUUID) VALUES ('shared')");
    // Report 'alone' is linked twice, both times to the day being deleted, so no link is left
    // afterwards. Report 'shared' is also linked to the other day through s2, and that one
    // remaining link must keep it alive.
    file.execute(
        "INSERT INTO tblProductionReportDay (ProductionReportDayUUID, "
        "ProductionReportUUID, StripBoardDayUUID) VALUES ('a1', 'alone', ?), "
        "('a2', 'alone', ?), ('s1', 'shared', ?), ('s2', 'shared', ?)",
        {day, day, day, otherDay});
    file.execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
        "StripBoardDayUUID) VALUES ('crew', ?)",
        {day});
    // This row names only the participant row, not the day, so the delete can reach it only by way
    // of 'crew'.
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant "
        "(ScheduledDepartmentParticipantUUID, ScheduledParticipantUUID) "
        "VALUES ('assignment', 'crew')");
    // An attachment points at its owner through EntityUUID, which here holds the key of the day.
    file.execute("INSERT INTO tblAttachment (AttachmentUUID, EntityUUID) VALUES ('file', ?)",
                 {day});
    // Publishing comes before the delete because the change log rows that the delete writes are
    // counted at the end.
    fixture.publish();

    const QString group = QStringLiteral("group-1");
    ASSERT_TRUE(deleteStripBoardDayWithStripBoardDayUUID(day, group, production));
    EXPECT_FALSE(getStripBoardDayForUUID(production, day));
    EXPECT_TRUE(anyCallSheetsForStripBoardDayUUID(production, day));
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblCallSheet"), 0);
    // Table and column names cannot be bound as SQL parameters, so they are put into the text,
    // while the key value is bound. The temporary from toUtf8 lives until the end of the full
    // expression, so the pointer from constData stays valid during the query.
    const auto deleted = [&file](const char* table, const char* key, const char* value) {
        return file.queryInteger(QStringLiteral("SELECT DeletedFlag FROM %1 WHERE %2 = ?")
                                     .arg(QLatin1String(table), QLatin1String(key))
                                     .toUtf8()
                                     .constData(),
                                 {QString::fromLatin1(value)});
    };
    EXPECT_EQ(deleted("tblProductionReport", "ProductionReportUUID", "alone"), 1);
    EXPECT_EQ(deleted("tblProductionReport", "ProductionReportUUID", "shared"), 0);
    EXPECT_EQ(deleted("tblProductionReportDay", "ProductionReportDayUUID", "s2"), 0);
    EXPECT_EQ(deleted("tblScheduledParticipant", "ScheduledParticipantUUID", "crew"), 1);
    EXPECT_EQ(deleted("tblScheduledDepartmentParticipant", "ScheduledDepartmentParticipantUUID",
                      "assignment"),
              1);
    EXPECT_EQ(deleted("tblAttachment", "AttachmentUUID", "file"), 1);
    // Every logged delete must carry the caller's group, including those of rows reached
    // indirectly, such as the assignment.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                                "AND DeleteGroupUUID <> ?",
                                {group}),
              0);
    // The eight are the day, report 'alone', the links a1, a2 and s1, the participant row, its
    // assignment and the attachment. A new kind of child added to the delete or to this setup
    // changes the number.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 8);
}

// Builds the expected record text column by column and compares it whole, so a change in column
// order, count or formatting shows up here.
TEST(ShootDaySharing, RecordCarriesSixtyFourBitIntegersAndTimeTexts) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString day = fixture.addDay(3);
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so it survives only if the
    // column is read as 64 bits. The two date texts are stored in full but shared in shortened
    // form: the first as its time, 07:30:00, the second as its date, 05/31/2024.
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET ReportGroup = 3000000000, "
        "ShootCallTime = '1970-01-01 07:30:00', "
        "ProjectedFinishDate = '2024-05-31 00:00:00' WHERE StripBoardDayUUID = ?",
        {day});
    const QString token = QStringLiteral("~#");
    const QString fields = dataSharingInsertForStripBoardDay(production, token, day);
    const QString v = valueStartMarker(token);
    const QString c = columnEndMarker(token);
    QString expected;
    // Column numbers start at 1 and are part of the text, so the cases below depend on the table's
    // column order. Inserting a column in the middle shifts them.
    for (int column = 1; column <= 54; ++column) {
        QString value;
        switch (column) {
            case 2:
                value = fixture.stripBoardUUID;
                break;
            case 3:
                value = QStringLiteral("3");
                break;
            case 6:
                value = QStringLiteral("07:30:00");
                break;
            case 39:
                value = QStringLiteral("05/31/2024");
                break;
            case 51:
                value = QStringLiteral("3000000000");
                break;
            // Columns this test leaves unset are still written: an integer column as 0, any other
            // type as empty text.
            default: {
                const ColumnType type = StripBoardDay::tableDef().dataTypeForColumnNumber(column);
                value = type == ColumnType::Integer ? QStringLiteral("0") : QString();
            }
        }
        // Each column is its number, the value marker, the value and the column end marker. Column
        // 3 gives "3", marker, "3", marker; column 54 is the last and has no end marker.
        expected += QString::number(column) + v + value + (column < 54 ? c : QString());
    }
    EXPECT_EQ(fields, expected);
    // A key that matches no day gives empty text rather than a record of default values.
    EXPECT_TRUE(
        dataSharingInsertForStripBoardDay(production, token, QStringLiteral("none")).isEmpty());

    // A deleted day still yields its record, now with 1 in column 1, so the receiving side can
    // learn of the deletion.
    fixture.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1");
    const QString deletedFields = dataSharingInsertForStripBoardDay(production, token, day);
    EXPECT_TRUE(deletedFields.startsWith(QStringLiteral("1") + v + QStringLiteral("1") + c));
    // A complete record puts the table number and the row key, each closed by a field end marker,
    // in front of the column text.
    const QString full = QString::number(SchedulingDatabaseTables::tableNumberForTable(
                             QStringLiteral("tblStripBoardDay"))) +
                         fieldEndMarker(token) + day + fieldEndMarker(token) + deletedFields;
    // The record and its end marker are encrypted separately and then joined. The expected text
    // keeps the two calls apart rather than encrypting the joined string.
    EXPECT_EQ(initialStripBoardDayDataSharingRecords(production, token),
              stringWithEncryption(full) + stringWithEncryption(recordEndMarker(token)));
}

}  // namespace
}  // namespace kestrin
