// The holders of the notes and attachments that go with every call sheet, on real files: the last
// live holder of a type in the production, a soft-deleted one counting only in the master
// database, fresh records past the cache, and the copy from a master holder.

#include "kestrin/notes/default_types.h"

#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(DefaultTypes, TheLastLiveHolderOfTheTypeInTheProduction) {
    tarvo::test::ProductionFile file;
    file.execute("DELETE FROM tblDefaultAttachment");
    file.execute("DELETE FROM tblDefaultNote");
    EXPECT_FALSE(getDefaultAttachmentForType(file.production(), 1));
    file.execute(
        "INSERT INTO tblDefaultAttachment (DefaultAttachmentUUID, AttachmentType, DeletedFlag) "
        "VALUES ('first', 1, 0), ('second', 1, 0), ('deleted', 1, 1), ('other', 2, 0)");
    file.execute(
        "INSERT INTO tblDefaultNote (DefaultNoteUUID, NoteType, DeletedFlag) VALUES "
        "('note', 1, 0), ('gone', 1, 1)");
    const auto holder = getDefaultAttachmentForType(file.production(), 1);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->defaultAttachmentUUID(), QStringLiteral("second"));
    // Each call loads a record of its own.
    EXPECT_NE(getDefaultAttachmentForType(file.production(), 1), holder);
    EXPECT_FALSE(getDefaultAttachmentForType(file.production(), 3));
    ASSERT_TRUE(getDefaultNoteForType(file.production(), 1));
    EXPECT_EQ(getDefaultNoteForType(file.production(), 1)->defaultNoteUUID(),
              QStringLiteral("note"));
    EXPECT_FALSE(getDefaultNoteForType(file.production(), 0));
}

TEST(DefaultTypes, ASoftDeletedMasterHolderIsStillFoundAndCopiedByKeyAndType) {
    tarvo::test::MasterFile master;
    master.execute("DELETE FROM tblMasterDefaultAttachment");
    master.execute("DELETE FROM tblMasterDefaultNote");
    master.execute(
        "INSERT INTO tblMasterDefaultAttachment (MasterDefaultAttachmentUUID, AttachmentType, "
        "DeletedFlag) VALUES ('m-att', 1, 1)");
    master.execute(
        "INSERT INTO tblMasterDefaultNote (MasterDefaultNoteUUID, NoteType, DeletedFlag) VALUES "
        "('m-note', 1, 1)");
    const auto attachmentHolder = getMasterDefaultAttachmentForType(master.masterData(), 1);
    const auto noteHolder = getMasterDefaultNoteForType(master.masterData(), 1);
    ASSERT_TRUE(attachmentHolder);
    ASSERT_TRUE(noteHolder);
    EXPECT_FALSE(getMasterDefaultNoteForType(master.masterData(), 2));

    DefaultAttachment attachment;
    attachment.setProductionUUID(QStringLiteral("p-1"));
    copyFromMasterDefaultAttachment(attachment, *attachmentHolder);
    EXPECT_EQ(attachment.defaultAttachmentUUID(), QStringLiteral("m-att"));
    EXPECT_EQ(attachment.attachmentType(), 1);
    EXPECT_EQ(attachment.productionUUID(), QStringLiteral("p-1"));
    EXPECT_EQ(attachment.deletedFlag(), 0);

    DefaultNote note;
    note.setDefaultNoteUUID(QStringLiteral("m-note"));
    note.setNoteType(1);
    note.clearDirtyFlags();
    copyFromMasterDefaultNote(note, *noteHolder);
    EXPECT_FALSE(note.isDirty());
}

}  // namespace
}  // namespace kestrin
