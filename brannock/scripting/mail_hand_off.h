// The hand-off of an e-mail message to the user's mail program: the call-sheet distribution
// prepares a message to the recipients of a call sheet, with the call sheet attached, and the
// user reviews and sends it there.

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace brannock {

// The body of a call-sheet message.
inline constexpr char kCallSheetMailBody[] = "Current Call Sheet";
// The subject of a call-sheet message: "<title> - <version>".
QString callSheetMailSubject(const QString& title, const QString& version);

// The outcome of one hand-off: the message file written (kept even when it could not be
// opened), and the message to show the user when something failed.
struct MailHandOffResult {
    QString emlPath;
    QString error;
    bool succeeded() const { return error.isEmpty(); }
};

class MailHandOff {
public:
    virtual ~MailHandOff() = default;
    // Prepares a message from the sender (a list holding one address and a list holding its
    // name), the recipients' addresses and their names in the same order, the subject, the body
    // and the files to attach: the seven values the distribution passes, in its order.
    virtual MailHandOffResult sendEmailMessage(const QStringList& senderAddresses,
                                               const QStringList& senderNames,
                                               const QStringList& recipientAddresses,
                                               const QStringList& recipientNames,
                                               const QString& subject, const QString& body,
                                               const QStringList& attachmentPaths) = 0;
};

// Writes the message as an .eml file into the temporary folder and opens it with the desktop's
// handler for such files (the user's mail program). Main thread only.
class EmlMailHandOff : public MailHandOff {
public:
    // Opens a file URL; answers whether something opened it.
    using Opener = std::function<bool(const QUrl& url)>;

    // Without an opener, QDesktopServices opens the file.
    explicit EmlMailHandOff(Opener opener = {});

    // Nothing is written when an address holds a line break (or is otherwise unusable in a
    // header) or an attachment can't be read. Recipients without an address are left out, and
    // a missing sender address leaves the sender to the mail program.
    MailHandOffResult sendEmailMessage(const QStringList& senderAddresses,
                                       const QStringList& senderNames,
                                       const QStringList& recipientAddresses,
                                       const QStringList& recipientNames, const QString& subject,
                                       const QString& body,
                                       const QStringList& attachmentPaths) override;

private:
    Opener m_opener;
};

}  // namespace brannock
