// Tests of the mail hand-off: the .eml file it writes (headers, body, attachment), names and
// subjects that try to break out of their header, refused addresses, and the opener.

#include "brannock/scripting/mail_hand_off.h"

#include "brannock/scripting/mail_message.h"
#include "kestrin/platform/standard_folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace brannock {
namespace {

// A message split into its header fields (unfolded) and its MIME parts.
struct ParsedMessage {
    // A list, not a map, so that order and repeated fields survive and an extra field slipped into
    // the message shows up in headerNames().
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Returns the first match. A missing field and an empty one both give an empty array, so a
    // test that must tell them apart has to use headerNames().
    QByteArray header(const QByteArray& name) const {
        for (const auto& [field, value] : headers) {
            if (field.compare(name, Qt::CaseInsensitive) == 0) {
                return value;
            }
        }
        return {};
    }
    QByteArrayList headerNames() const {
        QByteArrayList names;
        for (const auto& header : headers) {
            names.append(header.first);
        }
        return names;
    }
};

// Expects a blank line after the headers and a field, not a continuation, on the first line. The
// body is left as one block with its MIME boundaries in it.
ParsedMessage parse(const QByteArray& text) {
    ParsedMessage message;
    const qsizetype end = text.indexOf("\r\n\r\n");
    message.body = text.mid(end + 4);
    // Splitting at '\n' alone makes a bare line feed start a new line as well, so a field smuggled
    // in without '\r' is still seen as a field.
    for (const QByteArray& line : text.left(end).split('\n')) {
        const QByteArray clean = line.endsWith('\r') ? line.chopped(1) : line;
        if (clean.startsWith(' ') || clean.startsWith('\t')) {
            message.headers.last().second += clean;  // unfolding keeps the space
        } else {
            const qsizetype colon = clean.indexOf(':');
            message.headers.append({clean.left(colon), clean.mid(colon + 1).trimmed()});
        }
    }
    return message;
}

// Builds a single encoded word, so it suits short text only. A word may have 75 characters and 12
// go to the frame, which leaves 60 of base64, or 45 bytes of UTF-8.
QByteArray encodedWordOf(const QString& text) {
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

class MailHandOffTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sends the message files to a folder of this test's own. The PDF goes to m_source
        // instead, so filesWritten() counts nothing but what the hand-off wrote.
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary, m_temp.path());
        m_pdfPath = m_source.filePath(QStringLiteral("Call Sheet Day 3.pdf"));
        QPdfWriter writer(m_pdfPath);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // The painter is destroyed before the writer at the end of SetUp, which finishes the PDF,
        // so the tests find a complete file.
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Call sheet"));
    }
    // Runs even after a failed ASSERT in the test, so the override does not carry over into later
    // tests.
    void TearDown() override {
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary, QString());
    }

    // The opener records the URL instead of starting a mail program. It reads m_openerAnswers when
    // it is called, so a test can set the answer at any time before sending.
    EmlMailHandOff handOff() {
        return EmlMailHandOff([this](const QUrl& url) {
            m_opened.append(url);
            return m_openerAnswers;
        });
    }
    QByteArray written(const MailHandOffResult& result) {
        QFile file(result.emlPath);
        // EXPECT, because ASSERT needs a function returning void; if the file cannot be opened,
        // the failure is recorded and the caller goes on with empty text.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << result.emlPath.toStdString();
        return file.readAll();
    }
    QStringList filesWritten() const {
        // Hidden and system files are listed too, so a leftover under a dot name would not escape
        // the count.
        return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    tarvo::test::TempFolder m_temp;
    tarvo::test::TempFolder m_source;
    QString m_pdfPath;
    QList<QUrl> m_opened;
    bool m_openerAnswers = true;
};

