// Tests of the user defaults: registered defaults against stored values, typed reads of values
// that went through the INI file, removal, values stored again that leave the file unwritten, and
// the path override of the standard defaults.

#include "kestrin/platform/user_defaults.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "support/temp_folder.h"

using namespace kestrin;

// Checks a settings store kept in an INI file, with registered defaults lying beneath the stored
// values. Each test works on a file in its own temporary folder. Where the file itself matters,
// one object writes and synchronizes in an inner scope, and a second object on the same path then
// reads, so the values must have passed through the file and not just through memory.
TEST(UserDefaults, StoredValuesHideRegisteredDefaults) {
    tarvo::test::TempFolder folder;
    UserDefaults defaults(folder.filePath("defaults.ini"));
    defaults.registerDefaults({{"Name", "registered"}, {"Count", 7}, {"Flag", true}});

    EXPECT_EQ(defaults.stringForKey("Name"), "registered");
    EXPECT_EQ(defaults.integerForKey("Count"), 7);
    EXPECT_TRUE(defaults.boolForKey("Flag"));
    // A registered default can be read but does not count as stored.
    EXPECT_FALSE(defaults.hasStoredValueForKey("Name"));

    defaults.setString("Name", "stored");
    // Zero and false are real stored values and must hide the 7 and the true, so a lookup has to
    // go by presence, not by value.
    defaults.setInteger("Count", 0);
    defaults.setBool("Flag", false);
    EXPECT_EQ(defaults.stringForKey("Name"), "stored");
    EXPECT_EQ(defaults.integerForKey("Count"), 0);
    EXPECT_FALSE(defaults.boolForKey("Flag"));

    // Removal takes away the stored value alone, and the registered one shows again.
    defaults.removeObjectForKey("Name");
    EXPECT_EQ(defaults.stringForKey("Name"), "registered");
    // Registering again replaces the earlier default but not the stored value.
    defaults.registerDefaults({{"Name", "again"}, {"Count", 9}});
    EXPECT_EQ(defaults.stringForKey("Name"), "again");
    EXPECT_EQ(defaults.integerForKey("Count"), 0);
}

TEST(UserDefaults, TypedValuesSurviveTheFile) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("defaults.ini");
    {
        UserDefaults defaults(path);
        defaults.setString("Text", "a, b = c");
        // This is 2^53 + 1, which a double cannot hold: a detour through floating point would
        // bring back 9007199254740992.
        defaults.setInteger("Big", 9007199254740993LL);
        defaults.setInteger("Negative", -12);
        defaults.setBool("On", true);
        defaults.setDouble("Real", 2.5);
        // The explicit length keeps the leading zero byte, which would otherwise end the C string
        // at once.
        defaults.setData("Blob", QByteArray("\x00\x01\xff", 3));
        // An empty list, a single entry and an entry with a comma inside are the shapes that a
        // comma-separated text form could confuse.
        defaults.setStringList("None", {});
        defaults.setStringList("One", {"only"});
        defaults.setStringList("Two", {"x", "y, z"});
        // The slash, space and percent sign in the key must survive the file too.
        defaults.setString("TRPickListsFileLocation/odd key%s", "/tmp/x");
        defaults.synchronize();
    }
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.stringForKey("Text"), "a, b = c");
    EXPECT_EQ(defaults.integerForKey("Big"), 9007199254740993LL);
    EXPECT_EQ(defaults.integerForKey("Negative"), -12);
    EXPECT_TRUE(defaults.boolForKey("On"));
    EXPECT_DOUBLE_EQ(defaults.doubleForKey("Real"), 2.5);
    EXPECT_EQ(defaults.dataForKey("Blob"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(defaults.stringListForKey("None"), QStringList());
    EXPECT_EQ(defaults.stringListForKey("One"), QStringList({"only"}));
    EXPECT_EQ(defaults.stringListForKey("Two"), QStringList({"x", "y, z"}));
    EXPECT_EQ(defaults.stringForKey("TRPickListsFileLocation/odd key%s"), "/tmp/x");
}

TEST(UserDefaults, MissingAndMismatchedValuesGiveEmptyOnes) {
    tarvo::test::TempFolder folder;
    UserDefaults defaults(folder.filePath("defaults.ini"));
    defaults.setString("Word", "hello");
    EXPECT_EQ(defaults.stringForKey("Missing"), "");
    EXPECT_EQ(defaults.integerForKey("Missing"), 0);
    EXPECT_FALSE(defaults.boolForKey("Missing"));
    // Text that is no number reads as zero, so a caller cannot tell it from a stored 0 by this
    // call.
    EXPECT_EQ(defaults.doubleForKey("Word"), 0.0);
    EXPECT_EQ(defaults.integerForKey("Word"), 0);
    EXPECT_FALSE(defaults.boolForKey("Word"));
    EXPECT_TRUE(defaults.dataForKey("Missing").isEmpty());
    // The untyped read does tell a missing key apart, by an invalid value.
    EXPECT_FALSE(defaults.objectForKey("Missing").isValid());
}

TEST(UserDefaults, StoringTheValuesTheFileHoldsLeavesItUnwritten) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("defaults.ini");
    {
        UserDefaults defaults(path);
        defaults.setString("Device", "");
        defaults.setString("Name", "Aino");
        defaults.synchronize();
    }
    // Dated back, so that a rewrite shows in the file's time.
    const QDateTime before = QDateTime::currentDateTimeUtc().addDays(-1);
    // Builds a new QFileInfo on each call, so no cached time is returned.
    const auto modified = [&path] {
        return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC();
    };
    {
        QFile file(path);
        // ReadWrite keeps the content, and setting the time needs an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(before, QFileDevice::FileModificationTime));
    }
    // Read back instead of using the time asked for, since a file system may round it.
    const QDateTime dated = modified();
    {
        UserDefaults defaults(path);
        // A null string over a stored empty one counts as the same value, and removing an absent
        // key counts as no change.
        defaults.setString("Device", QString());
        defaults.setString("Name", "Aino");
        defaults.removeObjectForKey("Missing");
        defaults.synchronize();
    }
    EXPECT_EQ(modified(), dated);
    {
        UserDefaults defaults(path);
        defaults.setString("Name", "Eino");
        defaults.synchronize();
    }
    // One changed value does rewrite the file, which shows that the check above can notice a
    // write.
    EXPECT_NE(modified(), dated);
    EXPECT_EQ(UserDefaults(path).stringForKey("Name"), "Eino");
}

TEST(UserDefaults, StandardDefaultsFollowThePathOverride) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("standard.ini");
    // The path is set before standard() is asked for, so the values below land in the temporary
    // folder.
    UserDefaults::setPathOverride(path);
    UserDefaults& standard = UserDefaults::standard();
    standard.registerDefaults({{"UserDefaultsTestKey", 3}});
    standard.setInteger("UserDefaultsTestStored", 4);
    standard.synchronize();
    EXPECT_EQ(standard.fileName(), path);
    EXPECT_EQ(UserDefaults(path).integerForKey("UserDefaultsTestStored"), 4);
    EXPECT_EQ(standard.integerForKey("UserDefaultsTestKey"), 3);
    UserDefaults::setPathOverride(folder.filePath("other.ini"));
    // The reference obtained earlier follows the new path: the stored 4 stayed behind in the old
    // file, while the registered 3 belongs to the object and remains.
    EXPECT_EQ(standard.integerForKey("UserDefaultsTestStored"), 0);
    EXPECT_EQ(standard.integerForKey("UserDefaultsTestKey"), 3);
    UserDefaults::setPathOverride(folder.filePath("unused.ini"));
}
