// Tests of the report page set-up rows of the master database on a real file: default margins,
// the print-settings blob outside the record pattern, the look-up by report name and the row
// made on a report's first use.

#include "kestrin/settings/master_report_settings.h"

#include <gtest/gtest.h>

#include "kestrin/core/statement.h"
#include "support/files/catalogue_files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using namespace kestrin;
using tarvo::test::queryColumn;
using tarvo::test::queryValue;

namespace {

// Gives each test its own master database in a real file, with the tables already made and the
// master data connected to it. The raw handle is only for the tests' plain SQL and must not be
// closed by them.
class MasterReportSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = tarvo::test::openDatabase(m_folder.filePath("master.db"));
        // A fatal failure here keeps the test body from running with a null handle.
        ASSERT_NE(m_database, nullptr);
        tarvo::test::createTables(m_database, DatabaseKind::Master);
        m_master.setDatabase(m_database);  // closed by the master data
    }
    qint64 count(const QString& sql, const QVariantList& values = {}) {
        return queryValue(m_database, sql, values).toLongLong();
    }
    // The returned record stays tied to the master data, so tests can call save() on it without
    // naming the database again.
    MasterReportSettingPtr insertSetting(const QString& reportName) {
        MasterReportSettingPtr setting = newMasterReportSetting();
        setting->setReportName(reportName);
        EXPECT_TRUE(setting->insertIntoDatabase(m_master, true));
        return setting;
    }

    // Members are destroyed in reverse order, so the master data closes the file before the folder
    // goes.
    tarvo::test::TempFolder m_folder;
    sqlite3* m_database = nullptr;
    MasterData m_master;
};

// The length is given because the first byte is zero, where a constructor taking a C string would
// stop and yield an empty array. The literal has 2 + 5 + 1 + 9 = 17 bytes, and its closing zero
// makes 18. Zero bytes and \xff also show up any path that handles the blob as text.
const QByteArray kPrintSettings("\x00\x01print\xff settings", 18);

}  // namespace

TEST_F(MasterReportSettingsTest, NewRecordHasDefaultMarginsAndNoPrintSettings) {
    // Every new record object has them, however it is made.
    auto setting = std::make_shared<MasterReportSetting>();
    EXPECT_FLOAT_EQ(setting->topMargin(), 0.5f);
    EXPECT_FLOAT_EQ(setting->bottomMargin(), 0.25f);
    EXPECT_FLOAT_EQ(setting->leftMargin(), 0.5f);
    EXPECT_FLOAT_EQ(setting->rightMargin(), 0.25f);
    // The defaults don't count as a change made to the record.
    EXPECT_FALSE(setting->isDirty());
    // The answer has three forms: nullopt for a record that is in no database, an empty array for
    // a row that holds no settings, as after the insert below, and otherwise the stored bytes.
    EXPECT_EQ(getPrinterSettings(*setting), std::nullopt);

    setting->setReportName(QStringLiteral("tarvoReportSchedule"));
    EXPECT_TRUE(setting->insertIntoDatabase(m_master, true));
    const auto stored = getPrinterSettings(*setting);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->isEmpty());
    // Plain SQL shows that the insert wrote the defaults, not just that the object holds them.
    // Both 0.5 and 0.25 are exact in binary, so comparing them as text is reliable.
    EXPECT_EQ(queryValue(m_database, QStringLiteral("SELECT TopMargin || ':' || BottomMargin || "
                                                    "':' || LeftMargin || ':' || RightMargin "
                                                    "FROM tblMasterReportSetting"))
                  .toString(),
              QStringLiteral("0.5:0.25:0.5:0.25"));
}

TEST_F(MasterReportSettingsTest, PrintSettingsStayOutsideTheRecord) {
    MasterReportSettingPtr setting = insertSetting(QStringLiteral("tarvoReportSchedule"));
    m_master.setPublishedDate(QStringLiteral("01/09/2020"));

    savePrinterSettingsFromData(*setting, kPrintSettings);
    EXPECT_EQ(getPrinterSettings(*setting), kPrintSettings);
    // The blob write leaves no entry in the change log. The margin saved below does leave one,
    // which shows that logging is on and that this zero means something.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog")), 0);

    setting->setTopMargin(0.3f);
    EXPECT_TRUE(setting->save());
    // Saving the record must leave the blob column alone, since the record doesn't carry its value
    // and could only overwrite it.
    EXPECT_EQ(getPrinterSettings(*setting), kPrintSettings);
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT ChangeType || ':' || ColumnName FROM "
                                                     "tblDataChangeLog ORDER BY DataChangeLogID")),
              QStringList({"U:TopMargin"}));

    // The margin reads back as the nearest 32-bit float to 0.3.
    auto reloaded = std::make_shared<MasterReportSetting>();
    ASSERT_TRUE(reloaded->loadFromPrimaryKey(setting->key(), m_master));
    EXPECT_EQ(reloaded->topMargin(), 0.3f);

    // nullopt clears the column to NULL. getPrinterSettings answers NULL with an empty array, the
    // same as for an empty blob, so only SQL can tell the two apart.
    savePrinterSettingsFromData(*setting, std::nullopt);
    EXPECT_EQ(
        queryValue(m_database,
                   QStringLiteral("SELECT PrinterSettings IS NULL FROM tblMasterReportSetting"))
            .toInt(),
        1);
    const auto cleared = getPrinterSettings(*setting);
    ASSERT_TRUE(cleared.has_value());
    EXPECT_TRUE(cleared->isEmpty());

    // A default-made QByteArray is a value, unlike nullopt: it is stored as a blob of length zero,
    // not as NULL.
    savePrinterSettingsFromData(*setting, QByteArray());
    EXPECT_EQ(queryValue(m_database, QStringLiteral("SELECT typeof(PrinterSettings) FROM "
                                                    "tblMasterReportSetting"))
                  .toString(),
              QStringLiteral("blob"));
}

