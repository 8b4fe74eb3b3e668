// Tests of the settings by key of a production (tblSetting) and of the master database
// (tblMasterSetting) on real files: missing keys, quotes in keys and values, verify twice, a
// soft-deleted row, several rows of one key, and change logging.

#include <gtest/gtest.h>

#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/catalogue_files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using namespace kestrin;
using tarvo::test::queryColumn;
using tarvo::test::queryValue;

namespace {

// The texts serve both as keys and as values. The first mixes both quote kinds, the second is a
// lone apostrophe, the third would end a quoted SQL literal and drop the table if it were pasted
// into a statement, and the last has letters and quotes outside ASCII. They must stay distinct,
// since a test expects one row for each of them.
const QStringList kQuotedTexts = {QStringLiteral("O'Brien's \"key\""), QStringLiteral("'"),
                                  QStringLiteral("a'); DROP TABLE tblSetting; --"),
                                  QStringLiteral("Päivä ’quote’ «x»")};

// Gives each test its own production file with one production row and an empty tblSetting. The
// folder is declared first, so it is destroyed last, after TearDown has closed the database inside
// it.
class ProductionSettingsTest : public ::testing::Test {
protected:
    // The order matters: the tables must exist before the placeholder row goes in, and the row
    // must be there before openWithDatabase looks for a production. A failed ASSERT here makes
    // GoogleTest skip the test body, though TearDown still runs.
    void SetUp() override {
        m_database = tarvo::test::openDatabase(m_folder.filePath("production.db"));
        ASSERT_NE(m_database, nullptr);
        tarvo::test::createTables(m_database, DatabaseKind::Production);
        auto row = Production::placeholderWithDatabase(m_database);
        EXPECT_TRUE(row->insertIntoDatabase(m_database, true));
        m_production = Production::openWithDatabase(m_database);
    }
    void TearDown() override {
        // The production works on this connection, so it goes before the connection is closed.
        // After a failed open the pointer may still be null, which sqlite3_close accepts as a
        // no-op.
        m_production.reset();
        sqlite3_close(m_database);
    }
    qint64 count(const QString& sql, const QVariantList& values = {}) {
        return queryValue(m_database, sql, values).toLongLong();
    }

    tarvo::test::TempFolder m_folder;
    sqlite3* m_database = nullptr;
    std::unique_ptr<Production> m_production;
};

// Has no TearDown because m_master takes over the connection. Members are destroyed in reverse
// order, so m_master closes the file before m_folder goes; moving m_master above m_folder would
// turn that round.
class MasterSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = tarvo::test::openDatabase(m_folder.filePath("master.db"));
        ASSERT_NE(m_database, nullptr);
        tarvo::test::createTables(m_database, DatabaseKind::Master);
        m_master.setDatabase(m_database);  // closed by the master data
        // The tests pass this same user as the owner of the rows they expect to be made. One test
        // asks for user-2 instead, to show that an existing row does not change hands.
        m_master.setCurrentUserTarvoSystemUUID(QStringLiteral("user-1"));
    }
    qint64 count(const QString& sql, const QVariantList& values = {}) {
        return queryValue(m_database, sql, values).toLongLong();
    }

    tarvo::test::TempFolder m_folder;
    sqlite3* m_database = nullptr;
    MasterData m_master;
};

}  // namespace

