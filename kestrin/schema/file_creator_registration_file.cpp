/*
 * Opens a production file, stores the registration flag in it and closes it again within one call,
 * so the caller never holds the production.
 */
#include "kestrin/schema/file_creator_registration_file.h"

#include "kestrin/online/file_creator_registration.h"
#include "kestrin/schema/new_production_file.h"

#include <QLoggingCategory>

namespace kestrin {

namespace {

Q_LOGGING_CATEGORY(lcRegistrationFile, "kestrin.online.registration")

}  // namespace

bool recordFileCreatorRegistrationInFile(const QString& path, bool registered) {
    QString error;
    std::unique_ptr<Production> production = openProductionFile(path, true, nullptr, &error);
    if (!production) {
        qCWarning(lcRegistrationFile).noquote() << error;
        return false;
    }
    const bool stored = recordFileCreatorRegistration(*production, registered);
    // Closed whether or not the flag was stored; the result is kept beforehand to outlast it.
    production->closeDatabase();
    return stored;
}

}  // namespace kestrin
