// The finders of the tables that grow with the script, the stripboards and the shoot days look
// their rows up through an index: EXPLAIN QUERY PLAN of every finder text that reads one of them,
// on a new production file with rows in its tables, shows no pass over a table of more than a few
// rows. A pass is a SCAN, an automatic index (built by a pass at every run) or a SEARCH on flag
// columns alone (which every live row shares). Allowed:
// - passes over the lookup tables a production keeps a few rows in: its departments, its
//   stripboards, its episodes, its script revisions and its special equipment (the cranes and
//   dollies it books, a list that does not grow with the script; the file keeps what a new
//   production has there);
// - finders that look no row of a large table up by a key, and so read every row by design: no
//   parameter is compared with a column of a large table (the count of all strips, the deleted
//   strips, every strip but one, an episode's current scenes), or the parameter is matched as
//   text with LIKE.

#include "kestrin/core/finder_text.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace kestrin {
namespace {

// The tables whose finders are checked: the call sheets and the crew, cast, extras and transport
// of the shoot days, the strips with their placements and breakdowns, the scenes and the script.
const QSet<QString> kLargeTables = {
    "tblScheduledActor",
    "tblScheduledDepartment",
    "tblScheduledParticipant",
    "tblScheduledDepartmentParticipant",
    "tblScheduledDepartmentItem",
    "tblScheduledDepartmentAdditionalCrew",
    "tblScheduledExtra",
    "tblScheduledExtraTime",
    "tblScheduledExtraScheduledActor",
    "tblScheduledTransportation",
    "tblEntityBump",
    "tblCallSheet",
    "tblCallSheetApproval",
    "tblCallSheetAttachment",
    "tblCallSheetNote",
    "tblCallSheetHeaderNote",
    "tblCallSheetFooterNote",
    "tblCallSheetProductionNote",
    "tblCallSheetSceneNote",
    "tblCallSheetCastNote",
    "tblCallSheetOnSiteNote",
    "tblCallSheetTransportationNote",
    "tblStrip",
    "tblStripBoardDayStrip",
    "tblStripBoardDayCoverSetStrip",
    "tblStripScene",
    "tblStripScriptPart",
    "tblStripCharacter",
    "tblStripExtra",
    "tblStripDepartment",
    "tblStripDepartmentElement",
    "tblStripDepartmentAdditionalCrew",
    "tblStripDepartmentSpecialEquipment",
    "tblScene",
    "tblScriptPart",
};

const QSet<QString> kLookupTables = {"tblDepartment", "tblStripBoard", "tblEpisode",
                                     "tblScriptRevision", "tblSpecialEquipment"};

constexpr int kRowsPerTable = 200;
constexpr qint64 kFewRows = 20;

// The production tables a text names, by the names and aliases it gives them.
QHash<QString, QString> tablesByName(const QString& sql) {
    static const QRegularExpression table(QStringLiteral("\\b(tbl\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> keywords = {"ON",    "WHERE", "JOIN",  "LEFT",   "INNER",
                                           "CROSS", "GROUP", "ORDER", "LIMIT",  "USING",
                                           "SET",   "AND",   "OR",    "VALUES", "UNION"};
    QHash<QString, QString> tables;
    for (const QRegularExpressionMatch& match : table.globalMatch(sql)) {
        if (!catalogue::tableNamed(DatabaseKind::Production, match.captured(1))) {
            continue;
        }
        tables.insert(match.captured(1), match.captured(1));
        const QString alias = match.captured(2);
        if (!alias.isEmpty() && !keywords.contains(alias.toUpper())) {
            tables.insert(alias, match.captured(1));
        }
    }
    return tables;
}

bool isLarge(const QString& table) {
    return !kLookupTables.contains(table);
}

// Whether the text looks rows of a large table up by a key: a parameter compared (=, IN) with a
// column of one, not matched with LIKE.
bool looksUpByKey(const QString& sql, const QHash<QString, QString>& tables) {
    static const QRegularExpression compared(QStringLiteral("([\\w.]+)\\s*(?:=|IN\\s*\\()\\s*\\?"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression matched(QStringLiteral("([\\w.]+)\\s+LIKE\\s+\\?"),
                                            QRegularExpression::CaseInsensitiveOption);
    QSet<QString> textColumns;
    for (const QRegularExpressionMatch& match : matched.globalMatch(sql)) {
        textColumns.insert(match.captured(1));
    }
    for (const QRegularExpressionMatch& match : compared.globalMatch(sql)) {
        const QString column = match.captured(1);
        if (textColumns.contains(column)) {
            continue;
        }
        const qsizetype dot = column.indexOf(u'.');
        if (dot >= 0) {
            if (isLarge(tables.value(column.left(dot), column.left(dot)))) {
                return true;
            }
            continue;
        }
        const QByteArray name = column.toLatin1();
        for (const QString& table : tables) {
            const TableDef* def = catalogue::tableNamed(DatabaseKind::Production, table);
            if (isLarge(table) &&
                def->fileColumn(std::string_view(name.constData(), name.size()))) {
                return true;
            }
        }
    }
    return false;
}

qint64 rowCount(sqlite3* database, const QString& table) {
    const QByteArray sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table).toUtf8();
    Statement statement(database, std::string_view(sql.constData(), sql.size()));
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : 0;
}

// The lines of the text's plan that pass over a table of more than a few rows, with its rows.
QStringList passesOverLargeTables(sqlite3* database, const QString& sql) {
    static const QRegularExpression step(QStringLiteral("^(SCAN|SEARCH) (\\w+)(.*)$"));
    static const QRegularExpression constraint(QStringLiteral("(\\w+)[=<>]"));
    const QHash<QString, QString> tables = tablesByName(sql);
    const QByteArray explain = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
    Statement plan;
    if (!plan.prepare(database, std::string_view(explain.constData(), explain.size()))) {
        return {QStringLiteral("does not prepare: %1").arg(sqliteMessage(database))};
    }
    QStringList passes;
    while (plan.step() == SQLITE_ROW) {
        const QString detail = plan.columnText(3);
        const QRegularExpressionMatch match = step.match(detail);
        const QString table = match.hasMatch() ? tables.value(match.captured(2)) : QString();
        if (table.isEmpty()) {
            continue;  // a subquery, a common table expression, a constant row
        }
        const QString rest = match.captured(3);
        bool flagsOnly = false;
        if (match.captured(1) == u"SEARCH" && rest.contains(u'(')) {
            flagsOnly = true;
            for (const QRegularExpressionMatch& column :
                 constraint.globalMatch(rest.mid(rest.indexOf(u'(')))) {
                flagsOnly = flagsOnly && column.captured(1).endsWith(u"Flag");
            }
        }
        const bool pass = match.captured(1) == u"SCAN" || rest.contains(u"AUTOMATIC") || flagsOnly;
        const qint64 rows = rowCount(database, table);
        if (pass && rows > kFewRows) {
            passes << QStringLiteral("%1 (%2 of %3 rows)").arg(detail, table).arg(rows);
        }
    }
    return passes;
}

// What the finder texts of the large tables do on the file: the passes of each, and how many
// read every row by design.
struct PlanReport {
    QStringList passes;
    int checked = 0;
    int wholeReads = 0;
};

PlanReport planReport(sqlite3* database) {
    PlanReport report;
    for (const FinderText* finder : FinderText::all()) {
        if (finder->database() != DatabaseKind::Production) {
            continue;
        }
        const QString sql = QString::fromUtf8(finder->sql());
        const QHash<QString, QString> tables = tablesByName(sql);
        bool readsLargeTable = false;
        for (const QString& table : tables) {
            readsLargeTable = readsLargeTable || kLargeTables.contains(table);
        }
        if (!readsLargeTable) {
            continue;
        }
        if (!looksUpByKey(sql, tables)) {
            ++report.wholeReads;
            continue;
        }
        ++report.checked;
        const QStringList passes = passesOverLargeTables(database, sql);
        if (!passes.isEmpty()) {
            report.passes << sql + QStringLiteral("\n    ") + passes.join(QStringLiteral("\n    "));
        }
    }
    return report;
}

class FinderQueryPlansTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_file.isOpen());
        sqlite3* database = m_file.database();
        SchedulingDatabaseTables::createInitialOskelarTables(database);
        // Rows in every table but the lookup tables, which keep the few a new production has.
        Transaction transaction(database);
        for (const TableDef* table : catalogue::tablesOf(DatabaseKind::Production)) {
            if (!table->hasRecordClass() || !isLarge(QString::fromLatin1(table->name))) {
                continue;
            }
            const QByteArray sql =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                    .arg(QLatin1String(table->name), QLatin1String(table->keyColumn()))
                    .toUtf8();
            Statement insert(database, std::string_view(sql.constData(), sql.size()));
            ASSERT_TRUE(insert.isPrepared()) << table->name;
            for (int row = 0; row < kRowsPerTable; ++row) {
                insert.bindText(1, QStringLiteral("%1-%2").arg(table->name).arg(row));
                ASSERT_EQ(insert.step(), SQLITE_DONE) << table->name;
                insert.reset();
            }
        }
        ASSERT_TRUE(transaction.commit());
    }

