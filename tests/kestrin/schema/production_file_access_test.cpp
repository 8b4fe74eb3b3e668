// The look at a production file before anything may write to it: a file that is no database, one
// cut inside a page, one whose primary-key index disagrees with its table, a missing one and a
// sound one told apart, and its participants found by their online user, also with the quick
// check of a larger file run beside the look; the look never changes the file.

#include "kestrin/schema/production_file_access.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "support/file_damage.h"
#include "support/files/production_file.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

QByteArray hashOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// Grows the file past kFullCheckSizeLimit by a table of its own.
bool growPastTheSizeLimit(const QString& path) {
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadWrite)) {
        return false;
    }
    Statement padding(connection.handle(), "CREATE TABLE padding (b BLOB)");
    Statement grow;
    if (padding.step() != SQLITE_DONE ||
        !grow.prepare(connection.handle(), "INSERT INTO padding VALUES (zeroblob(?))")) {
        return false;
    }
    grow.bindInteger(1, kFullCheckSizeLimit);
    return grow.step() == SQLITE_DONE && QFile(path).size() > kFullCheckSizeLimit;
}

TEST(ProductionFileAccess, TellsFilesApartAndFindsTheUserWithoutChangingThem) {
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    production.close();
    const QString path = production.path();
    const QByteArray before = hashOf(path);

    ProductionFileAccess access =
        inspectProductionFile(path, {QString(), QStringLiteral("USER-1"), QStringLiteral("x")});
    EXPECT_EQ(access.state, DatabaseFileState::Sound);
    EXPECT_TRUE(access.participant);
    access = inspectProductionFile(path, {QStringLiteral("someone-else")});
    EXPECT_EQ(access.state, DatabaseFileState::Sound);
    EXPECT_FALSE(access.participant);
    EXPECT_EQ(hashOf(path), before);

    const QString text = path + QStringLiteral(".txt");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Not a database, just text in a file.\n");
    }
    EXPECT_EQ(inspectProductionFile(text, {}).state, DatabaseFileState::Unreadable);
    EXPECT_EQ(inspectProductionFile(path + QStringLiteral(".gone"), {}).state,
              DatabaseFileState::Missing);

    // Cut inside its last page: a database whose pages fail the check.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() - 2048));
    }
    const QByteArray cut = hashOf(path);
    EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
              DatabaseFileState::Damaged);
    EXPECT_EQ(hashOf(path), cut);
}

// The full check runs on a file up to the size limit at once; a larger one gets it at once too,
// or, looked at for a write later, passes the quick check with its full check still to come.
TEST(ProductionFileAccess, AKeyIndexThatDisagreesWithItsTableIsFoundBeforeAnyWrite) {
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    const QString owner = production.queryText("SELECT ParticipantUUID FROM tblParticipant");
    production.close();
    const QString path = production.path();
    ASSERT_TRUE(tarvo::test::flipBitInPrimaryKeyIndex(path, "tblParticipant", owner));
    QByteArray before = hashOf(path);
    EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
              DatabaseFileState::Damaged);
    EXPECT_EQ(hashOf(path), before);

    // Grown past the limit, where only the quick check runs by size.
    ASSERT_TRUE(growPastTheSizeLimit(path));
    before = hashOf(path);
    EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
              DatabaseFileState::Damaged);
    const ProductionFileAccess later =
        inspectProductionFile(path, {QStringLiteral("user-1")}, FullCheck::BeforeFirstWrite);
    EXPECT_EQ(later.state, DatabaseFileState::Sound);
    EXPECT_TRUE(later.fullCheckPending);
    EXPECT_FALSE(later.upgradePending);
    QString detail;
    EXPECT_EQ(checkDatabaseFile(path, &detail, IntegrityCheck::Full), DatabaseFileState::Damaged);
    EXPECT_TRUE(detail.contains(QStringLiteral("missing from index"))) << detail.toStdString();
    EXPECT_EQ(hashOf(path), before);
    {
        Connection connection;
        ASSERT_TRUE(connection.open(path, Connection::Mode::ReadWrite));
        Statement older(connection.handle(),
                        "UPDATE tblSetting SET SettingValue = '98' WHERE SettingKey = "
                        "'tarvoProductionDatabaseVersion'");
        ASSERT_EQ(older.step(), SQLITE_DONE);
    }
    before = hashOf(path);
    EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
              DatabaseFileState::Damaged);
    EXPECT_TRUE(inspectProductionFile(path, {QStringLiteral("user-1")}, FullCheck::BeforeFirstWrite)
                    .upgradePending);
    EXPECT_EQ(hashOf(path), before);
}

// The quick check of a larger file run beside the look answers as it would have run first: a
// sound file passes it once awaited, a file with a page the check finds damaged is Damaged (at
// once when the look refuses the user too), and a file with a journal beside it is checked first.
TEST(ProductionFileAccess, AQuickCheckBesideTheLookAnswersAsItWouldFirst) {
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    production.close();
    const QString path = production.path();
    ASSERT_TRUE(growPastTheSizeLimit(path));
    QByteArray before = hashOf(path);

    ProductionFileAccess access =
        inspectProductionFile(path, {QStringLiteral("user-1")}, FullCheck::QuickBeside);
    EXPECT_EQ(access.state, DatabaseFileState::Sound);
    EXPECT_TRUE(access.participant);
    EXPECT_TRUE(access.fullCheckPending);
    ASSERT_NE(access.quickCheck, nullptr);
    EXPECT_EQ(awaitQuickCheck(*access.quickCheck, path), DatabaseFileState::Sound);

    const QString journal = path + QStringLiteral("-journal");
    {
        QFile empty(journal);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    access = inspectProductionFile(path, {QStringLiteral("user-1")}, FullCheck::QuickBeside);
    EXPECT_EQ(access.quickCheck, nullptr);
    EXPECT_EQ(access.state, DatabaseFileState::Sound);
    EXPECT_TRUE(access.fullCheckPending);
    ASSERT_TRUE(QFile::remove(journal));
    EXPECT_EQ(hashOf(path), before);

    ASSERT_TRUE(tarvo::test::overwriteLastPageOf(path, "padding"));
    before = hashOf(path);
    access = inspectProductionFile(path, {QStringLiteral("user-1")}, FullCheck::QuickBeside);
    EXPECT_EQ(access.state, DatabaseFileState::Sound);  // the look found nothing wrong
    ASSERT_NE(access.quickCheck, nullptr);
    EXPECT_EQ(awaitQuickCheck(*access.quickCheck, path), DatabaseFileState::Damaged);
    access = inspectProductionFile(path, {QStringLiteral("someone-else")}, FullCheck::QuickBeside);
    EXPECT_EQ(access.state, DatabaseFileState::Damaged);
    EXPECT_FALSE(access.participant);
    EXPECT_EQ(access.quickCheck, nullptr);
    EXPECT_EQ(hashOf(path), before);
}

}  // namespace
}  // namespace kestrin
