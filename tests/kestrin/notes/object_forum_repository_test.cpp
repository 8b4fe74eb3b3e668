// Whether a participant posted, or is addressed by, a live forum comment.

#include "kestrin/notes/object_forum_repository.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// The comment row is inserted without a DeletedFlag, so the first two checks also rely on a row
// with that column left unset counting as live. Poster and addressee sit in different columns and
// each must match by itself; setting DeletedFlag to 1 on the same row turns the addressee's answer
// from true to false.
TEST(ObjectForums, PosterOrAddresseeOfALiveComment) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblObjectForum (ObjectForumUUID, PostedByUUID, DirectedToUUID) "
        "VALUES ('c-1', 'poster', 'addressee')");
    EXPECT_TRUE(anyObjectForumsForParticipantUUID(production, QStringLiteral("poster")));
    EXPECT_TRUE(anyObjectForumsForParticipantUUID(production, QStringLiteral("addressee")));
    EXPECT_FALSE(anyObjectForumsForParticipantUUID(production, QStringLiteral("bystander")));
    file.execute("UPDATE tblObjectForum SET DeletedFlag = 1");
    EXPECT_FALSE(anyObjectForumsForParticipantUUID(production, QStringLiteral("addressee")));
}

}  // namespace
}  // namespace kestrin
