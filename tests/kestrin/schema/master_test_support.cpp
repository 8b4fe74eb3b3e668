// Helpers of the master schema tests.

#include "master_test_support.h"

#include "kestrin/platform/standard_folders.h"
#include "kestrin/schema/master_open.h"

#include <gtest/gtest.h>
#include <QDir>

namespace tarvo::test::master {

MasterHome::MasterHome() {
    QDir(m_folder.path()).mkpath(QStringLiteral("Documents"));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, documents());
}

MasterHome::~MasterHome() {
    // A destructor's body runs before the members are destroyed, so the override is taken back
    // while the temporary folder it points into still exists.
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, QString());
}

QString MasterHome::documents() const {
    return m_folder.filePath(QStringLiteral("Documents"));
}

QString MasterHome::location() const {
    return kestrin::MasterData::masterDatabaseFileLocation(m_storedLocation);
}

kestrin::MasterFileLocation MasterHome::fileLocation() {
    // The callback writes into this object, which is how location() follows the place an open
    // settled on. It captures this, so the returned value must not be used after the home is gone.
    return {m_storedLocation, [this](const QString& location) { m_storedLocation = location; },
            QString()};
}

std::unique_ptr<kestrin::MasterData> MasterHome::open() {
    return kestrin::openMasterData(kUser, fileLocation());
}

void MasterHome::openAndClose() {
    // A fatal assertion leaves just this function. Callers that must stop as well wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    auto masterData = open();
    ASSERT_TRUE(masterData);
    ASSERT_EQ(masterData->closeDatabase(), SQLITE_OK);
}

QString setting(sqlite3* database, const char* key) {
    return scalar(database, std::string("SELECT SettingValue FROM tblMasterSetting WHERE "
                                        "DeletedFlag=0 AND SettingKey='") +
                                key + "'");
}

}  // namespace tarvo::test::master
