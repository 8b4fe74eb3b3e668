/*
 * Writes the registration flag straight to the production row, without a unit of work, and
 * therefore undoes a failed change itself.
 */
#include "kestrin/online/file_creator_registration.h"

#include <QLoggingCategory>

namespace kestrin {

namespace {

Q_LOGGING_CATEGORY(lcFileCreatorRegistration, "kestrin.online.registration")

}  // namespace

bool recordFileCreatorRegistration(Production& production, bool registered) {
    // Kept for the failure path, so that memory does not claim a registration the file lacks.
    const qint64 before = production.fileCreatorRegisteredFlag();
    production.setFileCreatorRegisteredFlag(registered ? 1 : 0);
    if (production.save()) {
        return true;
    }
    production.setFileCreatorRegisteredFlag(before);
    qCWarning(lcFileCreatorRegistration).noquote()
        << "The production's registration with the Tarvo System could not be stored.";
    return false;
}

}  // namespace kestrin
