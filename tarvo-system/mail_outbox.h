// What the service would send by mail or text message, written instead to its outbox: a folder
// beside its file that only its owner may read, one file per message.

#pragma once

#include <QDateTime>
#include <QString>

namespace tarvo::system {

class MailOutbox {
public:
    // `folder` takes the messages; `now` names their files.
    MailOutbox(QString folder, QDateTime now);

    // The outbox of the service whose file is `databasePath`: "outbox" beside it.
    static QString folderFor(const QString& databasePath);

    // Writes "To: <to>\nSubject: <subject>\n\n<body>"; false (logged) when it could not be
    // written whole, or `to` is empty.
    bool send(const QString& to, const QString& subject, const QString& body) const;

private:
    QString m_folder;
    QDateTime m_now;
};

}  // namespace tarvo::system
