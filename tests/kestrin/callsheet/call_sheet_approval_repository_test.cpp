// Whether a participant still has a live call-sheet approval.

#include "kestrin/callsheet/call_sheet_approval_repository.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CallSheetApprovals, OnlyLiveApprovalsCount) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    const QString person = QStringLiteral("person-1");
    EXPECT_FALSE(anyCallSheetApprovalsForParticipantUUID(file.production(), person));
    file.execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, ParticipantUUID, "
        "DeletedFlag) VALUES ('a-1', ?, 1)",
        {person});
    EXPECT_FALSE(anyCallSheetApprovalsForParticipantUUID(file.production(), person));
    file.execute("UPDATE tblCallSheetApproval SET DeletedFlag = 0");
    EXPECT_TRUE(anyCallSheetApprovalsForParticipantUUID(file.production(), person));
    EXPECT_FALSE(anyCallSheetApprovalsForParticipantUUID(file.production(), QStringLiteral("x")));
}

}  // namespace
}  // namespace kestrin
