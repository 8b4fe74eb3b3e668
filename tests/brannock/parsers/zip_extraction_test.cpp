// Zip archives unpacked for import: entry names that would leave the folder, links and entries
// past the caps are refused and write nothing outside; macOS metadata entries are recognised.

#include "brannock/parsers/zip_extraction.h"
#include "support/temp_folder.h"
#include "test_zip_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brannock::test {

using tarvo::test::TempFolder;

TEST(ZipExtraction, EntryNamesThatLeaveTheFolderAreRefused) {
    // Backslashes count as separators, so "folder\script.fdx" comes back with a slash and
    // "..\x.fdx" is refused like "../x.fdx". A ".." is judged by where the path ends up:
    // "folder/../../x.fdx" goes down one level and up two. "C:x.fdx" has no separator at all, yet
    // its drive prefix is enough to refuse it. A folder entry keeps its trailing slash.
    const struct {
        const char* name;
        const char* relative;  // "" refused
    } cases[] = {
        {"script.fdx", "script.fdx"},
        {"folder/script.fdx", "folder/script.fdx"},
        {"folder\\script.fdx", "folder/script.fdx"},
        {"./script.fdx", "script.fdx"},
        {"folder/", "folder/"},
        {"../x.fdx", ""},
        {"folder/../../x.fdx", ""},
        {"..\\x.fdx", ""},
        {"/tmp/x.fdx", ""},
        {"\\tmp\\x.fdx", ""},
        {"C:/x.fdx", ""},
        {"C:x.fdx", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(ZipExtraction::safeRelativePath(QString::fromUtf8(entry.name)),
                  QString::fromUtf8(entry.relative));
    }
    // This name carries both marks, the __MACOSX folder and the "._" prefix; the next one shows
    // that the prefix on the last component is enough.
    EXPECT_TRUE(ZipExtraction::isMetadataEntry(QStringLiteral("__MACOSX/._x.fdx")));
    EXPECT_TRUE(ZipExtraction::isMetadataEntry(QStringLiteral("folder/._x.fdx")));
    EXPECT_FALSE(ZipExtraction::isMetadataEntry(QStringLiteral("x.fdx")));
}

TEST(ZipExtraction, UnsafeEntriesAndLinksWriteNothingOutsideTheFolder) {
    TempFolder temp;
    // The target lies two levels down so that "../x.fdx" would land in "inside" and "../../y.fdx"
    // in the temp folder itself, where the checks below can look for them.
    const QString folder = temp.filePath(QStringLiteral("inside/unpack"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString absolute = temp.filePath(QStringLiteral("absolute.fdx"));
    const QString archive = temp.filePath(QStringLiteral("script.zip"));
    ASSERT_TRUE(writeTestZip(archive, {{QStringLiteral("../x.fdx"), "up"},
                                       {QStringLiteral("../../y.fdx"), "up twice"},
                                       {absolute, "absolute"},
                                       {QStringLiteral("link.fdx"), "/etc/passwd", true},
                                       {QStringLiteral("script.fdx"), "<FinalDraft/>"}}));

    const ZipExtractionResult result = ZipExtraction::extractArchive(archive, folder);
    // A refused entry does not fail the archive: the four bad ones come first, and script.fdx
    // after them is still unpacked.
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.lastExtractedPath, QDir(folder).filePath(QStringLiteral("script.fdx")));
    EXPECT_EQ(result.refusedEntries().size(), 4);
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("inside/x.fdx"))));
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("y.fdx"))));
    EXPECT_FALSE(QFile::exists(absolute));
    // The check follows links, and /etc/passwd is there on Unix systems, so a link that had been
    // created would be noticed.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("link.fdx"))));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("script.fdx")}));
}

TEST(ZipExtraction, EntriesInflatingPastTheCapsAreRefused) {
    TempFolder temp;
    const QString archive = temp.filePath(QStringLiteral("bomb.zip"));
    // Two megabytes of zeros pack into a few kilobytes.
    const QByteArray zeros(2 << 20, '\0');
    ASSERT_TRUE(writeTestZip(
        archive, {{QStringLiteral("small.fdx"), "small"}, {QStringLiteral("big.fdx"), zeros}}));
    // The packed file stays below the 1 MiB caps used next, so only the inflated size can cause
    // the refusals.
    ASSERT_LT(QFileInfo(archive).size(), qint64(1) << 20);

    // The limits are, in order, the number of entries, the bytes of one entry and the bytes of the
    // whole archive. big.fdx inflates to 2,097,152 bytes against a cap of 1,048,576, once as a
    // single entry and once in the running total, where small.fdx has used 5 bytes.
    const struct {
        const char* label;
        ZipLimits limits;
    } cases[] = {
        {"entry cap", {1000, qint64(1) << 20, qint64(64) << 20}},
        {"archive cap", {1000, qint64(64) << 20, qint64(1) << 20}},
    };
    for (const auto& capped : cases) {
        SCOPED_TRACE(capped.label);
        const QString folder = temp.filePath(QString::fromLatin1(capped.label));
        ASSERT_TRUE(QDir().mkpath(folder));
        const ZipExtractionResult result =
            ZipExtraction::extractArchive(archive, folder, capped.limits);
        EXPECT_EQ(result.refusedEntries(), QStringList({QStringLiteral("big.fdx")}));
        // Nothing may remain under the refused name, not even the part inflated before the cap was
        // reached.
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("big.fdx"))));
        EXPECT_EQ(result.lastExtractedPath, QDir(folder).filePath(QStringLiteral("small.fdx")));
    }

    const QString folder = temp.filePath(QStringLiteral("entries"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // With room for one entry, small.fdx uses it up; big.fdx is well within both byte caps and is
    // refused for the count alone.
    const ZipExtractionResult result =
        ZipExtraction::extractArchive(archive, folder, {1, qint64(64) << 20, qint64(64) << 20});
    EXPECT_EQ(result.lastExtractedPath, QDir(folder).filePath(QStringLiteral("small.fdx")));
    EXPECT_EQ(result.refusedEntries(), QStringList({QStringLiteral("big.fdx")}));
}

}  // namespace brannock::test
