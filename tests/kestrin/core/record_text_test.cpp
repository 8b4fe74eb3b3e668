// The data-sharing record text: exact forms of a record, the column value look-up, and the choice
// of a marker token that no value contains.

#include "kestrin/core/record_text.h"
#include "kestrin/core/production.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// The tests build record texts from one sample with known values and compare them character by
// character, so any change of marker, column order or number format fails here. The sample mixes
// quotes, an integer, a float and a date with two columns left unset, to cover the ways a value is
// written. The token tests further down need no database and work on texts alone.
class RecordTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setProductionUUID(QStringLiteral("prod"));
        m_production->setTitle(QStringLiteral("Title"));
        m_production->setScriptedSceneCount(12);
        m_production->setProductionType(2);
        // Both inserts pass false, so the fixed keys "prod" and "key-1" are kept and can stand in
        // the expected texts.
        EXPECT_TRUE(m_production->insertIntoDatabase(m_file.handle(), false));
        Sample sample;
        sample.setSampleUUID(QStringLiteral("key-1"));
        sample.setProductionUUID(QStringLiteral("prod"));
        // Single and double quotes must come through unchanged, as the format does not escape
        // values.
        sample.setSampleKey(QStringLiteral("Quote's"));
        sample.setSampleValue(QStringLiteral("a \"value\""));
        sample.setAmount(3);
        sample.setWeight(1.5f);
        sample.setStartDate(QStringLiteral("03/14/2021"));
        EXPECT_TRUE(sample.insertIntoDatabase(*m_production, false));
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(RecordTextTest, InsertColumnPartOfARecord) {
    // Each column is written as its number, the v marker and its value, with the c marker between
    // columns. Numbering starts at 1 because the key is left out. The float 1.5 gets six decimals,
    // the date has the month/day/year form, and the unset CallTime and ArrivedAt (8 and 9) keep
    // their numbers with nothing after the marker.
    EXPECT_EQ(dataSharingInsertFor(*m_production, tables::tblSample, QStringLiteral("~!"),
                                   QStringLiteral("key-1")),
              QStringLiteral("1<v~!>0<c~!>2<v~!>prod<c~!>3<v~!>Quote's<c~!>4<v~!>a \"value\"<c~!>"
                             "5<v~!>3<c~!>6<v~!>1.500000<c~!>7<v~!>03/14/2021<c~!>8<v~!><c~!>"
                             "9<v~!>"));
    // A missing row gives no text at all, which a caller can tell apart from an empty one.
    EXPECT_EQ(dataSharingInsertFor(*m_production, tables::tblSample, QStringLiteral("~!"),
                                   QStringLiteral("missing")),
              std::nullopt);
}

TEST_F(RecordTextTest, FullRecordsAreScrambledOneByOne) {
    const QString records =
        initialDataSharingRecords(*m_production, tables::tblSample, QStringLiteral("@#"));
    // The end marker is scrambled separately from the record, so it can be found in the text
    // without unscrambling the record first.
    const QString end = stringWithEncryption(QStringLiteral("<r@#>"));
    ASSERT_TRUE(records.endsWith(end));
    // The table has one row, so removing the end marker leaves one scrambled record. It holds the
    // key between two e markers, followed by the same column part as above.
    EXPECT_EQ(stringWithDecryption(records.chopped(end.size())),
              QStringLiteral("1<e@#>key-1<e@#>1<v@#>0<c@#>2<v@#>prod<c@#>3<v@#>Quote's<c@#>4<v@#>"
                             "a \"value\"<c@#>5<v@#>3<c@#>6<v@#>1.500000<c@#>7<v@#>03/14/2021<c@#>"
                             "8<v@#><c@#>9<v@#>"));
}

TEST_F(RecordTextTest, ColumnValueChecksTheColumnNameAndReadsDeletedRows) {
    // The look-up does not filter by DeletedFlag: a soft-deleted row still gives its values, the
    // flag itself as the text "1".
    m_file.execute("UPDATE tblSample SET DeletedFlag = 1");
    EXPECT_EQ(columnValueFor(*m_production, tables::tblSample, QStringLiteral("SampleKey"),
                             QStringLiteral("key-1")),
              QStringLiteral("Quote's"));
    EXPECT_EQ(columnValueFor(*m_production, tables::tblSample, QStringLiteral("DeletedFlag"),
                             QStringLiteral("key-1")),
              QStringLiteral("1"));
    // The name is checked against the table's columns before it is used, so a text with further
    // SQL in it gives no value.
    EXPECT_EQ(
        columnValueFor(*m_production, tables::tblSample,
                       QStringLiteral("SampleKey FROM tblProduction --"), QStringLiteral("key-1")),
        std::nullopt);
    EXPECT_EQ(columnValueFor(*m_production, tables::tblSample, QStringLiteral("SampleKey"),
                             QStringLiteral("missing")),
              std::nullopt);
}

