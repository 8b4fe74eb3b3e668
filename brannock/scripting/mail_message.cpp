// Rendering of a mail message. Header text from outside is cleaned of control characters before
// anything else, so a line break in a name or subject ends up as a space inside its own header;
// text that isn't plain ASCII goes out as UTF-8 encoded words, which carry no line breaks.

#include "brannock/scripting/mail_message.h"

#include "kestrin/core/string_utilities.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QUrl>
#include <QUuid>

namespace brannock {

namespace {

// Header lines are folded to this width where they have a space to fold at.
constexpr qsizetype kFoldWidth = 78;
// UTF-8 bytes per encoded word: 60 base64 characters, a 72-character word.
constexpr qsizetype kEncodedWordBytes = 45;
// A word longer than this can't be kept within a header line, so the text is encoded instead.
constexpr qsizetype kLongestHeaderWord = 70;
// The longest mail path (RFC 5321).
constexpr qsizetype kLongestAddress = 254;
constexpr qsizetype kBase64LineLength = 76;
constexpr qsizetype kLongestBodyLine = 998;

QString messageText(const char* text) {
    return QCoreApplication::translate("brannock::MailMessage", text);
}

bool isLineBreakOrControl(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

QString withoutControls(const QString& text) {
    QString clean = text;
    for (QChar& c : clean) {
        if (isLineBreakOrControl(c)) {
            c = u' ';
        }
    }
    return clean;
}

bool isPlainAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

bool hasLongWord(const QString& text) {
    const QStringList words = text.split(u' ');
    return std::any_of(words.cbegin(), words.cend(),
                       [](const QString& word) { return word.size() > kLongestHeaderWord; });
}

QByteArray encodedWord(const QByteArray& utf8) {
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// Encoded words never split a character; the spaces between them vanish when they are decoded.
QByteArray encodedWords(const QString& text) {
    QByteArrayList words;
    QByteArray chunk;
    for (const char32_t codePoint : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
        if (chunk.size() + bytes.size() > kEncodedWordBytes) {
            words.append(encodedWord(chunk));
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty()) {
        words.append(encodedWord(chunk));
    }
    return words.join(' ');
}

bool needsEncoding(const QString& cleanText) {
    return !isPlainAscii(cleanText) || hasLongWord(cleanText);
}

// A display name: a quoted string, or encoded words; empty for no name.
QByteArray phrase(const QString& name) {
    const QString clean = withoutControls(name).trimmed();
    if (clean.isEmpty()) {
        return {};
    }
    if (needsEncoding(clean)) {
        return encodedWords(clean);
    }
    QByteArray quoted = clean.toLatin1();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray mailbox(const MailAddress& mailAddress) {
    const QByteArray address = mailAddress.address.trimmed().toUtf8();
    const QByteArray name = phrase(mailAddress.name);
    return name.isEmpty() ? address : name + " <" + address + ">";
}

// "Name: value" and CRLF, folded at spaces; never before the first word, never at a run of spaces.
QByteArray header(const QByteArray& name, const QByteArray& value) {
    QByteArray out = name + ':';
    qsizetype lineLength = out.size();
    bool first = true;
    for (const QByteArray& word : value.split(' ')) {
        if (!first && !word.isEmpty() && lineLength + 1 + word.size() > kFoldWidth) {
            out += "\r\n";
            lineLength = 0;
        }
        out += ' ' + word;
        lineLength += 1 + word.size();
        first = false;
    }
    return out + "\r\n";
}

QByteArray base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength) {
        out += encoded.mid(at, kBase64LineLength) + "\r\n";
    }
    return out;
}

QByteArray bodyPart(const QString& body) {
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');
    const bool plain = std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.size() <= kLongestBodyLine &&
               std::all_of(line.cbegin(), line.cend(), [](QChar c) {
                   return c == u'\t' || (c.unicode() >= 0x20 && c.unicode() < 0x7f);
               });
    });
    const QByteArray crlfText = lines.join(QStringLiteral("\r\n")).toUtf8();
    QByteArray out = header("Content-Type", "text/plain; charset=UTF-8");
    if (plain) {
        return out + header("Content-Transfer-Encoding", "7bit") + "\r\n" + crlfText + "\r\n";
    }
    return out + header("Content-Transfer-Encoding", "base64") + "\r\n" + base64Lines(crlfText);
}

QByteArray asciiFileName(const QString& fileName) {
    QByteArray ascii;
    for (const char32_t codePoint : fileName.toUcs4()) {
        ascii += codePoint >= 0x20 && codePoint < 0x7f ? char(codePoint) : '_';
    }
    return ascii;
}

QByteArray attachmentPart(const MailAttachment& attachment) {
    const QString name = MailMessage::safeAttachmentName(attachment.fileName);
    const QByteArray ascii = asciiFileName(name);
    const QByteArray type =
        attachment.contentType.isEmpty() || !isPlainAscii(attachment.contentType)
            ? QByteArray("application/octet-stream")
            : attachment.contentType.toLatin1();
    QByteArray disposition = "attachment; filename=\"" + ascii + '"';
    if (!isPlainAscii(name)) {
        disposition += "; filename*=UTF-8''" + QUrl::toPercentEncoding(name);
    }
    return header("Content-Type", type + "; name=\"" + ascii + '"') +
           header("Content-Disposition", disposition) +
           header("Content-Transfer-Encoding", "base64") + "\r\n" + base64Lines(attachment.data);
}

}  // namespace

QString MailMessage::addressProblem(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) {
        return messageText("An e-mail address is empty.");
    }
    if (std::any_of(trimmed.cbegin(), trimmed.cend(), isLineBreakOrControl)) {
        return messageText("The e-mail address \"%1\" holds a line break or a control character.")
            .arg(withoutControls(trimmed));
    }
    if (trimmed.size() > kLongestAddress) {
        return messageText("The e-mail address \"%1…\" is too long.")
            .arg(trimmed.left(kLongestHeaderWord));
    }
    return {};
}

QString MailMessage::safeAttachmentName(const QString& fileName) {
    QString name = kestrin::stringByStrippingIllegalFileNameCharacters(withoutControls(fileName));
    name.remove(u'"');
    name = name.trimmed();
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("attachment") : name;
}

QByteArray MailMessage::headerText(const QString& text) {
    const QString clean = withoutControls(text);
    return needsEncoding(clean) ? encodedWords(clean) : clean.toLatin1();
}

QByteArray MailMessage::toRfc5322() const {
    QByteArray out;
    if (from) {
        out += header("From", mailbox(*from));
    }
    if (!to.isEmpty()) {
        QByteArrayList mailboxes;
        for (const MailAddress& recipient : to) {
            mailboxes.append(mailbox(recipient));
        }
        out += header("To", mailboxes.join(", "));
    }
    out += header("Subject", headerText(subject));
    const QDateTime moment = date.isValid() ? date : QDateTime::currentDateTime();
    out += header("Date", moment.toString(Qt::RFC2822Date).toLatin1());
    out += header("MIME-Version", "1.0");
    // Mail programs that know the mark open the message as a draft, ready to be sent.
    out += header("X-Unsent", "1");
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    out += header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"');
    out += "\r\n--" + boundary + "\r\n" + bodyPart(body);
    for (const MailAttachment& attachment : attachments) {
        out += "--" + boundary + "\r\n" + attachmentPart(attachment);
    }
    return out + "--" + boundary + "--\r\n";
}

}  // namespace brannock
