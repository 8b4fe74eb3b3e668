// The plan of a call-sheet upload: the grant read from the service's reply, every parameter of
// its query kept, and the files sent (held attachments left out).

#include "app/callsheet_output/call_sheet_upload_plan.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_attachment.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// A reply has three fields split by "|": the outcome word, an address and the held UUIDs joined by
// "^". Only the part of the address after "?" is kept, with each "&amp;" turned back into "&", so
// c?sv=1&amp;sig=abc gives sv=1&sig=abc.
TEST(CallSheetUploadPlan, GrantFromTheReply) {
    const auto grant = CallSheetUploadPlan::grantFromReply(
        "Success|https://ignored.example/c?sv=1&amp;sig=abc|att-1^att-2");
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->query, "sv=1&sig=abc");
    EXPECT_EQ(grant->heldAttachmentUUIDs, (QStringList{"att-1", "att-2"}));
    // Otherwise well formed, so only the outcome word can refuse it.
    EXPECT_FALSE(CallSheetUploadPlan::grantFromReply("Failure|x?y|"));
    EXPECT_FALSE(CallSheetUploadPlan::grantFromReply("Success|https://no-query|"));
    // The address has a query, but the second "|" is absent. The held list may be empty, yet its
    // separator must be there.
    EXPECT_FALSE(CallSheetUploadPlan::grantFromReply("Success|https://a?b"));
    EXPECT_FALSE(CallSheetUploadPlan::grantFromReply(""));
}

TEST(CallSheetUploadPlan, ASixParameterGrantIsKeptWhole) {
    const auto grant = CallSheetUploadPlan::grantFromReply(
        "Success|http://127.0.0.1:1/a/c?sv=v&amp;sr=c&amp;sp=cw&amp;st=s&amp;se=e&amp;sig=g|");
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->query, "sv=v&sr=c&sp=cw&st=s&se=e&sig=g");
    // Nothing after the last "|" means no UUIDs, not a list of one empty string.
    EXPECT_TRUE(grant->heldAttachmentUUIDs.isEmpty());
}

TEST(CallSheetUploadPlan, TheFileThenUnheldAttachmentsWithTheirFiles) {
    CallSheetOutputFixture fixture;
    const QString dayUUID = fixture.addShootDay(1);
    QStringList attachments;
    // The empty string skips the save below, so the third attachment has a record and a link but
    // no stored data.
    for (const char* bytes : {"held", "map bytes", ""}) {
        const QString key = fixture.add<Attachment>([](Attachment&) {});
        if (*bytes != 0) {
            EXPECT_TRUE(saveObjectFromData(*fixture.load<Attachment>(key), QByteArray(bytes)));
        }
        fixture.add<CallSheetAttachment>([&](CallSheetAttachment& link) {
            link.setStripBoardDayUUID(dayUUID);
            link.setAttachmentUUID(key);
        });
        attachments << key;
    }
    CallSheetUploadPlan::Grant grant;
    grant.heldAttachmentUUIDs = {attachments[0]};
    const auto blobs =
        CallSheetUploadPlan::blobsFor(fixture.production(), dayUUID, "file-1", "<x></x>", grant);
    // The file itself plus three linked attachments less the held one.
    ASSERT_EQ(blobs.size(), 3u);
    EXPECT_EQ(blobs[0].name, "file-1");
    EXPECT_EQ(blobs[0].bytes, "<x></x>");
    EXPECT_EQ(blobs[1].name, attachments[1]);
    EXPECT_EQ(blobs[1].bytes, "map bytes");
    EXPECT_EQ(blobs[2].name, attachments[2]);
    // An attachment without data is still sent, as an empty blob, and so is still listed.
    EXPECT_TRUE(blobs[2].bytes.isEmpty());
    // The list leaves out the first blob, the call-sheet file.
    EXPECT_EQ(CallSheetUploadPlan::attachmentsList(blobs), attachments[1] + "^" + attachments[2]);
}

}  // namespace
}  // namespace tarvo::test
