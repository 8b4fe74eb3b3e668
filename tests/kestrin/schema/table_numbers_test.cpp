// Table and column numbers of data sharing: the fixed list, its agreement with the catalogue, and
// the refusal of names and numbers that aren't in it.

#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include <gtest/gtest.h>

namespace {

using kestrin::kColumnNotFound;
using kestrin::SchedulingDatabaseTables;

TEST(TableNumbers, FixedPositions) {
    // A number is a position in the list, counted from 0: the 156 entries end with
    // tblScheduledTransportation at 155. Moving or inserting an entry would change the numbers of
    // those after it.
    const struct {
        const char* name;
        qint64 number;
    } cases[] = {{"tblProduction", 0},     {"tblSetting", 3},
                 {"tblStrip", 27},         {"tblScheduledTransportation", 155},
                 {"tblShotLookType", 111}, {"tblCallSheetTransportationNote", 68},
                 {"tblLensType", 130},     {"tblCallSheetNote", 148}};
    for (const auto& entry : cases) {
        EXPECT_EQ(SchedulingDatabaseTables::tableNumberForTable(QLatin1String(entry.name)),
                  entry.number)
            << entry.name;
    }
    EXPECT_EQ(SchedulingDatabaseTables::tablesList().size(), 156);
    // tblShotLookType stands in the list twice. Its name gives the number 111, checked above,
    // while 141 still leads back to the same name.
    EXPECT_EQ(SchedulingDatabaseTables::tableNameForTableNumber(141),
              QStringLiteral("tblShotLookType"));
}

TEST(TableNumbers, UnknownNamesAndNumbersAreRefused) {
    // A name must match whole and in its exact case: "tblstrip" differs from a listed name only in
    // one letter's case, and the last one merely begins with a listed name.
    for (const char* name : {"tblDataChangeLog", "tblstrip", "tblStripTypeRole", "",
                             "tblStrip; DROP TABLE tblStrip"}) {
        EXPECT_EQ(SchedulingDatabaseTables::tableNumberForTable(QLatin1String(name)),
                  kColumnNotFound)
            << name;
    }
    // -1 and 156 lie just outside the valid range 0 to 155. kColumnNotFound is what a failed
    // look-up answers, so passing that answer on must not reach a table.
    for (qint64 number : {qint64{-1}, qint64{156}, kColumnNotFound}) {
        EXPECT_TRUE(SchedulingDatabaseTables::tableNameForTableNumber(number).isEmpty());
        EXPECT_EQ(SchedulingDatabaseTables::tableDefForTableNumber(number), nullptr);
    }
    // 130 is a valid number, that of tblLensType, but the catalogue has no definition for it.
    // Callers must expect null even for a number in the list.
    EXPECT_EQ(SchedulingDatabaseTables::tableDefForTableNumber(130), nullptr);
    EXPECT_EQ(SchedulingDatabaseTables::columnNameForTable(27, 999), QString());
}

TEST(TableNumbers, TheListAgreesWithTheCatalogue) {
    const QStringList& list = SchedulingDatabaseTables::tablesList();
    for (qsizetype number = 0; number < list.size(); ++number) {
        const kestrin::TableDef* table =
            kestrin::catalogue::tableNamed(kestrin::DatabaseKind::Production, list.at(number));
        // These two have a number but no catalogue table. They still take up a place, and without
        // it the numbers after them would shift.
        if (list.at(number) == QLatin1String("tblLensType") ||
            list.at(number) == QLatin1String("tblFilterType")) {
            EXPECT_EQ(table, nullptr);
            continue;
        }
        // Fatal, because the check below reads through the pointer.
        ASSERT_NE(table, nullptr) << list.at(number).toStdString();
        // A definition holds a single number, and for tblShotLookType that is 111, so its second
        // place can't agree.
        if (number != 141) {
            EXPECT_EQ(table->number, number) << table->name;
        }
    }
}

TEST(ColumnNumbers, ByTableAndName) {
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(QStringLiteral("tblStripBoardDay"),
                                                             QStringLiteral("ReportGroup")),
              51);
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(QStringLiteral("tblProduction"),
                                                             QStringLiteral("ProductionUUID")),
              0);
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(QStringLiteral("tblBump"),
                                                             QStringLiteral("Title")),
              3);
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(QStringLiteral("tblBump"),
                                                             QStringLiteral("NoSuchColumn")),
              kColumnNotFound);
    // A listed table without a catalogue definition has no columns to number, so the answer is the
    // same as for an unknown column.
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(QStringLiteral("tblLensType"),
                                                             QStringLiteral("ProductionUUID")),
              kColumnNotFound);
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(QStringLiteral("tblMasterSetting"),
                                                             QStringLiteral("SettingKey")),
              kColumnNotFound);
    for (const QString& name : SchedulingDatabaseTables::tablesList()) {
        const kestrin::TableDef* table =
            kestrin::catalogue::tableNamed(kestrin::DatabaseKind::Production, name);
        // The null test passes over the two listed names without a definition. In the other tables
        // with a record class DeletedFlag is column 1; tblProduction is left out of this rule.
        if (table && table->hasRecordClass() && name != QLatin1String("tblProduction")) {
            EXPECT_EQ(
                SchedulingDatabaseTables::columnNumberForTable(name, QStringLiteral("DeletedFlag")),
                1)
                << name.toStdString();
        }
    }
    // The way back, by numbers alone: column 51 gives the name that gave 51 above.
    EXPECT_EQ(SchedulingDatabaseTables::columnNameForTable(42, 51), QStringLiteral("ReportGroup"));
}

}  // namespace
