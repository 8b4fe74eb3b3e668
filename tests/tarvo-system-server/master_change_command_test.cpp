// The server program's command that queues master-data changes for an account: a master-data
// change file given on its command line becomes the account's next batch in the service's file;
// a command line without its values, or a file that does not read, queues nothing.

#include "tarvo-system-server/master_change_command.h"

#include <gtest/gtest.h>

#include <QFile>

#include "kestrin/schema/master_database_tables.h"
#include "kestrin/sharing/change_file.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/master_data_answers.h"
#include "tarvo-system/sqlite_service_database.h"

namespace tarvo::system {
namespace {

// Commands and checks share this UUID; the tests queue for it without first creating an account.
constexpr char kUser[] = "8b1f0c2e-4d3a-4b5c-9e6f-7a8b9c0d1e2f";

struct CommandRun {
    int code = 0;
    QString out;
    QString err;
};

// Calls the command inside the test process, with the program and command names put in front as on
// a real command line. Exit code and both streams are kept apart, so a test can tell which stream
// a message went to.
CommandRun run(const QStringList& arguments) {
    CommandRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = runQueueMasterChanges(
        QStringList{QStringLiteral("tarvo-system-server"), QStringLiteral("queue-master-changes")} +
            arguments,
        out, err);
    return result;
}

class MasterChangeCommandTest : public ::testing::Test {
protected:
    // The file is closed when it goes out of scope at the return, so its bytes are on disk before
    // a command reads them.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A small valid change file: one record that deletes one note. The table number is looked up
    // by name and the bytes come from the library's own writer, so the tests hold no copy of the
    // format.
    QByteArray masterFile() {
        kestrin::ChangeRecord record;
        record.kind = kestrin::ChangeKind::Delete;
        record.tableNumber =
            kestrin::MasterDatabaseTables::tableNumberForTable(QStringLiteral("tblMasterNote"));
        record.recordUUID = QStringLiteral("0e1d2c3b-4a59-4687-9a6b-5c4d3e2f1a0b");
        return kestrin::writeChangeFile(kestrin::ChangeFileForm::MasterData, {record}).bytes;
    }
    // The batches the check finds for the user as this device's account.
    QString waiting() {
        // Opens the database anew for each check, so it sees what a command stored in the file
        // rather than anything held in memory. With 0 as the last downloaded batch, every queued
        // batch is still waiting: two queued give "Success|2".
        SqliteServiceDatabase file(database);
        EXPECT_TRUE(file.isOpen());
        return MasterDataAnswers(file).check(
            {{QStringLiteral("tarvoSOAPTarvoSystemUserUUID"), QLatin1String(kUser)},
             {QStringLiteral("tarvoLastDownloadedBatchID"), QStringLiteral("0")}},
            QLatin1String(kUser));
    }

    test::TempFolder folder;
    // This initializer uses the folder, which must therefore be declared first.
    QString database = folder.filePath(QStringLiteral("service.db"));
};

// Queues the same file twice with the options in a different order. Both runs must succeed and
// count separately, so identical content is not merged into one batch.
TEST_F(MasterChangeCommandTest, AFileOnTheCommandLineBecomesTheAccountsNextBatch) {
    const QString file = writeFile(QStringLiteral("changes.txt"), masterFile());
    const CommandRun first =
        run({"--user", QLatin1String(kUser), "--file", file, "--database", database});
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.startsWith(QStringLiteral("Queued master-data batch ")));
    EXPECT_EQ(run({"--database", database, "--file", file, "--user", QLatin1String(kUser)}).code,
              0);
    EXPECT_EQ(waiting(), QStringLiteral("Success|2"));
}

// The program gives the command before it reads a server's command line.
TEST_F(MasterChangeCommandTest, TheProgramRunsTheCommandAndEnds) {
    // Runs the built program rather than the function, which shows that its main passes the
    // command on. A fresh database makes the batch number 1.
    const QString file = writeFile(QStringLiteral("changes.txt"), masterFile());
    const test::SystemServerProcess::Run run =
        test::SystemServerProcess::runToEnd({"queue-master-changes", "--user", QLatin1String(kUser),
                                             "--file", file, "--database", database});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("Queued master-data batch 1.")))
        << run.output.toStdString();
    EXPECT_EQ(waiting(), QStringLiteral("Success|1"));
}

TEST_F(MasterChangeCommandTest, ARefusedCommandQueuesNothing) {
    const QString good = writeFile(QStringLiteral("changes.txt"), masterFile());
    // Two bytes short of a valid file, so the command can open it but must reject its content.
    const QString cut = writeFile(QStringLiteral("cut.txt"), masterFile().chopped(2));
    // The expected code tells the two kinds of refusal apart: 2 for a command line that is not
    // understood, 1 for a file that cannot be read or parsed.
    struct Case {
        const char* name;
        QStringList arguments;
        int code;
    };
    const Case cases[] = {
        {"no user", {"--file", good, "--database", database}, 2},
        {"an option without its value", {"--user", QLatin1String(kUser), "--file"}, 2},
        {"an unknown option", {"--user", QLatin1String(kUser), "--file", good, "--x", "y"}, 2},
        {"a cut file", {"--user", QLatin1String(kUser), "--file", cut, "--database", database}, 1},
        {"a missing file",
         {"--user", QLatin1String(kUser), "--file", folder.filePath("none.txt"), "--database",
          database},
         1},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        const CommandRun result = run(refused.arguments);
        EXPECT_EQ(result.code, refused.code);
        // The reason goes to the error stream only; the output stream, where success is announced,
        // stays empty.
        EXPECT_FALSE(result.err.isEmpty());
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Checked once after all the cases, which share one database: a batch queued by any of them
    // would show here.
    EXPECT_EQ(waiting(), QStringLiteral("Success|0"));
}

}  // namespace
}  // namespace tarvo::system