TEST_F(MailHandOffTest, WritesTheCallSheetMessageAndOpensIt) {
    // Names are matched to addresses by position, first for the sender and then for the
    // recipients.
    const MailHandOffResult result = handOff().sendEmailMessage(
        {QStringLiteral("ad@example.com")}, {QStringLiteral("Anna Director")},
        {QStringLiteral("b@example.com"), QStringLiteral("c@example.com")},
        {QStringLiteral("Ben Grip"), QStringLiteral("Cleo Gaffer")},
        callSheetMailSubject(QStringLiteral("Northern Lights"), QStringLiteral("Blue 2")),
        QString::fromLatin1(kCallSheetMailBody), {m_pdfPath});
    ASSERT_TRUE(result.succeeded()) << result.error.toStdString();
    EXPECT_TRUE(result.emlPath.startsWith(m_temp.path()));
    EXPECT_TRUE(result.emlPath.endsWith(QStringLiteral(".eml")));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(result.emlPath));

    const QByteArray text = written(result);
    const ParsedMessage message = parse(text);
    EXPECT_EQ(message.header("From"), "\"Anna Director\" <ad@example.com>");
    EXPECT_EQ(message.header("To"),
              "\"Ben Grip\" <b@example.com>, \"Cleo Gaffer\" <c@example.com>");
    EXPECT_EQ(message.header("Subject"), "Northern Lights - Blue 2");
    EXPECT_FALSE(message.header("Date").isEmpty());
    EXPECT_EQ(message.header("MIME-Version"), "1.0");
    EXPECT_TRUE(message.header("Content-Type").startsWith("multipart/mixed; boundary="));
    EXPECT_TRUE(message.body.contains("\r\n\r\nCurrent Call Sheet\r\n"));

    // The attachment: the PDF's bytes, base64 in lines of 76, under its own file name.
    QFile pdf(m_pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdf.readAll();
    const qsizetype partStart = text.indexOf("Content-Type: application/pdf");
    ASSERT_GT(partStart, 0);
    const QByteArray part = text.mid(partStart);
    EXPECT_TRUE(part.contains("filename=\"Call Sheet Day 3.pdf\""));
    const qsizetype dataStart = part.indexOf("\r\n\r\n") + 4;
    // '-' is not in the base64 alphabet, so the first "--" after the data begins the boundary that
    // ends the part.
    const QByteArray encoded = part.mid(dataStart, part.indexOf("--", dataStart) - dataStart);
    for (const QByteArray& line : encoded.split('\n')) {
        // The split leaves '\r' on each line: 76 characters of base64 plus one.
        EXPECT_LE(line.size(), 77);
    }
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(encoded).replace("\r\n", "")), pdfBytes);
    EXPECT_TRUE(text.endsWith("--\r\n"));
}

TEST_F(MailHandOffTest, NamesAndSubjectsStayInsideTheirHeader) {
    const QString breakingName = QStringLiteral("Eve\r\nBcc: spy@example.com");
    const QString accented = QStringLiteral("Jürgen Müller");
    const MailHandOffResult result = handOff().sendEmailMessage(
        {QStringLiteral("ad@example.com")}, {QStringLiteral("Anna\nReply-To: x@example.com")},
        {QStringLiteral("e@example.com"), QStringLiteral("j@example.com")},
        {breakingName, accented}, QStringLiteral("Day 3\r\nX-Injected: yes - Grün"),
        QStringLiteral("Current Call Sheet"), {});
    ASSERT_TRUE(result.succeeded()) << result.error.toStdString();

    const ParsedMessage message = parse(written(result));
    const QByteArrayList names = message.headerNames();
    EXPECT_FALSE(names.contains("Bcc"));
    EXPECT_FALSE(names.contains("Reply-To"));
    EXPECT_FALSE(names.contains("X-Injected"));
    // Each line break character becomes one space: "\n" leaves one here, "\r\n" leaves two in
    // Eve's name. The injected text stays visible but is no longer a field. Plain ASCII names are
    // quoted, while the accented one becomes an encoded word without quotes.
    EXPECT_EQ(message.header("From"), "\"Anna Reply-To: x@example.com\" <ad@example.com>");
    EXPECT_EQ(message.header("To"), "\"Eve  Bcc: spy@example.com\" <e@example.com>, " +
                                        encodedWordOf(accented) + " <j@example.com>");
    // A single non-ASCII letter, the ü, puts the whole subject into the encoded word, its ASCII
    // part included.
    EXPECT_EQ(message.header("Subject"),
              encodedWordOf(QStringLiteral("Day 3  X-Injected: yes - Grün")));
}

