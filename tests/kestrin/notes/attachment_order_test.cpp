// The order of attachments by their descriptions.

#include "kestrin/notes/attachment_record.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Runs pairs of descriptions through sortByDescription, which gives -1, 0 or 1 for the first
// record against the second; swapping apple and Banana must turn the sign, and a plain byte order
// would put "Banana" first.
TEST(AttachmentOrder, ByDescriptionIgnoringCase) {
    const struct {
        const char* receiver;
        const char* other;
        int expected;
    } cases[] = {
        {"apple", "Banana", -1},
        {"Banana", "apple", 1},
        {"Call Sheet", "call sheet", 0},
        {"", "a", -1},
    };
    for (const auto& c : cases) {
        Attachment receiver;
        receiver.setDescription(QString::fromLatin1(c.receiver));
        Attachment other;
        other.setDescription(QString::fromLatin1(c.other));
        EXPECT_EQ(sortByDescription(receiver, other), c.expected) << c.receiver << " " << c.other;
    }
}

}  // namespace
}  // namespace kestrin
