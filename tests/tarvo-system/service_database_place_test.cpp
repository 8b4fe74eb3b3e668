// The service's default database in a folder of its own: owner-only in a data folder open to
// all, under umask 0; an earlier version's file in the data folder moved in whole (a write a
// crash cut off rolled back first), or left as it was and used where it is when it can't be.

#include "tarvo-system/service_database_place.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kestrin/core/database_file_check.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/platform/standard_folders.h"
#include "support/file_hash.h"
#include "support/interrupted_write.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

unsigned modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

void makeFolder(const QString& path) {
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0755), 0) << path.toStdString();
}

// The application's data folder open to all (mode 755, other data in it), under umask 0, so that
// every narrower mode comes from the service.
class ServiceDatabasePlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_umask = ::umask(0);
        makeFolder(dataFolder());
        makeFolder(m_root.filePath(QStringLiteral("data/Calendars")));
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data, dataFolder());
    }
    void TearDown() override {
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data, QString());
        ::umask(m_umask);
    }

    QString dataFolder() const { return m_root.filePath(QStringLiteral("data")); }
    QString serviceFolder() const { return QFileInfo(target()).absolutePath(); }
    QString target() const { return serviceDatabasePath(dataFolder()); }
    QString earlier() const { return earlierServiceDatabasePath(dataFolder()); }

    // An earlier version's file with an account, readable by all as the umask of its day made it.
    void makeEarlierFile() {
        {
            AccountStore store(earlier());
            ASSERT_TRUE(store.isOpen());
            StoredAccount account;
            account.userUUID = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
            account.login = QStringLiteral("aino");
            account.passwordHash = "$argon2id$stand-in";
            account.firstName = QStringLiteral("Aino");
            ASSERT_EQ(store.insertAccount(account), AccountStore::InsertResult::Inserted);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(earlier()).constData(), 0644), 0);
    }

    // The first name of the account the file holds; empty when it holds none.
    static QString firstNameIn(const QString& path) {
        AccountStore store(path);
        const std::optional<StoredAccount> account = store.accountForLogin(QStringLiteral("aino"));
        return account ? account->firstName : QString();
    }

    test::TempFolder m_root;
    mode_t m_umask = 0;
};

TEST_F(ServiceDatabasePlaceTest, TheDefaultFileLiesInAnOwnerOnlyFolderOfItsOwn) {
    struct Case {
        const char* name;
        bool folderMadeOpen;  // the service's folder exists already, mode 755
    };
    for (const Case& c : {Case{"no folder yet", false}, Case{"the folder made open", true}}) {
        SCOPED_TRACE(c.name);
        if (c.folderMadeOpen) {
            QDir(serviceFolder()).removeRecursively();
            makeFolder(serviceFolder());
        }
        {
            SystemService service;
            ASSERT_TRUE(service.isReady());
        }
        EXPECT_EQ(SystemService::defaultDatabasePath(), target());
        EXPECT_GT(QFileInfo(target()).size(), 0);
        EXPECT_EQ(modeOf(serviceFolder()), 0700u);
        EXPECT_EQ(modeOf(target()), 0600u);
        // The data folder and what else it holds are not the service's to narrow.
        EXPECT_EQ(modeOf(dataFolder()), 0755u);
        EXPECT_EQ(modeOf(m_root.filePath(QStringLiteral("data/Calendars"))), 0755u);
        EXPECT_FALSE(QFileInfo::exists(earlier()));
    }
}

