// An installed program finds its folders from its executable's folder; a program in a build
// folder finds none, whatever lies around it.

#include "kestrin/platform/install_layout.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/temp_folder.h"

namespace {

TEST(InstallLayout, FindsTheFoldersOfAnInstalledProgramOnly) {
    tarvo::test::TempFolder root;
    const QDir prefix(root.filePath(QStringLiteral("staged/usr")));
    ASSERT_TRUE(prefix.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(prefix.mkpath(QStringLiteral("share/tarvo")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("staged/etc/tarvo-system")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("build/app")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("build/share/tarvo")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const struct {
        QString executableFolder;
        QString relativePath;
        QString expected;
    } cases[] = {
        {bin, QStringLiteral("../share/tarvo"), prefix.filePath(QStringLiteral("share/tarvo"))},
        {bin + QStringLiteral("/"), QStringLiteral("../share/tarvo"),
         prefix.filePath(QStringLiteral("share/tarvo"))},
        {bin, QStringLiteral("../../etc/tarvo-system"),
         root.filePath(QStringLiteral("staged/etc/tarvo-system"))},
        // Nothing was installed there.
        {bin, QStringLiteral("../share/other"), QString()},
        // A build folder's program, even with a folder of that name beside it.
        {root.filePath(QStringLiteral("build/app")), QStringLiteral("../share/tarvo"), QString()},
        {QString(), QStringLiteral("../share/tarvo"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.executableFolder + u' ' + c.relativePath).toStdString());
        EXPECT_EQ(
            kestrin::installedFolder(c.executableFolder, QStringLiteral("bin"), c.relativePath),
            c.expected);
    }
}

}  // namespace