TEST_F(MailHandOffTest, LongTextIsFoldedIntoEncodedWords) {
    // 60 letters of two bytes, a space and 90 of one byte make 211 bytes; at 45 bytes a word that
    // takes at least five words.
    const QString subject = QString(60, QChar(0x00E9)) + QStringLiteral(" ") + QString(90, u'x');
    const QByteArray header = MailMessage::headerText(subject);
    QByteArray decoded;
    // The subject's own space is hidden in the base64, so spaces occur only between words. A line
    // break left on a word would fail the endsWith check.
    for (const QByteArray& word : header.split(' ')) {
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.data();
        EXPECT_LE(word.size(), 75);
        // Drops the 10 characters of "=?UTF-8?B?" in front and the 2 of "?=" behind.
        decoded += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    EXPECT_EQ(QString::fromUtf8(decoded), subject);
    EXPECT_EQ(MailMessage::headerText(QStringLiteral("Plain subject")), "Plain subject");
}

TEST_F(MailHandOffTest, AnAddressWithALineBreakIsRefusedAndNothingIsWritten) {
    // U+2028 is neither CR nor LF but still separates lines in Unicode, and it is refused like
    // them.
    const QStringList refused[] = {
        {QStringLiteral("b@example.com\r\nBcc: spy@example.com")},
        {QStringLiteral("b@example.com\n")},  // a trailing line break is trimmed, so it passes
        {QStringLiteral("b@exam\u2028ple.com")},
    };
    // Goes with the list above by index, and hides the fixture's written() inside this test.
    const bool written[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        m_opened.clear();
        const MailHandOffResult result =
            handOff().sendEmailMessage({}, {}, refused[i], {QStringLiteral("Ben")},
                                       QStringLiteral("S"), QStringLiteral("B"), {});
        EXPECT_EQ(result.succeeded(), written[i]) << i;
        EXPECT_EQ(m_opened.size(), written[i] ? 1 : 0) << i;
    }
    // One file after three attempts: the two refusals came before anything was written.
    EXPECT_EQ(filesWritten().size(), 1);

    // The recipient is valid here, so the refusal comes from the sender's address; a lone '\r' is
    // enough.
    const MailHandOffResult sender = handOff().sendEmailMessage(
        {QStringLiteral("a@example.com\rTo: x@example.com")}, {}, {QStringLiteral("b@example.com")},
        {}, QStringLiteral("S"), QStringLiteral("B"), {});
    EXPECT_FALSE(sender.succeeded());
    EXPECT_TRUE(sender.emlPath.isEmpty());
}

TEST_F(MailHandOffTest, AnUnreadableAttachmentIsRefused) {
    const MailHandOffResult result = handOff().sendEmailMessage(
        {}, {}, {QStringLiteral("b@example.com")}, {}, QStringLiteral("S"), QStringLiteral("B"),
        {m_source.filePath(QStringLiteral("missing.pdf"))});
    EXPECT_FALSE(result.succeeded());
    EXPECT_TRUE(result.error.contains(QStringLiteral("missing.pdf")));
    EXPECT_TRUE(m_opened.isEmpty());
    // The attachment has to be read before the message file is created, or a file would be left
    // here.
    EXPECT_TRUE(filesWritten().isEmpty());
}

TEST_F(MailHandOffTest, AMessageNothingOpensIsKeptAndReported) {
    m_openerAnswers = false;
    // The empty address is dropped together with its name, and Cleo still goes with the second
    // address instead of moving up to "Nobody".
    const MailHandOffResult result =
        handOff().sendEmailMessage({}, {}, {QStringLiteral(""), QStringLiteral("c@example.com")},
                                   {QStringLiteral("Nobody"), QStringLiteral("Cleo")},
                                   QStringLiteral("S"), QStringLiteral("B"), {});
    EXPECT_FALSE(result.succeeded());
    // Failure alone does not mean that no file exists: a path is set here, while a refused address
    // leaves it empty.
    ASSERT_FALSE(result.emlPath.isEmpty());
    const ParsedMessage message = parse(written(result));
    EXPECT_EQ(message.header("From"), QByteArray());  // the mail program fills in the sender
    EXPECT_EQ(message.header("To"), "\"Cleo\" <c@example.com>");
}

TEST(MailMessageTest, AttachmentNamesAreMadeSafe) {
    // Only the part after the last separator of either kind is kept, then quotes and leading dots
    // go, each line break character becomes a space and ':' becomes '-'. "///" leaves nothing, so
    // a fixed name steps in. Non-ASCII letters are kept at this stage.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Call Sheet.pdf"), QStringLiteral("Call Sheet.pdf")},
        {QStringLiteral("..\\..\\evil\".pdf"), QStringLiteral("evil.pdf")},
        {QStringLiteral("a\r\nb:c.pdf"), QStringLiteral("a  b-c.pdf")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("///"), QStringLiteral("attachment")},
        {QStringLiteral("Päivä 3.pdf"), QStringLiteral("Päivä 3.pdf")},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(MailMessage::safeAttachmentName(given), expected) << given.toStdString();
    }

    MailMessage message;
    message.attachments.append(
        {QStringLiteral("Päivä 3.pdf"), QStringLiteral("application/pdf"), QByteArray("%PDF")});
    const QByteArray text = message.toRfc5322();
    // The name is written twice: an ASCII form with '_' for each ä, and a UTF-8 form where ä is
    // the bytes C3 A4 and the space is %20.
    EXPECT_TRUE(text.contains("filename=\"P_iv_ 3.pdf\""));
    EXPECT_TRUE(text.contains("filename*=UTF-8''P%C3%A4iv%C3%A4%203.pdf"));
}

}  // namespace
}  // namespace brannock
