// The driver over readers that refuse a file past their caps (a Final Draft or Screenwriter file
// with too many attributes on one element, a PDF page whose content streams inflate past the cap,
// a PDF whose pages together do, a script of more scenes or a text of more lines than a script
// holds) and over a reading cut short by closing the window.

#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/script_fixtures.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "driver_session.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

namespace tarvo::test {

namespace {

// One start tag with 200,000 attributes (2 MB) inside the reader's root element.
QByteArray attributeBomb(const QByteArray& root) {
    QByteArray tag = "<Paragraph";
    for (int i = 0; i < 200000; ++i) {
        tag += " a" + QByteArray::number(i) + "=\"\"";
    }
    return "<?xml version=\"1.0\"?><" + root + ">" + tag + "/></" + root + ">";
}

// A Final Draft script of `paragraphs` numbered scenes.
QByteArray longFinalDraftScript(int paragraphs) {
    QByteArray xml =
        "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\">"
        "<Content>";
    for (int i = 1; i <= paragraphs; ++i) {
        xml += "<Paragraph Type=\"Scene Heading\" Number=\"" + QByteArray::number(i) +
               "\"><Text>INT. ROOM - DAY</Text></Paragraph>";
    }
    return xml + "</Content></FinalDraft>";
}

using FileWriter = std::function<bool(const QString&)>;

FileWriter bytes(QByteArray data) {
    return [data](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
}

// A session's new revision and the file to import into it, written into its folder.
struct Prepared {
    QString path;  // empty when the file could not be written
    QString before;
};

Prepared prepare(DriverSession& session, const char* fileName, const FileWriter& write) {
    session.addRevision();
    Prepared prepared;
    prepared.before = session.file.snapshot();
    const QString path = session.file.folder().filePath(QString::fromUtf8(fileName));
    if (write(path)) {
        prepared.path = path;
    }
    return prepared;
}

const char kTooLargeXML[] =
    "The file holds more than a script can (over 500000 elements, or over 100 attributes on one "
    "element), so it was not read.";

}  // namespace

TEST(DriverReadingLimits, FilesPastTheReadersCapsEndWithAnAlertAndWriteNothing) {
    const struct {
        const char* label;
        const char* fileName;
        FileWriter write;
        const char* title;
        const char* message;
    } cases[] = {
        {"Final Draft attribute bomb", "bomb.fdx", bytes(attributeBomb("FinalDraft")),
         "Import Final Draft Script", kTooLargeXML},
        {"Screenwriter attribute bomb", "bomb.mmx", bytes(attributeBomb("MovieMagicScreenwriter")),
         "Import Screenwriter Script", kTooLargeXML},
        // 128 streams of 16 MB of spaces on one page: 2 GiB once inflated.
        {"PDF content bomb", "bomb.pdf",
         [](const QString& path) {
             return brannock::test::writeManyStreamPDF(
                 path, std::string(std::size_t(16) << 20, ' '), 1, 128);
         },
         "Import PDF",
         "Page 1 of the pdf is too large to read: its content passes 64 MB once uncompressed, so "
         "nothing was imported."},
        // 400 pages sharing one stream of 60 MB of spaces: 24 GB if each page inflated it.
        {"PDF of pages sharing one large stream", "shared.pdf",
         [](const QString& path) {
             return brannock::test::writeManyStreamPDF(
                 path, std::string(std::size_t(60) << 20, ' '), 400, 1);
         },
         "Import PDF",
         "The pages of the pdf up to page 5 pass 256 MB of content once uncompressed, the most "
         "Tarvo reads of one file, so nothing was imported."},
        {"Final Draft script of more scenes than a script holds", "many.fdx",
         bytes(longFinalDraftScript(20001).replace(
             "</Content>",
             "</Content><LockedPages><LockedPage PageNumber=\"1\" Position=\"0\" />"
             "</LockedPages>")),
         "Import Script",
         "The script holds more than 20000 scenes, the most a script may hold. The script was "
         "not imported, and the production is as it was."},
        // A million one-line scenes, each after a blank line.
        {"plain text of a million scenes", "million.txt",
         [](const QString& path) {
             QFile file(path);
             if (!file.open(QIODevice::WriteOnly)) {
                 return false;
             }
             for (int scene = 1; scene <= 1000000; ++scene) {
                 file.write("INT. THE PLACES " + QByteArray::number(scene) + " - NIGHT\n\n");
             }
             return true;
         },
         "Import Plain Text Script",
         "The script holds more than 500000 paragraphs (lines of a text file), the most a script "
         "may hold. The script was not imported, and the production is as it was."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        DriverSession session;
        const Prepared prepared = prepare(session, entry.fileName, entry.write);
        ASSERT_FALSE(prepared.path.isEmpty());
        ASSERT_TRUE(session.importFile(prepared.path));
        EXPECT_EQ(session.host.previews, 0);
        ASSERT_EQ(session.host.alerts.size(), 1);
        EXPECT_EQ(session.host.alerts[0].title, entry.title);
        EXPECT_EQ(session.host.alerts[0].message, entry.message);
        EXPECT_FALSE(session.host.progressRunning);
        EXPECT_EQ(session.file.snapshot(), prepared.before);
    }
}

TEST(DriverReadingLimits, ClosingWhileAReaderRunsCancelsItAndShowsNothing) {
    const struct {
        const char* label;
        const char* fileName;
        const char* job;
        FileWriter write;
    } cases[] = {
        {"Final Draft", "long.fdx", ScriptImportDriver::kParseFinalDraftXML,
         bytes(longFinalDraftScript(200000))},
        {"PDF", "long.pdf", ScriptImportDriver::kParsePDF,
         [](const QString& path) {
             return brannock::test::writeManyStreamPDF(
                 path, "BT /F1 12 Tf 108 700 Td (INT. KITCHEN - DAY) Tj ET", 2000, 1);
         }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        DriverSession session;
        const Prepared prepared = prepare(session, entry.fileName, entry.write);
        ASSERT_FALSE(prepared.path.isEmpty());
        session.host.fileToChoose = prepared.path;
        session.driver->importRevision();
        const QString job = QString::fromLatin1(entry.job);
        ASSERT_TRUE(waitFor([&] {
            return session.driver->pendingOperations().isInProgress(job) &&
                   session.host.statuses.contains(QStringLiteral("Reading File..."));
        }));
        const std::shared_ptr<kestrin::Operation> reader =
            session.driver->pendingOperations().operationsInProgress().value(job);
        // The window closing destroys its driver.
        session.driver.reset();
        session.host.driver = nullptr;
        EXPECT_TRUE(reader->isCancelled());
        if (const auto finalDraft = std::dynamic_pointer_cast<brannock::XMLParsedScript>(reader)) {
            EXPECT_LT(finalDraft->paragraphs().size(), 200000u);
            EXPECT_TRUE(finalDraft->scenes().empty());
        }
        if (const auto pdf = std::dynamic_pointer_cast<brannock::PDFParsedScript>(reader)) {
            EXPECT_TRUE(pdf->scenes().empty());
        }
        waitFor([] { return false; }, 50);
        EXPECT_TRUE(session.host.alerts.isEmpty());
        EXPECT_EQ(session.host.previews, 0);
        EXPECT_EQ(session.file.snapshot(), prepared.before);
    }
}

}  // namespace tarvo::test
