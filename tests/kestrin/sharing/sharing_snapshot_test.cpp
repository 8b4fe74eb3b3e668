// The production file that leaves for the service, taken from a real published production that
// stays open: it holds every edit saved before it, none of the sender's unsent or in-flight log
// rows, and lies in a folder of the owner's alone that goes when the job ends.

#include "kestrin/sharing/sharing_snapshot.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/participant.h"
#include "kestrin/sharing/publish_batch.h"
#include "kestrin/sharing/transfer_folder.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace kestrin {
namespace {

// One integer of the file at `path`, read on a connection of its own.
qint64 integerInFile(const QString& path, const char* sql) {
    Connection connection;
    EXPECT_TRUE(connection.open(path, Connection::Mode::ReadOnly));
    Statement statement(connection.handle(), sql);
    EXPECT_EQ(statement.step(), SQLITE_ROW) << sql;
    const qint64 value = statement.columnInteger(0);
    statement.finalize();
    return value;
}

TEST(SharingSnapshot, HoldsEveryEditSavedBeforeItAndNoRowTheSenderHasNotSent) {
    tarvo::test::CrewFile crew;
    const QString key = crew.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
    crew.publish();
    Production& production = crew.production();
    auto participant = getRecordForUUID<Participant>(production, key);
    ASSERT_TRUE(participant);
    // A batch the service took, one in flight, and an edit made after it was taken.
    participant->setCity(QStringLiteral("Oulu"));
    ASSERT_TRUE(participant->save());
    UnitOfWork sent(production);
    ASSERT_TRUE(takeRowsForBatch(production, sent, QStringLiteral("sent")));
    ASSERT_TRUE(stampBatch(production, sent, QStringLiteral("sent"), 4));
    ASSERT_TRUE(sent.commit());
    participant->setPhone(QStringLiteral("555 0101"));
    ASSERT_TRUE(participant->save());
    UnitOfWork inFlight(production);
    ASSERT_TRUE(takeRowsForBatch(production, inFlight, QStringLiteral("in-flight")));
    ASSERT_TRUE(inFlight.commit());
    participant->setPhone(QStringLiteral("555 0202"));
    ASSERT_TRUE(participant->save());

    QString path;
    {
        TransferFolder folder;
        ASSERT_TRUE(folder.isValid());
        EXPECT_EQ(QFileInfo(folder.path()).permissions() &
                      (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                       QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup),
                  QFileDevice::Permissions());
        path = folder.filePath(QStringLiteral("copy.tarvo"));
        QString error;
        ASSERT_TRUE(writeSharingSnapshot(production, path, &error)) << error.toStdString();

        EXPECT_EQ(integerInFile(path,
                                "SELECT COUNT(*) FROM tblParticipant WHERE Phone = "
                                "'555 0202' AND City = 'Oulu'"),
                  1);
        EXPECT_EQ(integerInFile(path,
                                "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID "
                                "<= 0"),
                  0);
        EXPECT_EQ(integerInFile(path,
                                "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID "
                                "= 4"),
                  1);
        // The open file is untouched and still in use: its rows wait, a new edit is saved.
        EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 2);
        participant->setPhone(QStringLiteral("555 0303"));
        EXPECT_TRUE(participant->save());
        EXPECT_EQ(integerInFile(path,
                                "SELECT COUNT(*) FROM tblParticipant WHERE Phone = "
                                "'555 0303'"),
                  0);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));
}

TEST(SharingSnapshot, AnUnwritableTargetLeavesNothingAndSaysWhy) {
    tarvo::test::CrewFile crew;
    TransferFolder folder;
    const QString path = folder.filePath(QStringLiteral("missing/copy.tarvo"));
    QString error;
    EXPECT_FALSE(writeSharingSnapshot(crew.production(), path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace kestrin
