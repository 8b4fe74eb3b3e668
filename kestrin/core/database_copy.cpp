/*
 * Builds the copy in a part file through a connection of its own, closes it, and only then moves
 * it over the target; each failure on the way goes through one lambda that deletes the part file.
 */
#include "kestrin/core/database_copy.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"

#include <QFile>

namespace kestrin {

bool writeDatabaseCopy(sqlite3* source, const QString& target, QString* error) {
    const QString partial = QStringLiteral("%1.%2.part").arg(target, stringWithUUID());
    const auto fail = [&](const QString& message) {
        QFile::remove(partial);
        if (error) {
            *error = message;
        }
        return false;
    };
    if (!source) {
        return fail(sqliteMessage(source));
    }
    {
        Connection copy;
        QString openError;
        if (!copy.open(partial, Connection::Mode::ReadWriteCreate, &openError)) {
            return fail(openError);
        }
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source, "main");
        if (!backup) {
            // Read before the close, which ends the handle that holds the message.
            const QString message = sqliteMessage(copy.handle());
            copy.close();
            return fail(message);
        }
        // -1 copies all remaining pages in one call; any result but SQLITE_DONE, a busy lock
        // included, ends the copy without another try.
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE) {
            copy.close();
            return fail(sqliteResultMessage(stepped));
        }
        // Closed here rather than left to the destructor, which would drop the result of a refused
        // close.
        if (copy.close() != SQLITE_OK) {
            return fail(QStringLiteral("The copy could not be closed."));
        }
    }
    QString moveError;
    if (!replaceDatabaseFile(partial, target, &moveError)) {
        return fail(
            QStringLiteral("The copy could not be renamed to %1: %2").arg(target, moveError));
    }
    return true;
}

}  // namespace kestrin
