// The one connection interface: placeholders numbered for PostgreSQL, a unit of work that rolls
// back unless committed on both kinds, bytes and numbered rows alike on both, a held table that
// keeps a second writer waiting, and the configuration that chooses the kind without its password
// reaching the log.

#include "tarvo-system/service_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "service_database_backends.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tarvo-system/postgres_service_database.h"
#include "tarvo-system/service_configuration_file.h"

namespace tarvo::system {
namespace {

using Kind = ServiceDatabase::Kind;

// Each row pairs a statement with its expected form. A bare ? takes the next number, while ?12
// keeps its own and a repeated ?1 stays $1 both times. Question marks inside single or double
// quotes are text, and the doubled quote in 'it''s ?' doesn't end the string early.
TEST(NumberedParametersTest, NumbersEachPlaceholderOutsideQuotes) {
    const struct {
        const char* sql;
        const char* numbered;
    } cases[] = {
        {"SELECT 1", "SELECT 1"},
        {"UPDATE t SET a = ?, b = ? WHERE c = ?", "UPDATE t SET a = $1, b = $2 WHERE c = $3"},
        {"SELECT '?', \"a?\" FROM t WHERE x = ?", "SELECT '?', \"a?\" FROM t WHERE x = $1"},
        {"SELECT 'it''s ?' WHERE y = ?", "SELECT 'it''s ?' WHERE y = $1"},
        {"SELECT 1 WHERE a = ?1 OR b = ?12 OR c = ?1",
         "SELECT 1 WHERE a = $1 OR b = $12 OR c = $1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberedParameters(c.sql), QByteArray(c.numbered)) << c.sql;
    }
}

// Runs each test on a new database of the parameter's kind that holds one empty table, so row
// counts start at zero.
class ServiceDatabaseTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        m_backend = test::newBackendDatabase(GetParam(), m_folder);
        // A fatal failure in SetUp keeps the test's body from running, so the bodies may use
        // database() without checking the pointer.
        ASSERT_TRUE(m_backend.database) << m_backend.problem.toStdString();
        ASSERT_TRUE(m_backend.database->isOpen());
        ASSERT_TRUE(database()
                        .run("CREATE TABLE tblNote (NoteKey TEXT PRIMARY KEY, Count "
                             "BIGINT, Remark TEXT)")
                        .ok);
    }
    ServiceDatabase& database() { return *m_backend.database; }
    // COUNT(*) gives one row even for an empty table, so first() has a row to read as long as the
    // query itself works.
    qint64 notes() {
        return database().run("SELECT COUNT(*) FROM tblNote").rows.first().integer(0);
    }

    // Declared before the backend and so destroyed after it: the SQLite connection closes before
    // its folder goes.
    test::TempFolder m_folder;
    test::BackendDatabase m_backend;
};

// The inner blocks matter: leaving one destroys the transaction, which rolls back unless commit()
// was called. The rows are counted after the block, because inside it the same connection would
// see its own uncommitted row.
TEST_P(ServiceDatabaseTest, AUnitOfWorkWritesOnlyWhenCommitted) {
    {
        ServiceTransaction transaction(database());
        ASSERT_TRUE(transaction.isOpen());
        ASSERT_TRUE(
            database().run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("a")}).ok);
    }
    EXPECT_EQ(notes(), 0);
    {
        ServiceTransaction transaction(database());
        ASSERT_TRUE(
            database().run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("b")}).ok);
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(notes(), 1);
}

TEST_P(ServiceDatabaseTest, ValuesAreBoundByTheirKind) {
    // Six values fill two rows. 5000000000 is beyond a 32-bit integer's 2147483647, so it comes
    // back right only if all 64 bits are kept. The empty QVariant stands for NULL.
    const ServiceResult insert = database().run(
        "INSERT INTO tblNote (NoteKey, Count, Remark) VALUES (?, ?, ?), (?, ?, ?)",
        {QStringLiteral("a"), qint64(5000000000), QVariant(), QStringLiteral("b"), 7, QString()});
    ASSERT_TRUE(insert.ok);
    EXPECT_EQ(insert.changedRows, 2);
    // Both counts are above 6, so both rows are expected, and ordering by key puts "a" at index 0
    // and "b" at index 1.
    const ServiceResult select =
        database().run("SELECT Count, Remark FROM tblNote WHERE Count > ? ORDER BY NoteKey", {6});
    ASSERT_EQ(select.rows.size(), 2);
    EXPECT_EQ(select.rows.at(0).integer(0), 5000000000);
    EXPECT_TRUE(select.rows.at(0).isNull(1));
    EXPECT_EQ(select.rows.at(1).integer(0), 7);
    // A null QString is the empty text, not NULL.
    EXPECT_FALSE(select.rows.at(1).isNull(1));
    // A failing statement says so.
    EXPECT_FALSE(
        database().run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("a")}).ok);
}