TEST_F(ServiceDatabasePlaceTest, AnEarlierFileIsMovedInWholeAndMadeOwnerOnly) {
    makeEarlierFile();
    const QByteArray before = test::fileHash(earlier());
    ASSERT_FALSE(before.isEmpty());
    test::LogCapture log;

    EXPECT_EQ(prepareServiceDatabase(dataFolder()), target());
    EXPECT_FALSE(QFileInfo::exists(earlier()));
    EXPECT_EQ(test::fileHash(target()), before);
    EXPECT_EQ(modeOf(serviceFolder()), 0700u);
    EXPECT_EQ(modeOf(target()), 0600u);
    for (const QString& path : {earlier(), target()}) {
        EXPECT_FALSE(QFileInfo::exists(kestrin::rollbackJournalPath(path))) << path.toStdString();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("moved into its own folder")));

    // The next start finds it in place; the service serves its accounts.
    EXPECT_EQ(prepareServiceDatabase(dataFolder()), target());
    {
        SystemService service;
        ASSERT_TRUE(service.isReady());
    }
    EXPECT_EQ(firstNameIn(target()), QStringLiteral("Aino"));
    EXPECT_FALSE(QFileInfo::exists(earlier()));
}

TEST_F(ServiceDatabasePlaceTest, AWriteACrashCutOffIsRolledBackBeforeTheMove) {
    makeEarlierFile();
    const test::InterruptedWrite cut =
        test::interruptWriteOn(earlier(), "UPDATE tblAccount SET FirstName = 'Half'");
    ASSERT_TRUE(cut.spilled);
    ASSERT_TRUE(cut.journalLeft);

    EXPECT_EQ(prepareServiceDatabase(dataFolder()), target());
    EXPECT_FALSE(QFileInfo::exists(earlier()));
    for (const QString& path : {earlier(), target()}) {
        EXPECT_FALSE(QFileInfo::exists(kestrin::rollbackJournalPath(path))) << path.toStdString();
    }
    EXPECT_EQ(kestrin::checkDatabaseFile(target(), nullptr, kestrin::IntegrityCheck::Full),
              kestrin::DatabaseFileState::Sound);
    EXPECT_EQ(firstNameIn(target()), QStringLiteral("Aino"));
}

// A file that can't be moved stays as it was, the reason logged, and the service keeps to it
// rather than starting an empty one beside it.
TEST_F(ServiceDatabasePlaceTest, AnEarlierFileThatCantBeMovedIsLeftAsItWas) {
    struct Case {
        const char* name;
        bool damaged;         // the earlier file is no database
        bool folderBlocked;   // a plain file stands where the service's folder would be
        bool folderHoldsOne;  // the service's folder holds a database already
        bool earlierServes;   // the service then opens the earlier file
        const char* logged;
    };
    const Case cases[] = {
        {"no database", true, false, false, true, "can't be moved into its own folder"},
        {"no folder can be made", false, true, false, true, "cannot make the service's own"},
        {"the folder holds one", false, false, true, false, "an earlier one is left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(serviceFolder()).removeRecursively();
        QFile::remove(serviceFolder());
        QFile::remove(earlier());
        if (c.damaged) {
            QFile file(earlier());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        } else {
            makeEarlierFile();
        }
        if (c.folderBlocked) {
            QFile blocker(serviceFolder());
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        if (c.folderHoldsOne) {
            ASSERT_TRUE(AccountStore(target()).isOpen());
        }
        const QByteArray before = test::fileHash(earlier());
        test::LogCapture log;

        EXPECT_EQ(prepareServiceDatabase(dataFolder()), c.earlierServes ? earlier() : target());
        EXPECT_EQ(test::fileHash(earlier()), before);
        EXPECT_EQ(modeOf(earlier()), c.damaged ? 0666u : 0644u);
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged)))
            << log.lines().join(u'\n').toStdString();
        if (c.earlierServes) {
            EXPECT_FALSE(QFileInfo(target()).isFile());
        }
        if (!c.damaged) {
            {
                SystemService service;
                EXPECT_TRUE(service.isReady());
            }
            EXPECT_EQ(firstNameIn(c.earlierServes ? earlier() : target()),
                      c.earlierServes ? QStringLiteral("Aino") : QString());
        }
    }
}

}  // namespace
}  // namespace tarvo::system
