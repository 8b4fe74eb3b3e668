// The pre-import backup copy. A failed copy leaves no partial file and an earlier copy of the same
// name in place.

#include "app/import/production_backup.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace tarvo {

namespace {

constexpr qsizetype kLongestTitlePart = 100;

}  // namespace

QString ProductionBackup::safeFileNamePart(const QString& title) {
    QString part = kestrin::stringByStrippingIllegalFileNameCharacters(title);
    part.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    part = part.left(kLongestTitlePart).trimmed();
    return part;
}

QString ProductionBackup::backupPathFor(const QString& productionPath,
                                        const QString& revisionTitle) {
    const QFileInfo file(productionPath);
    return QStringLiteral("%1/%2 BEFORE %3.%4")
        .arg(file.absolutePath(), file.completeBaseName(), safeFileNamePart(revisionTitle),
             file.suffix());
}

QString ProductionBackup::databasePath(sqlite3* database) {
    const char* name = database ? sqlite3_db_filename(database, "main") : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

bool ProductionBackup::writeBackup(sqlite3* source, const QString& target, QString* error) {
    const auto fail = [error](const QString& message) {
        if (error) {
            *error = message;
        }
        return false;
    };
    const QString partial = QStringLiteral("%1.%2.part").arg(target, kestrin::stringWithUUID());
    {
        kestrin::Connection copy;
        QString openError;
        if (!copy.open(partial, kestrin::Connection::Mode::ReadWriteCreate, &openError)) {
            QFile::remove(partial);
            return fail(openError);
        }
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source, "main");
        if (!backup) {
            const QString message = kestrin::sqliteMessage(copy.handle());
            copy.close();
            QFile::remove(partial);
            return fail(message);
        }
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE) {
            const QString message = QString::fromUtf8(sqlite3_errstr(stepped));
            copy.close();
            QFile::remove(partial);
            return fail(message);
        }
        if (copy.close() != SQLITE_OK) {
            QFile::remove(partial);
            return fail(QStringLiteral("The copy could not be closed."));
        }
    }
    // rename() replaces the target in one step, so an earlier copy stays until this one is whole.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return fail(QStringLiteral("The copy could not be renamed to %1.").arg(target));
    }
    return true;
}

}  // namespace tarvo
