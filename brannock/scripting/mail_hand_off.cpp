// The .eml hand-off. The file is created exclusively under a fresh name in the temporary folder,
// so nothing already there (a planted link included) is written through.

#include "brannock/scripting/mail_hand_off.h"

#include "brannock/scripting/mail_message.h"
#include "kestrin/platform/standard_folders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryFile>

namespace brannock {

namespace {

// QTemporaryFile swaps the run of six X's for characters that make the name unique and keeps the
// .eml ending, by which the desktop can pick a handler.
constexpr char kFileNameTemplate[] = "Mail-XXXXXX.eml";

QString handOffText(const char* text) {
    return QCoreApplication::translate("brannock::MailHandOff", text);
}

// The path stays empty, so an error with an empty path means that no message file was left behind.
MailHandOffResult failure(const QString& error) {
    return MailHandOffResult{QString(), error};
}

}  // namespace

// Both values go in with one arg() call, so a title "Day %2" with version "B" gives "Day %2 - B";
// chained calls would fill the title's own marker.
QString callSheetMailSubject(const QString& title, const QString& version) {
    return QStringLiteral("%1 - %2").arg(title, version);
}

EmlMailHandOff::EmlMailHandOff(Opener opener) : m_opener(std::move(opener)) {
    if (!m_opener) {
        m_opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    }
}

// Addresses are checked and attachments read into memory before the temporary file is created, so
// a failure in either leaves nothing on disk.
MailHandOffResult EmlMailHandOff::sendEmailMessage(const QStringList& senderAddresses,
                                                   const QStringList& senderNames,
                                                   const QStringList& recipientAddresses,
                                                   const QStringList& recipientNames,
                                                   const QString& subject, const QString& body,
                                                   const QStringList& attachmentPaths) {
    MailMessage message;
    message.subject = subject;
    message.body = body;

    // value(0) gives an empty string for an empty list, which leaves `from` unset and the message
    // without a From header.
    const QString sender = senderAddresses.value(0).trimmed();
    if (!sender.isEmpty()) {
        if (const QString problem = MailMessage::addressProblem(sender); !problem.isEmpty()) {
            return failure(problem);
        }
        message.from = MailAddress{senderNames.value(0), sender};
    }
    for (qsizetype i = 0; i < recipientAddresses.size(); ++i) {
        const QString address = recipientAddresses[i].trimmed();
        if (address.isEmpty()) {
            continue;
        }
        // One unusable address stops the whole message. toRfc5322() writes addresses as they are,
        // so a line break inside one would start a new header.
        if (const QString problem = MailMessage::addressProblem(address); !problem.isEmpty()) {
            return failure(problem);
        }
        // The name is looked up by the address's own index, so skipped blanks don't shift the
        // pairing: addresses "a", "", "c" with names A, B, C give A and C. A missing name becomes
        // empty.
        message.to.append(MailAddress{recipientNames.value(i), address});
    }

    const QMimeDatabase types;
    for (const QString& path : attachmentPaths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return failure(handOffText("The file \"%1\" could not be read: %2")
                               .arg(QFileInfo(path).fileName(), file.errorString()));
        }
        message.attachments.append(MailAttachment{
            QFileInfo(path).fileName(), types.mimeTypeForFile(path).name(), file.readAll()});
    }

    QTemporaryFile output(QDir(kestrin::temporaryFolder()).filePath(kFileNameTemplate));
    // The mail program may read the file after this function returns, when `output` is already
    // destroyed, so the failure path below has to remove it itself.
    output.setAutoRemove(false);
    const QByteArray text = message.toRfc5322();
    // flush() brings out errors of buffered writes, such as a full disk, while they can still be
    // reported.
    if (!output.open() || output.write(text) != text.size() || !output.flush()) {
        // Taken before remove(), which can reset the error text.
        const QString reason = output.errorString();
        output.remove();
        return failure(handOffText("The message could not be written to the temporary folder: %1")
                           .arg(reason));
    }
    output.close();

    MailHandOffResult result{output.fileName(), QString()};
    // Only a failure here returns both a path and an error.
    if (!m_opener(QUrl::fromLocalFile(result.emlPath))) {
        result.error = handOffText("No mail program could open the message \"%1\".")
                           .arg(QDir::toNativeSeparators(result.emlPath));
    }
    return result;
}

}  // namespace brannock