TEST_P(ServiceDatabaseTest, BytesAndRowNumbersComeBackAsTheyWentIn) {
    const ServiceDatabase::Kind kind = GetParam();
    // The two kinds declare a self-numbering key and a bytes column differently, so those parts of
    // the statement come from helpers given the kind.
    ASSERT_TRUE(database()
                    .run((QByteArray("CREATE TABLE tblBlob (BlobID ") + numberedKeyColumn(kind) +
                          ", Bytes " + bytesColumnType(kind) + ")")
                             .toStdString())
                    .ok);
    // One mebibyte, filled so that each run of 256 bytes holds every byte value once: 7919 leaves
    // 239 modulo 256, which is odd. The bytes begin 0, 239, 222. The products pass 8 billion,
    // hence the wide index type.
    QByteArray large(1 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>((i * 7919) % 256);
    }
    // The first case gives its length, 11, because its first byte is zero and a length found by
    // scanning would be 0.
    const QByteArray cases[] = {
        QByteArray("\0\1\2\xff\xfe?'\\x00", 11),  // zero bytes, no text, quotes, an escape
        QByteArray(""),                           // empty, yet not NULL
        large,
    };
    qint64 previous = 0;
    for (const QByteArray& bytes : cases) {
        const std::optional<qint64> number =
            database().insertNumbered("INSERT INTO tblBlob (Bytes) VALUES (?)", {bytes}, "BlobID");
        ASSERT_TRUE(number);
        // Numbers must rise but need not be consecutive, so gaps are allowed.
        EXPECT_GT(*number, previous);
        previous = *number;
        const ServiceResult read =
            database().run("SELECT Bytes FROM tblBlob WHERE BlobID = ?", {*number});
        ASSERT_EQ(read.rows.size(), 1);
        EXPECT_FALSE(read.rows.front().isNull(0)) << bytes.size();
        EXPECT_EQ(read.rows.front().bytes(0), bytes) << bytes.size();
    }
    // The last row's number is never given again, even once the row is gone.
    ASSERT_TRUE(database().run("DELETE FROM tblBlob WHERE BlobID = ?", {previous}).ok);
    // The deleted row had the highest number. If the rows were 1, 2 and 3, taking the highest one
    // left plus one would give 3 again; the next number must be at least 4.
    const std::optional<qint64> next =
        database().insertNumbered("INSERT INTO tblBlob (Bytes) VALUES (NULL)", {}, "BlobID");
    ASSERT_TRUE(next);
    EXPECT_GT(*next, previous);
    EXPECT_TRUE(database()
                    .run("SELECT Bytes FROM tblBlob WHERE BlobID = ?", {*next})
                    .rows.front()
                    .isNull(0));
    // A refused row has no number.
    EXPECT_FALSE(
        database().insertNumbered("INSERT INTO tblBlob (BlobID) VALUES (?)", {*next}, "BlobID"));
}

// Every TEST_P above runs once for each kind, with the kind's name at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ServiceDatabaseTest,
                         ::testing::Values(Kind::SQLite, Kind::PostgreSQL), test::backendName);

// Replaces the file's whole text. The mode is set explicitly, so the umask doesn't decide it. A
// failed assertion ends only this helper, not the test that called it.
void writeConfiguration(const QString& path, const QByteArray& text, int mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
}

TEST(ServiceDatabaseChoiceTest, TheConfigurationNamesPostgreSqlOrTheFileServes) {
    test::TempFolder folder;
    const QString databasePath = folder.filePath(QStringLiteral("tarvo-system.db"));
    const QString configuration = serviceConfigurationPath(databasePath);
    // No configuration file exists yet, which is the case where the SQLite file serves.
    EXPECT_EQ(openServiceDatabase(databasePath)->kind(), Kind::SQLite);

    QString problem;
    const QString settings = test::newPostgresDatabase(&problem);
    ASSERT_FALSE(settings.isEmpty()) << problem.toStdString();
    // The comment line ahead of the setting shows that the reader passes over it and still finds
    // the connection.
    writeConfiguration(configuration, "# shared\npostgresConnection = " + settings.toUtf8() + "\n",
                       0600);
    const std::unique_ptr<ServiceDatabase> chosen = openServiceDatabase(databasePath);
    EXPECT_EQ(chosen->kind(), Kind::PostgreSQL);
    EXPECT_TRUE(chosen->isOpen());

    // A file others may read is not used, and the settings are not logged.
    writeConfiguration(configuration, "postgresConnection = " + settings.toUtf8() + "\n", 0644);
    EXPECT_EQ(readDatabaseConnection(configuration), std::nullopt);
}

