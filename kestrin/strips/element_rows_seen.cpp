#include "kestrin/strips/element_rows_seen.h"

namespace kestrin {

ElementRowsSeen elementRowsSeen(const Strip& strip, const Participant* user) {
    if (!strip.departmentUUID().isEmpty()) {
        const bool owner = user && strip.stripOwnerUUID() == user->participantUUID();
        return {owner ? ElementRowsSeen::Rows::All : ElementRowsSeen::Rows::None, QString()};
    }
    return {ElementRowsSeen::Rows::SharedThenOwn,
            user ? user->permissionsDepartmentUUID() : QString()};
}

}  // namespace kestrin