TEST_F(MasterReportSettingsTest, ARefusedPrintSettingsWriteIsLoggedAndAnswered) {
    MasterReportSettingPtr setting = insertSetting(QStringLiteral("tarvoReportSchedule"));
    EXPECT_TRUE(savePrinterSettingsFromData(*setting, kPrintSettings));
    // The trigger fires only for updates that name PrinterSettings, so it stands in for a failing
    // write of that one column. It is made after the first write, which has to succeed to leave a
    // value behind.
    ASSERT_EQ(executeStatement(m_database,
                               "CREATE TRIGGER refuse BEFORE UPDATE OF PrinterSettings ON "
                               "tblMasterReportSetting BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              SQLITE_DONE);
    const tarvo::test::LogCapture log;
    EXPECT_FALSE(savePrinterSettingsFromData(*setting, QByteArray("other")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: refused")));
    // The refused update leaves the earlier bytes in place.
    EXPECT_EQ(getPrinterSettings(*setting), kPrintSettings);
    // Without a file there is nothing to write.
    EXPECT_FALSE(savePrinterSettingsFromData(*newMasterReportSetting(), kPrintSettings));
}

TEST_F(MasterReportSettingsTest, RetainByReportName) {
    // Holds both kinds of quote, so the look-up works only if the name is bound or escaped; pasted
    // into the SQL, the apostrophe would end the text early.
    const QString name = QStringLiteral("O'Neil's \"report\"");
    MasterReportSettingPtr kept = insertSetting(name);
    // A second row with the same name, deleted at once, and a third with another name: the look-up
    // must return neither.
    MasterReportSettingPtr deleted = insertSetting(name);
    EXPECT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    insertSetting(QStringLiteral("tarvoReportCastList"));

    RecordList<MasterReportSetting> list;
    EXPECT_TRUE(retainMasterReportSetting(m_master, list, name));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->key(), kept->key());
    // The look-up retains each record for the caller, who gives it back through releaseRecords.
    EXPECT_EQ(list.front()->userCount(), 1);
    releaseRecords(m_master, list, false);

    RecordList<MasterReportSetting> none;
    // Finding nothing is a success with an empty list, so a caller must look at the list and not
    // just at the result.
    EXPECT_TRUE(retainMasterReportSetting(m_master, none, QStringLiteral("tarvoReportDooD")));
    EXPECT_TRUE(none.empty());
}

TEST_F(MasterReportSettingsTest, FirstUseCreatesTheRowAndLaterUsesReadItBack) {
    const QString name = QStringLiteral("tarvoReportSchedule");
    MasterReportSettingPtr first = masterReportSettingForReportName(m_master, name, kPrintSettings);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->reportName(), name);
    EXPECT_TRUE(first->tarvoSystemUserUUID().isEmpty());
    EXPECT_EQ(getPrinterSettings(*first), kPrintSettings);
    // A margin other than the default marks this row: were a new one made on the next call, it
    // would read 0.5 and not 1.0.
    first->setLeftMargin(1.0f);
    EXPECT_TRUE(first->save());
    releaseRecords(m_master, RecordList<MasterReportSetting>{first}, false);

    const QByteArray other("other printer");
    // The settings passed in serve only a row that is being made. This one exists, so `other` is
    // ignored and the stored bytes come back.
    MasterReportSettingPtr again = masterReportSettingForReportName(m_master, name, other);
    EXPECT_EQ(again->key(), first->key());
    EXPECT_FLOAT_EQ(again->leftMargin(), 1.0f);
    EXPECT_EQ(getPrinterSettings(*again), kPrintSettings);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblMasterReportSetting")), 1);
    releaseRecords(m_master, RecordList<MasterReportSetting>{again}, false);

    // Print settings that can't be used are replaced in the same row; a second row would never
    // be found again, so the user's page set-up would be lost at every print.
    const auto refuseStored = [&](const QByteArray& data) { return data != kPrintSettings; };
    // The check returns false for the stored bytes, so `other` is written in their place. The key,
    // the margin of 1.0 and the row count stay, which shows that only the blob was replaced.
    MasterReportSettingPtr repaired =
        masterReportSettingForReportName(m_master, name, other, refuseStored);
    EXPECT_EQ(repaired->key(), first->key());
    EXPECT_EQ(getPrinterSettings(*repaired), other);
    EXPECT_FLOAT_EQ(repaired->leftMargin(), 1.0f);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblMasterReportSetting")), 1);
}
