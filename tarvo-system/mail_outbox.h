// What the service sends by mail or text message: written to its outbox, a folder beside its file
// that only its owner may read, one file per message; or, with a mail command configured
// (ServiceSettings::mailCommand), handed to that sendmail-compatible program: run without a
// shell, the message on its standard input, sent once it ends with 0.

#pragma once

#include <QDateTime>
#include <QString>

namespace tarvo::system {

class MailOutbox {
public:
    // `folder` takes the messages; `now` names their files. With `mailCommand` (a program and
    // its arguments) the messages go to it instead.
    MailOutbox(QString folder, QDateTime now, QString mailCommand = {});

    // The outbox of the service whose file is `databasePath`: "outbox" beside it.
    static QString folderFor(const QString& databasePath);

    // Writes "To: <to>\nSubject: <subject>\n\n<body>" (line breaks in `to` and `subject` become
    // spaces); false (logged) when it could not be written or sent whole, or `to` is empty.
    bool send(const QString& to, const QString& subject, const QString& body) const;

private:
    bool sendThroughCommand(const QByteArray& message) const;

    QString m_folder;
    QDateTime m_now;
    QString m_mailCommand;
};

}  // namespace tarvo::system