TEST_F(ProductionSettingsTest, MissingKeyReadsEmptyAndIsNeverCreated) {
    Production& production = *m_production;
    const QString value = settingValueForKey(production, QStringLiteral("tarvoNoSuchKey"));
    EXPECT_TRUE(value.isEmpty());
    // A QString can be empty and also null. A missing key must give an empty string that is not
    // null, so both properties are checked.
    EXPECT_FALSE(value.isNull());
    EXPECT_EQ(getSettingForKey(production, QStringLiteral("tarvoNoSuchKey")), nullptr);
    EXPECT_EQ(retainFirstSettingForKey(production, QStringLiteral("tarvoNoSuchKey")), nullptr);
    // Setting by key changes an existing row only. With no row for the key it writes nothing, and
    // the count below stays 0. Rows come from verifySettingKeyExists or from a write through a
    // unit of work.
    setSettingValueForKey(production, QStringLiteral("Y"), QStringLiteral("tarvoNoSuchKey"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblSetting")), 0);
    EXPECT_TRUE(settingValueForKey(production, QStringLiteral("tarvoNoSuchKey")).isEmpty());
}

TEST_F(ProductionSettingsTest, QuotesInKeysAndValuesAreStoredUnchanged) {
    Production& production = *m_production;
    for (const QString& text : kQuotedTexts) {
        // Each text makes a full round as key and value. For the lone apostrophe the default is an
        // apostrophe followed by " default", and the next write stores two apostrophes in a row.
        // SQL reads such a pair inside a literal as one character, so a value pasted into a
        // statement would come back shorter.
        verifySettingKeyExists(production, text, text + QStringLiteral(" default"));
        EXPECT_EQ(settingValueForKey(production, text), text + QStringLiteral(" default"));
        setSettingValueForKey(production, text + text, text);
        EXPECT_EQ(settingValueForKey(production, text), text + text);
    }
    // Each key was written twice, once by verify and once by set, yet there is one row for each
    // key: the set updated the row that verify had made. That the table can still be counted shows
    // that the DROP TABLE text was kept as plain data.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblSetting")), kQuotedTexts.size());
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT SettingKey FROM tblSetting")),
              kQuotedTexts);
}

TEST_F(ProductionSettingsTest, VerifyKeepsTheStoredValue) {
    Production& production = *m_production;
    verifySettingKeyExists(production, QStringLiteral("tarvoPaperSize"), QStringLiteral("LETTER"));
    setSettingValueForKey(production, QStringLiteral("A4"), QStringLiteral("tarvoPaperSize"));
    // The row exists by now, so the new default is ignored. The value goes from LETTER to A4 and
    // stays A4; LEGAL is never stored, and no second row appears.
    verifySettingKeyExists(production, QStringLiteral("tarvoPaperSize"), QStringLiteral("LEGAL"));
    EXPECT_EQ(settingValueForKey(production, QStringLiteral("tarvoPaperSize")), "A4");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblSetting")), 1);
    // The caller passes no owner. The insert takes it from the production that the key was
    // verified on.
    EXPECT_EQ(
        queryValue(m_database, QStringLiteral("SELECT ProductionUUID FROM tblSetting")).toString(),
        production.productionUUID());
    // Look-ups keep no setting in the cache.
    EXPECT_TRUE(production.cache(Setting::tableDef()).isEmpty());
}

TEST_F(ProductionSettingsTest, RetainedSettingKeepsOneUseForTheCaller) {
    Production& production = *m_production;
    verifySettingKeyExists(production, QStringLiteral("kqLastSceneTabViewed"), QStringLiteral("0"));
    // Retaining leaves one use on the setting that belongs to the caller, and that use keeps the
    // object in the cache. Later look-ups by key may take uses of their own but must give them
    // back, which is why the count is still 1 after the write below.
    SettingPtr held = retainFirstSettingForKey(production, QStringLiteral("kqLastSceneTabViewed"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->userCount(), 1);
    // A write by key goes through the held object.
    setSettingValueForKey(production, QStringLiteral("2"), QStringLiteral("kqLastSceneTabViewed"));
    EXPECT_EQ(held->settingValue(), QStringLiteral("2"));
    EXPECT_EQ(held->userCount(), 1);
    // This compares pointers, not values: while the setting is held, a look-up returns the same
    // object rather than a second copy of the row. Two copies could drift apart after a write.
    EXPECT_EQ(getSettingForKey(production, QStringLiteral("kqLastSceneTabViewed")), held);
}

TEST_F(ProductionSettingsTest, WriteInAUnitChangesOrAddsTheRowAndRollsBackWithIt) {
    Production& production = *m_production;
    const QString zoom = QStringLiteral("OSKELARDOODZoomPercentage");
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM tblSetting WHERE SettingKey=?");
    {
        // A key without a row: the unit inserts one, owned by the production.
        UnitOfWork work(production);
        // Unlike setSettingValueForKey, a write through a unit adds the row when the key has none.
        // The result tells only that the write was taken into the unit; the commit is checked on
        // its own.
        EXPECT_TRUE(writeSettingValueForKey(production, QStringLiteral("75"), zoom, work));
        EXPECT_TRUE(work.commit());
    }
    EXPECT_EQ(settingValueForKey(production, zoom), QStringLiteral("75"));
    EXPECT_EQ(count(rows, {zoom}), 1);
    EXPECT_EQ(queryValue(m_database,
                         QStringLiteral("SELECT ProductionUUID FROM tblSetting WHERE SettingKey=?"),
                         {zoom})
                  .toString(),
              production.productionUUID());
    {
        // The same call now finds a row and updates it. The value goes from 75 to 50 while the row
        // count for the key stays 1.
        UnitOfWork work(production);
        EXPECT_TRUE(writeSettingValueForKey(production, QStringLiteral("50"), zoom, work));
        EXPECT_TRUE(work.commit());
    }
    EXPECT_EQ(settingValueForKey(production, zoom), QStringLiteral("50"));
    EXPECT_EQ(count(rows, {zoom}), 1);

    // Not committed: the row and a held copy of it keep the stored value, and a new key gets no
    // row.
    const SettingPtr held = retainFirstSettingForKey(production, zoom);
    ASSERT_NE(held, nullptr);
    const QString other = QStringLiteral("OSKELARLocationsDOODZoomPercentage");
    {
        // The braces set the life of the unit. It is destroyed at the closing brace without a
        // commit, and that is what rolls both writes back.
        UnitOfWork work(production);
        EXPECT_TRUE(writeSettingValueForKey(production, QStringLiteral("150"), zoom, work));
        EXPECT_TRUE(writeSettingValueForKey(production, QStringLiteral("150"), other, work));
        // The held object shows the new value at once, before a commit. The rollback therefore has
        // to restore the object in memory as well as the row.
        EXPECT_EQ(held->settingValue(), QStringLiteral("150"));
    }
    // Both views are back at 50, the last committed value: the object held since before the unit
    // and a fresh read by key. The insert for the other key is gone too, so it has no row at all.
    EXPECT_EQ(held->settingValue(), QStringLiteral("50"));
    EXPECT_EQ(settingValueForKey(production, zoom), QStringLiteral("50"));
    EXPECT_EQ(count(rows, {other}), 0);
}

// An unsent insert already carries the whole row, so the change log keeps only the "I" of a
// row inserted while published; a row inserted before gets "U" rows for real changes only.
TEST_F(ProductionSettingsTest, PublishedProductionLogsInsertsAndRealChangesOnly) {
    Production& production = *m_production;
    verifySettingKeyExists(production, QStringLiteral("tarvoPaperSize"), QStringLiteral("LETTER"));
    production.setPublishedDate(QStringLiteral("01/09/2020"));
    // The paper size row was inserted before this point, so it has no "I" in the log. Changes made
    // from here on are logged.
    EXPECT_TRUE(production.save());
    // The stored value is already LETTER, so this write is no change and must leave no "U" row.
    // Only the write of A4 after it does.
    setSettingValueForKey(production, QStringLiteral("LETTER"), QStringLiteral("tarvoPaperSize"));
    setSettingValueForKey(production, QStringLiteral("A4"), QStringLiteral("tarvoPaperSize"));
    verifySettingKeyExists(production, QStringLiteral("tarvoScriptLayout"),
                           QStringLiteral("NORMAL"));
    // The three calls leave two log rows, in the order they were made. An insert names no column,
    // and its ColumnName is empty text rather than NULL: in SQLite, joining NULL with || would
    // make the whole result NULL instead of "I:".
    EXPECT_EQ(
        queryColumn(m_database, QStringLiteral("SELECT ChangeType || ':' || ColumnName FROM "
                                               "tblDataChangeLog WHERE TableName='tblSetting' "
                                               "ORDER BY DataChangeLogID")),
        QStringList({"U:SettingValue", "I:"}));
}

TEST_F(MasterSettingsTest, FixedKeyAndOwner) {
    // The last argument fixes the primary key of the new row. The second call, with the same key
    // and a default of 30, finds the row and leaves it at 10.
    verifySettingKeyExists(m_master, QStringLiteral("tarvoPublishFrequency"), QStringLiteral("10"),
                           QStringLiteral("user-1"), QStringLiteral("fixed-uuid-1"));
    verifySettingKeyExists(m_master, QStringLiteral("tarvoPublishFrequency"), QStringLiteral("30"),
                           QStringLiteral("user-1"), QStringLiteral("fixed-uuid-1"));
    verifySettingKeyExists(m_master, QStringLiteral("tarvoOther"), QStringLiteral("N"),
                           QStringLiteral("user-1"));
    EXPECT_EQ(
        queryColumn(m_database,
                    QStringLiteral("SELECT SettingKey || ':' || SettingValue || ':' || "
                                   "TarvoSystemUserUUID FROM tblMasterSetting ORDER BY rowid")),
        QStringList({"tarvoPublishFrequency:10:user-1", "tarvoOther:N:user-1"}));
    EXPECT_EQ(queryValue(m_database,
                         QStringLiteral("SELECT MasterSettingUUID FROM "
                                        "tblMasterSetting WHERE SettingKey=?"),
                         {QStringLiteral("tarvoPublishFrequency")})
                  .toString(),
              QStringLiteral("fixed-uuid-1"));
    // Without a fixed key the row gets a generated one. The text form of a UUID with hyphens has
    // 36 characters: 32 hex digits and 4 hyphens.
    EXPECT_EQ(queryValue(m_database,
                         QStringLiteral("SELECT length(MasterSettingUUID) FROM "
                                        "tblMasterSetting WHERE SettingKey=?"),
                         {QStringLiteral("tarvoOther")})
                  .toInt(),
              36);
    EXPECT_EQ(getMasterSettingForKey(m_master, QStringLiteral("tarvoMissing")), nullptr);
    EXPECT_TRUE(settingValueForKey(m_master, QStringLiteral("tarvoMissing")).isEmpty());
}

// A key whose only row is soft-deleted counts as missing: its fixed key is taken, so the insert
// is refused and logged, the row stays as it was and the key reads as empty.
TEST_F(MasterSettingsTest, SoftDeletedFixedKeyRowRefusesTheNewRow) {
    verifySettingKeyExists(m_master, QStringLiteral("tarvoPublishFrequency"), QStringLiteral("10"),
                           QStringLiteral("user-1"), QStringLiteral("fixed-uuid-1"));
    // The value is moved away from the default of 10, so that a later verify that wrote its
    // default over the row would show up in the final comparison.
    setSettingValueForKey(m_master, QStringLiteral("30"), QStringLiteral("tarvoPublishFrequency"));
    // The flag is set by plain SQL, past the setting objects. The empty read that follows shows
    // that the look-up goes by the row in the table and skips deleted ones.
    executeStatement(m_database, "UPDATE tblMasterSetting SET DeletedFlag=1");
    EXPECT_TRUE(settingValueForKey(m_master, QStringLiteral("tarvoPublishFrequency")).isEmpty());

    // The capture starts just before the call that is meant to fail, so the count of 1 covers that
    // refusal and nothing from the setup.
    tarvo::test::LogCapture errors;
    // The look-up finds no live row and tries an insert, which collides with the deleted row's
    // primary key. The owner user-2 and the value 10 both differ from what is stored, so a row
    // that was replaced or revived could not pass the check below.
    EXPECT_FALSE(verifySettingKeyExists(m_master, QStringLiteral("tarvoPublishFrequency"),
                                        QStringLiteral("10"), QStringLiteral("user-2"),
                                        QStringLiteral("fixed-uuid-1")));
    EXPECT_EQ(errors.count(QStringLiteral("UNIQUE constraint failed")), 1)
        << errors.lines().join(u'\n').toStdString();
    EXPECT_TRUE(settingValueForKey(m_master, QStringLiteral("tarvoPublishFrequency")).isEmpty());
    // The parts are key, deleted flag, owner and value. Still deleted, still owned by user-1 and
    // still at 30 means that the refused insert touched none of them.
    EXPECT_EQ(
        queryColumn(m_database, QStringLiteral("SELECT MasterSettingUUID || ':' || "
                                               "DeletedFlag || ':' || TarvoSystemUserUUID "
                                               "|| ':' || SettingValue FROM tblMasterSetting")),
        QStringList({"fixed-uuid-1:1:user-1:30"}));

    // Without a fixed key a soft-deleted row is left alone and a new row is made.
    executeStatement(m_database, "UPDATE tblMasterSetting SET DeletedFlag=1");
    // The same look-up misses again, but the insert now brings a generated key and does not
    // collide. The table ends with two rows for one setting key: the deleted one and the new live
    // one.
    verifySettingKeyExists(m_master, QStringLiteral("tarvoPublishFrequency"), QStringLiteral("10"),
                           QStringLiteral("user-1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblMasterSetting")), 2);
}

TEST_F(MasterSettingsTest, QuotesAndLoggingWhilePublished) {
    for (const QString& text : kQuotedTexts) {
        verifySettingKeyExists(m_master, text, text, QStringLiteral("user-1"));
        EXPECT_EQ(settingValueForKey(m_master, text), text);
    }
    // The master data has no published date yet, so the inserts above are not logged. This also
    // gives the last check an empty log to start from.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog")), 0);

    m_master.setPublishedDate(QStringLiteral("01/09/2020"));
    setSettingValueForKey(m_master, kQuotedTexts.front(), kQuotedTexts.front());  // unchanged
    setSettingValueForKey(m_master, QStringLiteral("new"), kQuotedTexts.front());
    verifySettingKeyExists(m_master, QStringLiteral("tarvoOther"), QStringLiteral("N"),
                           QStringLiteral("user-1"));
    // The query does not filter by table, so the two rows are the whole log: one for the changed
    // value and one for the new key. The unchanged write adds none.
    EXPECT_EQ(queryColumn(m_database, QStringLiteral("SELECT ChangeType || ':' || ColumnName FROM "
                                                     "tblDataChangeLog ORDER BY DataChangeLogID")),
              QStringList({"U:SettingValue", "I:"}));
}

TEST_F(ProductionSettingsTest, SeveralKeysReadTogetherGiveWhatEachReadsAlone) {
    Production& production = *m_production;
    verifySettingKeyExists(production, QStringLiteral("tarvoPaperSize"), QStringLiteral("A4"));
    verifySettingKeyExists(production, QStringLiteral("tarvoRed"), QStringLiteral("190.0"));
    verifySettingKeyExists(production, kQuotedTexts[0], QStringLiteral("quoted"));
    // A second live row of a key and a soft-deleted row: the first live row counts.
    ASSERT_EQ(sqlite3_exec(m_database,
                           "INSERT INTO tblSetting (SettingUUID, SettingKey, SettingValue, "
                           "DeletedFlag) VALUES ('s2', 'tarvoRed', '10.0', 0), "
                           "('s3', 'tarvoGone', 'x', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A held row changed in memory reads as the single read gives it.
    SettingPtr held = retainFirstSettingForKey(production, QStringLiteral("tarvoPaperSize"));
    ASSERT_NE(held, nullptr);
    // Changed in memory only and not saved, so the row still says A4. The read of several keys has
    // to prefer the held object over the row, as a single read does.
    held->setSettingValue(QStringLiteral("LEGAL"));
    const QStringList keys{QStringLiteral("tarvoPaperSize"), QStringLiteral("tarvoRed"),
                           kQuotedTexts[0], QStringLiteral("tarvoGone"),
                           QStringLiteral("tarvoNoSuchKey")};
    const QHash<QString, QString> values = settingValuesForKeys(production, keys);
    // The deleted key and the unknown key must have entries too: five keys in, five entries out.
    // QHash::value returns an empty string for an absent entry, so the comparisons in the loop
    // would not notice one that was left out.
    EXPECT_EQ(values.size(), keys.size());
    for (const QString& key : keys) {
        EXPECT_EQ(values.value(key), settingValueForKey(production, key)) << key.toStdString();
    }
    EXPECT_EQ(values.value(QStringLiteral("tarvoPaperSize")), QStringLiteral("LEGAL"));
    // The row inserted first wins over the later 10.0. The comparison is on text, so the trailing
    // ".0" must survive as well.
    EXPECT_EQ(values.value(QStringLiteral("tarvoRed")), QStringLiteral("190.0"));
    EXPECT_TRUE(values.value(QStringLiteral("tarvoGone")).isEmpty());
}
