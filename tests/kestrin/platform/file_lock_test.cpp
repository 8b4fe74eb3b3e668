// Tests of the lock of an open file: taken and released, refused with its holder while a live
// process holds it (another lock of this process, or a second process named in the file) through
// any path to the file (a symbolic or a hard link), and taken over silently once the holding
// process has ended.

#include "kestrin/platform/file_lock.h"

#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace kestrin;

namespace {

// The lock file as it stands, split into lines (pid, program, host, ...).
QList<QByteArray> lockLines(const QString& path) {
    QFile file(FileLock::lockFilePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
}

// Writes the lock file of `path` as `process` would have written it while holding it.
void writeLockOf(const QString& path, const QProcess& process) {
    const QString lockPath = FileLock::lockFilePath(path);
    QList<QByteArray> lines;
    {
        // A lock file in the form this Qt writes, then made the other process's.
        QLockFile own(lockPath);
        ASSERT_TRUE(own.tryLock(0));
        lines = lockLines(path);
        own.unlock();
    }
    ASSERT_GE(lines.size(), 3);
    lines[0] = QByteArray::number(process.processId());
    lines[1] =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(process.processId())))
            .fileName()
            .toUtf8();
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
}

TEST(FileLock, IsTakenBesideTheFileAndGoesWhenReleased) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("Pilot.tarvo"));
    EXPECT_EQ(FileLock::lockFilePath(path), path + QStringLiteral(".lock"));
    {
        FileLock lock(path);
        ASSERT_EQ(lock.take(), FileLock::Result::Taken);
        EXPECT_TRUE(lock.isTaken());
        const QList<QByteArray> lines = lockLines(path);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0].toLongLong(), QCoreApplication::applicationPid());
        EXPECT_EQ(QString::fromUtf8(lines[2]), QSysInfo::machineHostName());

        // A second lock of the file is refused while the first is held.
        FileLock second(path);
        EXPECT_EQ(second.take(), FileLock::Result::HeldElsewhere);
        EXPECT_FALSE(second.isTaken());
        lock.release();
        EXPECT_FALSE(QFileInfo::exists(FileLock::lockFilePath(path)));
        EXPECT_EQ(second.take(), FileLock::Result::Taken);
    }
    // Going releases it.
    EXPECT_FALSE(QFileInfo::exists(FileLock::lockFilePath(path)));
}

TEST(FileLock, ALockHeldByAnotherQLockFileNamesItsHolder) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("Pilot.tarvo"));
    QLockFile other(FileLock::lockFilePath(path));
    ASSERT_TRUE(other.tryLock(0));
    qint64 pid = 0;
    QString host;
    QString program;
    ASSERT_TRUE(other.getLockInfo(&pid, &host, &program));
    const QByteArray before = lockLines(path).join('\n');

    FileLock lock(path);
    ASSERT_EQ(lock.take(), FileLock::Result::HeldElsewhere);
    EXPECT_EQ(lock.holder().processId, QCoreApplication::applicationPid());
    EXPECT_EQ(lock.holder().hostName, QSysInfo::machineHostName());
    EXPECT_EQ(lock.holder().application, program);
    EXPECT_FALSE(lock.holder().application.isEmpty());
    EXPECT_TRUE(lock.holder().onThisComputer);
    // The holder's lock file is left as it was, and going does not remove it.
    EXPECT_EQ(lockLines(path).join('\n'), before);
    lock.release();
    EXPECT_TRUE(QFileInfo::exists(FileLock::lockFilePath(path)));
    EXPECT_TRUE(other.isLocked());
}

TEST(FileLock, ASecondProcessHoldsItWhileItRunsAndLosesItOnceItHasEnded) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("Pilot.tarvo"));
    QProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(writeLockOf(path, process));

    FileLock lock(path);
    ASSERT_EQ(lock.take(), FileLock::Result::HeldElsewhere);
    EXPECT_EQ(lock.holder().processId, process.processId());
    EXPECT_EQ(lock.holder().application, QStringLiteral("sleep"));
    EXPECT_TRUE(lock.holder().onThisComputer);

    // The process ends without removing its lock file: the lock is stale and taken over silently.
    const qint64 deadProcess = process.processId();
    process.kill();
    ASSERT_TRUE(process.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(FileLock::lockFilePath(path)));
    ASSERT_EQ(lockLines(path).value(0).toLongLong(), deadProcess);
    EXPECT_EQ(lock.take(), FileLock::Result::Taken);
    EXPECT_EQ(lockLines(path).value(0).toLongLong(), QCoreApplication::applicationPid());
}

// The lock is the file's, not its path's: a symbolic link and a hard link in another folder meet
// it, and the holder is named through either; the lock on the open file holds on even when its
// lock files are taken away by hand.
TEST(FileLock, EveryPathToTheFileMeetsTheSameLock) {
    tarvo::test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("here")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("there")));
    const QString path = folder.writeFile(QStringLiteral("here/Pilot.tarvo"), "a production");
    const QString symbolic = folder.filePath(QStringLiteral("there/Linked.tarvo"));
    const QString hard = folder.filePath(QStringLiteral("there/Hard.tarvo"));
    ASSERT_TRUE(QFile::link(path, symbolic));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    ASSERT_EQ(fileIdentity(symbolic), fileIdentity(path));
    ASSERT_EQ(fileIdentity(hard), fileIdentity(path));
    EXPECT_NE(canonicalFilePath(hard), canonicalFilePath(path));

    FileLock holding(path);
    ASSERT_EQ(holding.take(), FileLock::Result::Taken);
    for (const QString& other : {symbolic, hard}) {
        SCOPED_TRACE(other.toStdString());
        FileLock second(other);
        ASSERT_EQ(second.take(), FileLock::Result::HeldElsewhere);
        EXPECT_EQ(second.holder().processId, QCoreApplication::applicationPid());
        EXPECT_TRUE(second.holder().onThisComputer);
        EXPECT_FALSE(second.isTaken());
    }
    // Both lock files gone, the open file is still held, by somebody it can no longer name.
    ASSERT_TRUE(QFile::remove(FileLock::lockFilePath(path)));
    ASSERT_TRUE(QFile::remove(FileLock::identityLockFilePath(fileIdentity(path))));
    FileLock third(hard);
    EXPECT_EQ(third.take(), FileLock::Result::HeldElsewhere);
    EXPECT_EQ(third.holder().processId, 0);

    holding.release();
    for (const QString& other : {symbolic, hard}) {
        FileLock after(other);
        EXPECT_EQ(after.take(), FileLock::Result::Taken) << other.toStdString();
    }
}

}  // namespace
