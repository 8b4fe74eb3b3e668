// The icon of a file that is no image, as the application installs it for attachment thumbnails:
// the icon of the file's type from the icon theme (a small theme made for the test), none for a
// type the theme lacks or off the main thread, where kestrin's generic icon serves.

#include "app/shell/desktop_file_icon.h"
#include "kestrin/core/image_utilities.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QThread>

namespace tarvo {
namespace {

class DesktopFileIcon : public ::testing::Test {
protected:
    void SetUp() override {
        m_searchPaths = QIcon::themeSearchPaths();
        m_themeName = QIcon::themeName();
        const QString theme = QStringLiteral("tarvo-test-theme");
        ASSERT_TRUE(QDir(folder.path()).mkpath(theme + QStringLiteral("/32x32/mimetypes")));
        folder.writeFile(theme + QStringLiteral("/index.theme"),
                         "[Icon Theme]\nName=Test\nDirectories=32x32/mimetypes\n\n"
                         "[32x32/mimetypes]\nSize=32\nType=Fixed\n");
        QImage pdf(32, 32, QImage::Format_ARGB32);
        pdf.fill(Qt::red);
        ASSERT_TRUE(pdf.save(
            folder.filePath(theme + QStringLiteral("/32x32/mimetypes/application-pdf.png"))));
        QIcon::setThemeSearchPaths({folder.path()});
        QIcon::setThemeName(theme);
        QIcon::setFallbackThemeName(theme);
    }
    void TearDown() override {
        kestrin::setFileIconProvider({});
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_themeName);
    }

    test::TempFolder folder;
    QStringList m_searchPaths;
    QString m_themeName;
};

TEST_F(DesktopFileIcon, TheThemeIconOfTheFilesTypeOrNone) {
    const QImage pdf = desktopFileIcon(folder.filePath(QStringLiteral("Call sheet.pdf")));
    ASSERT_FALSE(pdf.isNull());
    EXPECT_EQ(pdf.size(), QSize(32, 32));
    EXPECT_EQ(pdf.pixelColor(16, 16), QColor(Qt::red));
    EXPECT_TRUE(desktopFileIcon(folder.filePath(QStringLiteral("notes.odt"))).isNull());

    QImage offMainThread;
    QThread* worker = QThread::create([&] {
        offMainThread = desktopFileIcon(folder.filePath(QStringLiteral("Call sheet.pdf")));
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(offMainThread.isNull());

    // Installed, it gives attachment thumbnails of such files; others fall back to the generic.
    kestrin::setFileIconProvider(&desktopFileIcon);
    EXPECT_EQ(kestrin::iconForFile(folder.filePath(QStringLiteral("a.pdf"))).pixelColor(16, 16),
              QColor(Qt::red));
    EXPECT_FALSE(kestrin::iconForFile(folder.filePath(QStringLiteral("a.odt"))).isNull());
}

}  // namespace
}  // namespace tarvo
