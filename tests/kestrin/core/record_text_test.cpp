// The data-sharing record text: exact forms of a setting and of the production row, the column
// value look-up, and the choice of a marker token that no value contains.

#include "kestrin/core/record_text.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/records/setting.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class RecordTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSetting, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setProductionUUID(QStringLiteral("prod"));
        m_production->setTitle(QStringLiteral("Title"));
        m_production->setScriptedSceneCount(12);
        m_production->setProductionType(2);
        m_production->insertIntoDatabase(m_file.handle(), false);
        Setting setting;
        setting.setSettingUUID(QStringLiteral("key-1"));
        setting.setProductionUUID(QStringLiteral("prod"));
        setting.setSettingKey(QStringLiteral("Quote's"));
        setting.setSettingValue(QStringLiteral("a \"value\""));
        setting.insertIntoDatabase(*m_production, false);
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(RecordTextTest, InsertColumnPartOfASetting) {
    EXPECT_EQ(dataSharingInsertFor(*m_production, tables::tblSetting, QStringLiteral("~!"),
                                   QStringLiteral("key-1")),
              QStringLiteral("1<v~!>0<c~!>2<v~!>prod<c~!>3<v~!>Quote's<c~!>4<v~!>a \"value\""));
    EXPECT_EQ(dataSharingInsertFor(*m_production, tables::tblSetting, QStringLiteral("~!"),
                                   QStringLiteral("missing")),
              std::nullopt);
}

TEST_F(RecordTextTest, FullRecordsAreScrambledOneByOne) {
    const QString records =
        initialDataSharingRecords(*m_production, tables::tblSetting, QStringLiteral("@#"));
    const QString end = stringWithEncryption(QStringLiteral("<r@#>"));
    ASSERT_TRUE(records.endsWith(end));
    EXPECT_EQ(stringWithDecryption(records.chopped(end.size())),
              QStringLiteral("3<e@#>key-1<e@#>1<v@#>0<c@#>2<v@#>prod<c@#>3<v@#>Quote's<c@#>4<v@#>"
                             "a \"value\""));
}

TEST_F(RecordTextTest, ColumnValueChecksTheColumnNameAndReadsDeletedRows) {
    m_file.execute("UPDATE tblSetting SET DeletedFlag = 1");
    EXPECT_EQ(columnValueFor(*m_production, tables::tblSetting, QStringLiteral("SettingKey"),
                             QStringLiteral("key-1")),
              QStringLiteral("Quote's"));
    EXPECT_EQ(columnValueFor(*m_production, tables::tblSetting, QStringLiteral("DeletedFlag"),
                             QStringLiteral("key-1")),
              QStringLiteral("1"));
    EXPECT_EQ(
        columnValueFor(*m_production, tables::tblSetting,
                       QStringLiteral("SettingKey FROM tblProduction --"), QStringLiteral("key-1")),
        std::nullopt);
    EXPECT_EQ(columnValueFor(*m_production, tables::tblSetting, QStringLiteral("SettingKey"),
                             QStringLiteral("missing")),
              std::nullopt);
}

TEST_F(RecordTextTest, ProductionRowNumbersItsColumns) {
    const QString records =
        initialProductionDataSharingRecords(*m_production, QStringLiteral("$%"));
    const QString end = stringWithEncryption(QStringLiteral("<r$%>"));
    EXPECT_EQ(stringWithDecryption(records.chopped(end.size())),
              QStringLiteral("0<e$%>prod<e$%>1<v$%>Title<c$%>2<v$%><c$%>3<v$%><c$%>4<v$%><c$%>"
                             "5<v$%>0<c$%>6<v$%>0<c$%>7<v$%>12<c$%>8<v$%>0<c$%>9<v$%>2"));
    EXPECT_EQ(columnValueForProduction(*m_production, QStringLiteral("ScriptedSceneCount")),
              QStringLiteral("12"));
}

TEST(RecordTextToken, AvoidsEveryTokenThatAValueContains) {
    // A value that holds the markers of every two-character token but one.
    const QString specials = QStringLiteral("~!@#$%^&*()_+");
    QString crowded;
    for (QChar first : specials) {
        for (QChar second : specials) {
            if (first != QLatin1Char('+') || second != QLatin1Char('+')) {
                crowded += QStringLiteral("<v") + first + second + QLatin1Char('>');
            }
        }
    }
    for (int run = 0; run < 5; ++run) {
        const QString token = chooseRecordTextToken({crowded, QStringLiteral("plain")});
        EXPECT_FALSE(containsRecordTextMarker(crowded, token)) << token.toStdString();
    }
}

}  // namespace
}  // namespace kestrin