    tarvo::test::ProductionFile m_file;
};

TEST_F(FinderQueryPlansTest, EveryFinderOfTheLargeTablesLooksItsRowsUpByIndex) {
    const PlanReport report = planReport(m_file.database());
    EXPECT_TRUE(report.passes.isEmpty())
        << report.passes.size() << " finder texts pass over a large table:\n"
        << report.passes.join(u'\n').toStdString();
    // The rule keeps looking: the call sheets', the breakdown's and the strips' finders are there.
    EXPECT_GT(report.checked, report.wholeReads);
}

// The rule on texts of its own: a key looked up by a pass fails, a look-up by index and a read of
// every row by design pass; and without the shoot day's index the call sheet's cast is a pass.
TEST_F(FinderQueryPlansTest, APassOverALargeTableIsFoundAndAWholeReadIsLeftAlone) {
    sqlite3* database = m_file.database();
    const struct {
        const char* sql;
        bool keyed;
        bool passes;
    } cases[] = {
        {"SELECT StripUUID FROM tblStrip WHERE Title = ? AND DeletedFlag = 0", true, true},
        {"SELECT s.StripUUID FROM tblStripScene s WHERE s.SceneUUID = ?", true, false},
        {"SELECT StripUUID FROM tblStrip WHERE StripUUID <> ? AND DeletedFlag = 0", false, true},
        {"SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0", false,
         true},
        {"SELECT tblScene.SceneUUID FROM tblScene JOIN tblScriptRevision ON "
         "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
         "tblScriptRevision.EpisodeUUID = ?",
         false, false},
        {"SELECT COUNT(*) FROM tblScriptPart WHERE Character LIKE ?", false, true},
        {"SELECT StripDepartmentUUID FROM tblStripDepartment WHERE DepartmentUUID = ?", true,
         false},
        {"SELECT d.DepartmentUUID FROM tblDepartment d WHERE d.Title = ?", false, false},
    };
    for (const auto& c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        EXPECT_EQ(looksUpByKey(sql, tablesByName(sql)), c.keyed) << c.sql;
        EXPECT_EQ(passesOverLargeTables(database, sql).isEmpty(), !c.passes) << c.sql;
    }

    const char* castOfDay =
        "SELECT ScheduledActorUUID FROM tblScheduledActor WHERE StripBoardDayUUID = ? AND "
        "ShootDayActorType = ? AND DeletedFlag = 0";
    EXPECT_TRUE(passesOverLargeTables(database, QString::fromLatin1(castOfDay)).isEmpty());
    m_file.execute("DROP INDEX idxScheduledActorStripBoardDay");
    const QStringList passes = passesOverLargeTables(database, QString::fromLatin1(castOfDay));
    ASSERT_EQ(passes.size(), 1);
    EXPECT_EQ(
        passes.front(),
        QStringLiteral("SCAN tblScheduledActor (tblScheduledActor of %1 rows)").arg(kRowsPerTable));
    EXPECT_FALSE(planReport(database).passes.isEmpty());
}

}  // namespace
}  // namespace kestrin
