// The attachment sheet and the writes of its openers on a real file: the description and file
// checks before Save, the edit title and private box, an attachment added from a chosen file, a
// change that can't read its file and keeps the record, and the stored file written out for
// editing and read back.

#include "app/notes_views/add_attachment_sheet.h"
#include "app/notes_views/attachment_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "kestrin/core/private_temporary_folder.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace tarvo {
namespace {

// Tests the sheet apart from the functions that store attachments. The sheet only tells its
// delegate that the user wants to save or cancel, so this one counts the calls and nothing is
// written; adding, changing, writing out and reading back are called directly on a production
// file. In an edit, writeAttachedFileForEditing has to come first: it leaves the copy's path in
// the record's file name, and storeEditedAttachmentFile is given nothing but the record. The last
// test asks the row delegate which button lies under a point.
class RecordingDelegate : public AddAttachmentDelegate {
public:
    void addAttachmentViewWantsToCancel(AddAttachmentSheet*) override { ++cancels; }
    void addAttachmentViewWantsToSave(AddAttachmentSheet*) override { ++saves; }
    int cancels = 0;
    int saves = 0;
};

// Replaces whatever the file held, which the tests also use to play an edit of a written copy. The
// file is closed on return, so its bytes are there for the next reader. The path comes back even
// if the file could not be opened.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

TEST(AttachmentSheet, SaveAsksForADescriptionThenAFile) {
    // A null attachment opens the sheet for a new one, with no description and no file.
    AddAttachmentSheet sheet{kestrin::AttachmentPtr()};
    RecordingDelegate delegate;
    sheet.setDelegate(&delegate);
    int chosen = 0;
    // Takes the place of the file dialog and counts how often it is asked. The empty string means
    // that no file was picked.
    sheet.setFileChooser([&chosen] {
        ++chosen;
        return QString();
    });
    sheet.show();
    sheet.save();
    EXPECT_EQ(sheet.lastMessage(), AddAttachmentSheet::kSelectDescription);
    // The description is checked first, and a missing one ends the save before a file is asked
    // for.
    EXPECT_EQ(chosen, 0);
    sheet.tfDescription()->setText(QStringLiteral(" "));  // blanks pass
    sheet.save();
    EXPECT_EQ(sheet.lastMessage(), QStringLiteral("messageOnly"));
    // With the description in place, Save goes on to ask for the file. None is picked, so the
    // delegate hears nothing.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(delegate.saves, 0);
    // The test doesn't create this file: the sheet takes the path as it is and tells the delegate.
    sheet.setFileChooser([] { return QStringLiteral("/tmp/x.pdf"); });
    sheet.selectFile();
    sheet.save();
    EXPECT_EQ(delegate.saves, 1);
    EXPECT_EQ(sheet.fileName(), QStringLiteral("/tmp/x.pdf"));
}

class AttachmentFile : public ::testing::Test {
protected:
    // Makes the file's owner the current user before a test adds attachments.
    void SetUp() override {
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
    }
    test::ProductionFile file;
    test::TempFolder folder;
};

TEST_F(AttachmentFile, AnEditShowsTheStoredFieldsAndAChosenFileIsAttached) {
    const QString path = writeFile(folder.filePath(QStringLiteral("call.txt")), "Call at six");
    // The entity is only a key here; no record with the key 'e' has to exist.
    const auto added = kestrin::addAttachmentToEntityUUID(file.production(), QStringLiteral("e"),
                                                          QStringLiteral("Call"), path, true);
    ASSERT_TRUE(added);
    // The content is stored as bytes, so it is cast to text for the comparison. The description
    // and private flag are part of the condition, so one query checks all three.
    EXPECT_EQ(file.queryText("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                             "EntityUUID = 'e' AND Description = 'Call' AND PrivateFlag = 1"),
              QStringLiteral("Call at six"));
    AddAttachmentSheet sheet(added);
    EXPECT_EQ(sheet.lblTitle()->text(), QStringLiteral("Edit Attachment"));
    EXPECT_TRUE(sheet.chkPrivate()->isChecked());
    // The record keeps the full path the file was added from, not just its name.
    EXPECT_EQ(sheet.fileName(), path);

    // A file that can't be read gives a null result and leaves no row behind, so the count stays
    // at the one added before.
    EXPECT_FALSE(kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("Gone"),
        folder.filePath(QStringLiteral("none")), false));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment"), 1);
}

TEST_F(AttachmentFile, AChangeThatCantReadItsFileKeepsTheRecord) {
    const QString path = writeFile(folder.filePath(QStringLiteral("a.txt")), "one");
    const auto attachment = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("A"), path, false);
    ASSERT_TRUE(attachment);
    EXPECT_FALSE(kestrin::changeAttachment(attachment, QStringLiteral("B"),
                                           folder.filePath(QStringLiteral("none")), true));
    // The failed call was given a new description and the private flag along with the bad path,
    // and neither may reach the record.
    EXPECT_EQ(attachment->description(), QStringLiteral("A"));
    EXPECT_EQ(attachment->privateFlag(), 0);
    const QString other = writeFile(folder.filePath(QStringLiteral("b.txt")), "two");
    ASSERT_TRUE(kestrin::changeAttachment(attachment, QStringLiteral("B"), other, true));
    // The table holds a single row, so "B" joined to "two" shows that the same attachment took
    // both the description and the content.
    EXPECT_EQ(file.queryText("SELECT Description || CAST(FileObject AS TEXT) FROM tblAttachment"),
              QStringLiteral("Btwo"));
}

