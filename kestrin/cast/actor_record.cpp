#include "kestrin/cast/actor_record.h"

namespace kestrin {

namespace {

int sign(int comparison) {
    return comparison < 0 ? -1 : (comparison > 0 ? 1 : 0);
}

}  // namespace

int sortByLastNameFirstName(const Actor& receiver, const Actor& other) {
    const int lastNames = receiver.lastName().compare(other.lastName(), Qt::CaseInsensitive);
    if (lastNames != 0) {
        return sign(lastNames);
    }
    return sign(receiver.firstName().compare(other.firstName(), Qt::CaseInsensitive));
}

}  // namespace kestrin
