// An e-mail message as RFC 5322 text with MIME parts (a plain-text body and file attachments),
// the form handed to the user's mail program as an .eml file. Names, addresses and the subject
// come from production data, so nothing in them can start a header line of its own.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace brannock {

// One mailbox; the name may be empty.
struct MailAddress {
    QString name;
    QString address;
};

struct MailAttachment {
    QString fileName;
    QString contentType;
    QByteArray data;
};

// A plain value; build it, then render it with toRfc5322().
struct MailMessage {
    std::optional<MailAddress> from;
    QList<MailAddress> to;
    QString subject;
    QString body;
    QList<MailAttachment> attachments;
    // The Date header; the current moment when invalid.
    QDateTime date;

    // Why an address can't stand in a header: it is empty, holds a line break or another control
    // character, or is longer than a mail path may be. Empty when it can.
    static QString addressProblem(const QString& address);
    // A file name that a mail program can save without surprises: no control characters, path
    // separators, quotes or characters file systems refuse, no leading dots; "attachment" when
    // nothing is left.
    static QString safeAttachmentName(const QString& fileName);
    // Header text: line breaks and other control characters become spaces; text that is not
    // plain ASCII (or holds a word too long for a header line) becomes RFC 2047 encoded words.
    static QByteArray headerText(const QString& text);

    // The whole message, CRLF line ends, headers folded within 78 characters where they have
    // room to fold. Addresses are written as given: check them with addressProblem() first.
    QByteArray toRfc5322() const;
};

}  // namespace brannock
