#include "kestrin/core/database_file_moves.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kestrin {

QString rollbackJournalPath(const QString& databasePath) {
    return databasePath + QStringLiteral("-journal");
}

bool replaceDatabaseFile(const QString& built, const QString& target, QString* error) {
    const auto fail = [&](const QString& message) {
        if (error) {
            *error = message;
        }
        return false;
    };
    // A closed connection leaves no hot journal; anything still at the name is stale.
    QFile::remove(rollbackJournalPath(built));
    // rename() replaces the target in one step, so an earlier file stays whole (with its journal,
    // removed only once the file it belongs to is gone) until the new one is in place.
    if (std::rename(QFile::encodeName(built).constData(), QFile::encodeName(target).constData()) !=
        0) {
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    const QString journal = rollbackJournalPath(target);
    if (QFileInfo::exists(journal) && !QFile::remove(journal)) {
        return fail(QStringLiteral("The journal \"%1\" of the replaced file can't be removed.")
                        .arg(journal));
    }
    return true;
}

bool removeDatabaseFile(const QString& path) {
    // The file first: a journal without its file is never played back.
    const bool removedFile = !QFileInfo::exists(path) || QFile::remove(path);
    const QString journal = rollbackJournalPath(path);
    return removedFile && (!QFileInfo::exists(journal) || QFile::remove(journal));
}

}  // namespace kestrin
