#include "tarvo-system/mail_outbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

MailOutbox::MailOutbox(QString folder, QDateTime now)
    : m_folder(std::move(folder)), m_now(std::move(now)) {}

QString MailOutbox::folderFor(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("outbox"));
}

// Each file is its owner's only from the first byte.
bool MailOutbox::send(const QString& to, const QString& subject, const QString& body) const {
    if (to.isEmpty() || !makeOwnerOnlyFolders(m_folder)) {
        qCWarning(lcTarvoSystem) << "Error: the outbox cannot take a message";
        return false;
    }
    const QString path = QDir(m_folder).filePath(
        m_now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-")) +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".eml"));
    QFile file(path);
    if (!makeOwnerOnlyFile(path) || !file.open(QIODevice::WriteOnly)) {
        qCWarning(lcTarvoSystem) << "Error: the outbox cannot take a message";
        return false;
    }
    const QString message = QStringLiteral("To: %1\nSubject: %2\n\n%3").arg(to, subject, body);
    const QByteArray bytes = message.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        qCWarning(lcTarvoSystem) << "Error: the outbox cannot take a message";
        QFile::remove(path);
    }
    return written;
}

}  // namespace tarvo::system
