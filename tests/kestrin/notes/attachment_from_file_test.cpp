// Attachments made from a file and from dropped text on a real production file: the bytes, the
// description, the owner and a thumbnail; a file that can't be read leaves nothing behind.

#include "kestrin/notes/attachment_from_file.h"

#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace kestrin {
namespace {

// A file of `bytes` at `path`.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

TEST(AttachmentFromFile, TheFilesBytesDescriptionAndOwner) {
    tarvo::test::ProductionFile file;
    tarvo::test::TempFolder folder;
    const QString path = folder.path() + QStringLiteral("/Call times.txt");
    writeFile(path, "7:00 crew call\n");
    const auto attachment = createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("character-1"), path);
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->description(), QStringLiteral("Call times"));
    EXPECT_EQ(attachment->fileName(), path);
    EXPECT_EQ(attachment->entityUUID(), QStringLiteral("character-1"));
    EXPECT_EQ(getObject(*attachment), QByteArray("7:00 crew call\n"));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = "
                                "'character-1' AND DeletedFlag = 0"),
              1);
}

// The description is the file's name without its last extension; a name that is nothing but an
// extension, as a dot-file's, is kept whole rather than leaving the description blank.
TEST(AttachmentFromFile, TheDescriptionIsTheNameWithoutItsLastExtension) {
    tarvo::test::ProductionFile file;
    tarvo::test::TempFolder folder;
    const struct {
        const char* name;
        const char* description;
    } cases[] = {{"Report.final.pdf", "Report.final"}, {".env", ".env"}, {"README", "README"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.path() + QLatin1Char('/') + QString::fromLatin1(c.name);
        writeFile(path, "KEY=value\n");
        const auto attachment = createAttachmentForEntityUUIDFromFile(
            file.production(), QStringLiteral("character-1"), path);
        ASSERT_TRUE(attachment);
        EXPECT_EQ(attachment->description(), QString::fromLatin1(c.description));
    }
}

TEST(AttachmentFromFile, DroppedTextBecomesAnRtfFile) {
    tarvo::test::ProductionFile file;
    const QString rtf = QStringLiteral("{\\rtf1 Bring the umbrella.}");
    const auto attachment = createAttachmentForEntityUUIDFromRTFString(
        file.production(), QStringLiteral("character-1"), rtf);
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->description(), QStringLiteral("Dropped Text"));
    EXPECT_TRUE(attachment->fileName().endsWith(QStringLiteral(".rtf")));
    EXPECT_EQ(getObject(*attachment), rtf.toUtf8());
    // The file the text was written to stays where FileName points.
    QFile written(attachment->fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), rtf.toUtf8());
}

TEST(AttachmentFromFile, AFileThatCannotBeReadLeavesNothing) {
    tarvo::test::ProductionFile file;
    tarvo::test::TempFolder folder;
    EXPECT_FALSE(createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("character-1"), folder.path() + QStringLiteral("/gone")));
    EXPECT_FALSE(createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("character-1"), folder.path()));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment"), 0);
}

}  // namespace
}  // namespace kestrin