// Besides its owner, only the service's own group may read the configuration (the packages'
// root-owned file); nobody else may do anything with it.
TEST(ServiceDatabaseChoiceTest, OnlyTheOwnerAndTheServicesGroupMayReadTheConfiguration) {
    test::TempFolder folder;
    const QString configuration = folder.filePath(QStringLiteral("tarvo-system.conf"));
    // These settings are only read, never connected with, so they need not lead to a server.
    const QByteArray connection = "host=/nowhere dbname=none";
    // In these rows the file is used exactly when mode & 0037 is zero: the group may read but not
    // write or execute, and others may do nothing. So 0640 passes, 0660 fails on the group's write
    // bit, 0610 on its execute bit and 0602 on the others' write bit.
    const struct {
        int mode;
        bool used;
    } cases[] = {{0600, true},  {0400, true},  {0640, true},  {0440, true}, {0660, false},
                 {0610, false}, {0604, false}, {0644, false}, {0602, false}};
    for (const auto& each : cases) {
        writeConfiguration(configuration, "postgresConnection = " + connection + "\n", each.mode);
        EXPECT_EQ(readDatabaseConnection(configuration).has_value(), each.used)
            << "mode " << std::oct << each.mode;
    }
    // Readable by a group the service is not in.
    writeConfiguration(configuration, "postgresConnection = " + connection + "\n", 0640);
    // Group 0 serves as the foreign group unless the test itself runs in it, when 65534 does.
    // Giving a file to a group one is not in takes privileges, so for an ordinary user chown fails
    // and the check is passed over. An owner of -1 leaves the owner as it is.
    const gid_t otherGroup = ::getegid() == 0 ? 65534 : 0;
    if (::chown(QFile::encodeName(configuration).constData(), static_cast<uid_t>(-1), otherGroup) ==
        0) {
        EXPECT_EQ(readDatabaseConnection(configuration), std::nullopt);
    }
}

TEST(PostgresServiceDatabaseTest, AConnectionTheServerDroppedIsMadeAgain) {
    QString problem;
    const QString settings = test::newPostgresDatabase(&problem);
    ASSERT_FALSE(settings.isEmpty()) << problem.toStdString();
    PostgresServiceDatabase database(settings);
    ASSERT_TRUE(database.run("CREATE TABLE tblNote (NoteKey TEXT PRIMARY KEY)").ok);
    // The server ends this connection's session while it answers.
    EXPECT_FALSE(database.run("SELECT pg_terminate_backend(pg_backend_pid())").ok);
    // The statement that lost its session is reported as failed; it is the next call that finds a
    // working connection again. The table is still there because it was committed before the
    // session ended.
    EXPECT_TRUE(database.run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("a")}).ok);
    EXPECT_EQ(database.run("SELECT NoteKey FROM tblNote").rows.size(), 1);
}

// Two connections are needed, since a session's own lock never holds up that session. Both are
// driven from one thread, so without the lock timeout the second writer would wait for a
// transaction that this same thread could never go on to commit.
TEST(PostgresServiceDatabaseTest, AHeldTableKeepsOtherWritersWaitingUntilTheUnitOfWorkEnds) {
    QString problem;
    const QString settings = test::newPostgresDatabase(&problem);
    ASSERT_FALSE(settings.isEmpty()) << problem.toStdString();
    PostgresServiceDatabase holder(settings);
    PostgresServiceDatabase other(settings);
    ASSERT_TRUE(holder.run("CREATE TABLE tblNote (NoteKey TEXT PRIMARY KEY)").ok);
    // The other writer gives up waiting soon instead of waiting for ever.
    ASSERT_TRUE(other.run("SET lock_timeout = '300ms'").ok);
    {
        // The hold lasts as long as the transaction, so it has to be open before holdWrites is
        // called.
        ServiceTransaction transaction(holder);
        ASSERT_TRUE(holder.holdWrites("tblNote"));
        EXPECT_FALSE(
            other.run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("b")}).ok);
        // Reading goes on meanwhile.
        EXPECT_TRUE(other.run("SELECT COUNT(*) FROM tblNote").ok);
        ASSERT_TRUE(
            holder.run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("a")}).ok);
        ASSERT_TRUE(transaction.commit());
    }
    // The same key "b" goes in now, as the refused attempt left no row behind. With the holder's
    // "a" that makes two.
    EXPECT_TRUE(other.run("INSERT INTO tblNote (NoteKey) VALUES (?)", {QStringLiteral("b")}).ok);
    EXPECT_EQ(other.run("SELECT NoteKey FROM tblNote").rows.size(), 2);
}

// The log capture comes before the connection, so that anything logged while connecting is caught.
// connect_timeout bounds the wait if the address doesn't answer at once.
TEST(ServiceDatabaseChoiceTest, AFailedConnectionLogsNoPassword) {
    test::LogCapture log;
    PostgresServiceDatabase database(
        QStringLiteral("host=127.0.0.1 port=1 user=tarvo password=Sekret-42 connect_timeout=2"));
    EXPECT_FALSE(database.isOpen());
    // A statement on a connection that was never made reports failure like any other.
    EXPECT_FALSE(database.run("SELECT 1").ok);
    // Something must have been logged, or the password's absence from the log would prove nothing.
    EXPECT_FALSE(log.lines().isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("Sekret-42")));
}

}  // namespace
}  // namespace tarvo::system