TEST_F(AttachmentFile, TwoAttachmentsOfOneNameAreEditedAsTwoFiles) {
    struct Case {
        const char* storedName;  // as a peer may send it
        const char* copyName;
    };
    // The copy is named after the last part of the stored path, split at both kinds of slash. A
    // last part that is empty or stands for a folder can't name a file, so "scans/.." ends in ".."
    // and becomes "Attachment".
    const Case cases[] = {
        {"notes.pdf", "notes.pdf"}, {"D:\\scans\\notes.pdf", "notes.pdf"},
        {"", "Attachment"},         {".", "Attachment"},
        {"..", "Attachment"},       {"scans/..", "Attachment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedName);
        std::vector<kestrin::AttachmentPtr> attachments;
        QStringList copies;
        // Both attachments get the same stored name but different content, so a mix-up between
        // them would show. Rows from earlier cases stay in the table, which is why the queries
        // below go by key.
        for (const char* content : {"first", "second"}) {
            const QString path = writeFile(folder.filePath(QLatin1String(content)), content);
            auto attachment = kestrin::addAttachmentToEntityUUID(
                file.production(), QStringLiteral("e"), QLatin1String(content), path, false);
            ASSERT_TRUE(attachment);
            attachment->setFileName(QString::fromLatin1(c.storedName));
            copies << kestrin::writeAttachedFileForEditing(attachment);
            attachments.push_back(attachment);
        }
        // With one shared path, the second copy would overwrite the first and the checks below
        // would mean nothing.
        ASSERT_NE(copies[0], copies[1]);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(QFileInfo(copies[i]).fileName(), QLatin1String(c.copyName));
            // The slash after the folder's name rules out a sibling folder whose name merely
            // starts the same.
            EXPECT_TRUE(copies[i].startsWith(kestrin::privateTemporaryFolder() + QLatin1Char('/')));
        }
        // Each copy holds its own attachment's file, and an edit goes back into that one only.
        writeFile(copies[0], "first, edited");
        EXPECT_TRUE(kestrin::storeEditedAttachmentFile(*attachments[0]));
        EXPECT_EQ(file.queryText("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                                 "AttachmentUUID = ?",
                                 {attachments[0]->key()}),
                  QStringLiteral("first, edited"));
        EXPECT_EQ(file.queryText("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                                 "AttachmentUUID = ?",
                                 {attachments[1]->key()}),
                  QStringLiteral("second"));
    }
}

TEST_F(AttachmentFile, TheStoredFileIsWrittenOutAndItsEditedCopyReadBack) {
    const QString path = writeFile(folder.filePath(QStringLiteral("plan.txt")), "first");
    const auto attachment = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("e"), QStringLiteral("Plan"), path, false);
    ASSERT_TRUE(attachment);
    // A path with backslashes must be reduced to plan.txt on every platform, also where a
    // backslash is an ordinary character in a file name.
    attachment->setFileName(QStringLiteral("C:\\Users\\x\\plan.txt"));
    const QString written = kestrin::writeAttachedFileForEditing(attachment);
    const QString privateFolder = kestrin::privateTemporaryFolder();
    ASSERT_FALSE(privateFolder.isEmpty());
    // The folder named after the attachment's key keeps copies with the same file name apart.
    EXPECT_EQ(written,
              privateFolder + QLatin1Char('/') + attachment->key() + QStringLiteral("/plan.txt"));
    // Masks out the owner's rights and expects nothing to be left: neither the group nor others
    // can read, write or enter the folder.
    EXPECT_EQ(QFileInfo(privateFolder).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                   QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // Writing the copy also points the record at it, and the next check shows that this is saved
    // to the file.
    EXPECT_EQ(attachment->fileName(), written);
    EXPECT_EQ(file.queryText("SELECT FileName FROM tblAttachment"), written);
    // The copy opened for editing content is the sheet's chosen file; the record's file name
    // alone never is.
    AddAttachmentSheet sheet(attachment, true);
    EXPECT_EQ(sheet.chosenFile(), written);
    AddAttachmentSheet plain(attachment, false);
    EXPECT_EQ(plain.chosenFile(), QString());
    // Text put into the file name field counts as a choice, even though the same field's stored
    // name did not.
    plain.tfFileName()->setText(path);
    EXPECT_EQ(plain.chosenFile(), path);
}

TEST(AttachmentRow, TheEditButtonOnlyOnTheUsersOwnRows) {
    // Only row 0 gets the editable role. Row 1 has no value for it, which reads as false.
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), true, AttachmentRowDelegate::EditableRole);
    const QRect row(0, 0, 400, 60);
    const QPoint edit = rowButtonRect(row, 1).center();
    EXPECT_EQ(AttachmentRowDelegate::buttonAt(model.index(0, 0), row, edit),
              QString::fromLatin1(AttachmentRowDelegate::kEditButton));
    // The same point that hits Edit on row 0 hits nothing on row 1, while Open, at position 0,
    // still answers there.
    EXPECT_EQ(AttachmentRowDelegate::buttonAt(model.index(1, 0), row, edit), QString());
    EXPECT_EQ(
        AttachmentRowDelegate::buttonAt(model.index(1, 0), row, rowButtonRect(row, 0).center()),
        QString::fromLatin1(AttachmentRowDelegate::kOpenButton));
    // The two values sit on either side of a step: 34 still gives 60, and 35 gives 65.
    EXPECT_EQ(AttachmentRowDelegate::rowHeight(34), 60);
    EXPECT_EQ(AttachmentRowDelegate::rowHeight(35), 65);
}

}  // namespace
}  // namespace tarvo