TEST(RecordTextToken, AvoidsEveryTokenThatAValueContains) {
    // A value that holds the markers of every two-character token but one.
    const QString specials = QStringLiteral("~!@#$%^&*()_+");
    QString crowded;
    for (QChar first : specials) {
        for (QChar second : specials) {
            // The 13 characters make 169 pairs. Skipping "++" leaves 168 in the text, so "++" is
            // the only two-character token still free.
            if (first != QLatin1Char('+') || second != QLatin1Char('+')) {
                crowded += QStringLiteral("<v") + first + second + QLatin1Char('>');
            }
        }
    }
    // The choice is repeated so that a result that varies between calls is checked more than once.
    for (int run = 0; run < 5; ++run) {
        const QString token = chooseRecordTextToken({crowded, QStringLiteral("plain")});
        EXPECT_FALSE(containsRecordTextMarker(crowded, token)) << token.toStdString();
    }
}

TEST(RecordTextToken, AvoidsATokenWhoseScrambledMarkerAValueHolds) {
    // A reader finds records by the scrambled end marker: a value holding it would cut its record.
    QString crowded;
    // This time all 169 pairs are taken, in scrambled form only, which leaves no two-character
    // token.
    for (QChar first : QStringLiteral("~!@#$%^&*()_+")) {
        for (QChar second : QStringLiteral("~!@#$%^&*()_+")) {
            crowded += stringWithEncryption(recordEndMarker(QString(first) + second));
        }
    }
    // This checks the premise first: the scrambled form of a marker counts as holding it.
    EXPECT_TRUE(containsRecordTextMarker(crowded, QStringLiteral("~!")));
    const QString token = chooseRecordTextToken({crowded});
    // With no pair free, the token has to be longer than two characters.
    EXPECT_GT(token.size(), 2);
    EXPECT_TRUE(recordTextTokenIsClear(token, {crowded}));
}

// One pass finds each marker wherever it stands, plain or scrambled, and only a whole one.
TEST(RecordTextToken, FindsAMarkerPlainOrScrambledAnywhereInAText) {
    const QString token = QStringLiteral("~!");
    const QString scrambledEnd = stringWithEncryption(recordEndMarker(token));
    const QString scrambledValue = stringWithEncryption(valueStartMarker(token));
    struct Case {
        QString text;
        bool found;
    };
    // The cases that must not match are near misses: a marker without its closing sign, one of
    // another token, one with the token reversed, a scrambled marker without its last character,
    // and one with its first character moved to the end. In the last case characters of different
    // encoded lengths stand before the marker, so a search that confused bytes and characters
    // would miss it.
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("<e~!"), false},
        {QStringLiteral("<e~!>"), true},
        {QStringLiteral("note <c~!> inside"), true},
        {QStringLiteral("ends <r~!>"), true},
        {QStringLiteral("<e~@> <v!~> ~! <r~!"), false},
        {scrambledEnd, true},
        {QStringLiteral("text ") + scrambledEnd, true},
        {scrambledValue + QStringLiteral(" then text"), true},
        {QStringLiteral("ab") + scrambledEnd.left(scrambledEnd.size() - 1), false},
        {scrambledEnd.mid(1) + scrambledEnd.left(1), false},
        {QStringLiteral("ä€𝄞 ") + scrambledValue, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(containsRecordTextMarker(each.text, token), each.found)
            << each.text.toStdString();
        // The token is clear exactly when no text holds a marker. The tested text comes second in
        // the list, so a check that stopped after the first would fail.
        EXPECT_EQ(recordTextTokenIsClear(token, {QStringLiteral("plain"), each.text}), !each.found)
            << each.text.toStdString();
    }
}

}  // namespace
}  // namespace kestrin
