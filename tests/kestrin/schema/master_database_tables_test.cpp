// The master table numbers: the fixed list with its odd entries, look-ups by name and number,
// column numbers of the record classes, and received numbers that name nothing refused with a
// logged message.

#include "kestrin/schema/master_database_tables.h"
#include "kestrin/schema/catalogue.h"

#include <gtest/gtest.h>
#include <QtGlobal>

namespace {

using kestrin::kColumnNotFound;
using kestrin::MasterDatabaseTables;

// Checks the look-ups of MasterDatabaseTables against literal positions and against the catalogue,
// from name to number and from number to name. Refused numbers are checked through Qt's message
// handler: a MessageCollector on the stack sends what is logged into g_messages, and the test then
// reads that list. The list is one global, emptied whenever a collector is made, so a collector
// made inside another's lifetime would wipe what the outer one had gathered.
QStringList g_messages;

// Has to be a free function, since qInstallMessageHandler takes a plain function pointer that
// can't carry a collector's own state. It doesn't pass the message on, so nothing caught here
// reaches the previous handler.
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages << message;
}

// Collects the messages logged while it lives.
class MessageCollector {
public:
    MessageCollector() {
        g_messages.clear();
        m_previous = qInstallMessageHandler(collectMessage);
    }
    // Runs on every way out of a scope, so later tests get the usual logging back.
    ~MessageCollector() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

TEST(MasterDatabaseTablesTest, NumbersFollowTheFixedList) {
    // 41 entries take the positions 0 to 40, which makes tblMasterTransportationType at 40 the
    // last one.
    EXPECT_EQ(MasterDatabaseTables::tablesList().size(), 41);
    struct Case {
        const char* name;
        qint64 number;
    };
    // Names must match exactly, case included: "tblMasterSetting" is 25 but "tblmastersetting" is
    // not found. Entry 35 is one long name, so neither of the two table names joined in it is
    // found by itself.
    const Case cases[] = {
        {"tblMasterData", 0},
        {"tblMasterSetting", 25},
        {"tblMasterReportSettingToFile", 24},
        {"tblMasterSpecialEquipmenttblMasterOskelarReport", 35},
        {"tblMasterTransportationType", 40},
        {"tblMasterSpecialEquipment", kColumnNotFound},
        {"tblMasterOskelarReport", kColumnNotFound},
        {"tblMasterCallSheetCrewColorCode", kColumnNotFound},
        {"tblDataChangeLog", kColumnNotFound},
        {"tblmastersetting", kColumnNotFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MasterDatabaseTables::tableNumberForTable(QString::fromLatin1(c.name)), c.number)
            << c.name;
    }
    EXPECT_EQ(MasterDatabaseTables::tableNameForTableNumber(24),
              QStringLiteral("tblMasterReportSettingToFile"));
    EXPECT_EQ(MasterDatabaseTables::tableNameForTableNumber(40),
              QStringLiteral("tblMasterTransportationType"));
}

// The catalogue's numbers are the list's positions.
TEST(MasterDatabaseTablesTest, CatalogueAgreesWithTheList) {
    for (const kestrin::TableDef* table :
         kestrin::catalogue::tablesOf(kestrin::DatabaseKind::Master)) {
        const qint64 listed =
            MasterDatabaseTables::tableNumberForTable(QString::fromLatin1(table->name));
        // A catalogue table outside the list has a negative number, which is turned into
        // kColumnNotFound here to match what the look-up returns.
        EXPECT_EQ(listed, table->number < 0 ? kColumnNotFound : table->number) << table->name;
    }
}

TEST(MasterDatabaseTablesTest, ColumnNumbersComeFromTheRecordClass) {
    EXPECT_EQ(MasterDatabaseTables::columnNumberForTable(QStringLiteral("tblMasterSetting"),
                                                         QStringLiteral("SettingKey")),
              3);
    EXPECT_EQ(MasterDatabaseTables::columnNumberForTable(QStringLiteral("tblMasterBump"),
                                                         QStringLiteral("Abbreviation")),
              4);
    EXPECT_EQ(MasterDatabaseTables::columnNumberForTable(QStringLiteral("tblMasterSetting"),
                                                         QStringLiteral("NoSuchColumn")),
              kColumnNotFound);
    // The first three names are in the list and the last is not, yet all four give the same answer
    // for a column.
    for (const char* table :
         {"tblMasterData", "tblMasterReportSettingToFile",
          "tblMasterSpecialEquipmenttblMasterOskelarReport", "tblMasterSpecialEquipment"}) {
        EXPECT_EQ(MasterDatabaseTables::columnNumberForTable(QString::fromLatin1(table),
                                                             QStringLiteral("DeletedFlag")),
                  kColumnNotFound)
            << table;
    }
    EXPECT_EQ(MasterDatabaseTables::columnNameForTable(25, 4), QStringLiteral("SettingValue"));
}

TEST(MasterDatabaseTablesTest, ReceivedNumbersThatNameNoTableAreRefused) {
    EXPECT_EQ(MasterDatabaseTables::tableDefForTableNumber(25)->name,
              std::string_view("tblMasterSetting"));
    // 24 and 35 are valid positions in the list but have no table definition; -1 and 41 lie just
    // past its two ends.
    for (qint64 number : {qint64(-1), qint64(24), qint64(35), qint64(41), kColumnNotFound}) {
        MessageCollector messages;
        EXPECT_EQ(MasterDatabaseTables::tableDefForTableNumber(number), nullptr) << number;
        EXPECT_FALSE(g_messages.isEmpty()) << number;
    }
    MessageCollector messages;
    EXPECT_EQ(MasterDatabaseTables::tableNameForTableNumber(99), QString());
    EXPECT_EQ(MasterDatabaseTables::columnNameForTable(25, 9), QString());
    EXPECT_EQ(MasterDatabaseTables::columnNameForTable(35, 1), QString());
    // One message for each of the three refused look-ups above: an unknown table number, an
    // unknown column of a known table, and a listed entry without columns.
    EXPECT_EQ(g_messages.size(), 3);
}

}  // namespace
