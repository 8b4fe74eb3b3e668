// The screenplay fixtures of the parser tests (tests/data/brannock/scripts) and a delegate that
// records what the XML operations report.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "brannock/parsers/mmxml_parsed_script_delegate.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/xml_parsed_script_delegate.h"

namespace brannock::test {

QString scriptFixturePath(const QString& name);
QByteArray scriptFixtureData(const QString& name);

// A copy of a PDF encrypted with a user password.
bool writeEncryptedCopy(const QString& source, const QString& target, const char* userPassword);
// A one-page letter-size PDF whose content stream is `content`, Flate-compressed when asked,
// with one font "F1" (Courier, WinAnsi).
bool writeOnePagePDF(const QString& target, const std::string& content, bool compress);
// A PDF whose page tree holds no page.
bool writePDFWithoutPages(const QString& target);
// A PDF of `pages` letter-size pages whose content is an array of `streams` Flate streams, each
// holding `content` (the font as writeOnePagePDF's).
bool writeManyStreamPDF(const QString& target, const std::string& content, int pages, int streams);
// A one-page letter-size PDF written byte by byte, as a hostile file can be: its page's font
// resource dictionary is `fonts` (the text between "/Font" and the next key), its content
// stream `content` (uncompressed), and `objects` the bodies of the further objects, numbered
// from 5 (objects 1 to 4 are the catalog, the page tree, the page and its content).
bool writeRawOnePagePDF(const QString& target, const std::string& fonts, const std::string& content,
                        const std::vector<std::string>& objects);
// The body of a stream object holding `data` uncompressed.
std::string pdfStream(const std::string& data);
// A copy of a PDF printed by writeScreenplayPDF (one glyph a string) whose fonts' text maps have
// no text for the characters of `marked` and `bare`: each string showing one of `marked` is
// wrapped in marked content whose /ActualText gives its text, as PDF writers do for glyphs they
// cannot map; those of `bare` are left without any.
bool writeUnmappedCopy(const QString& source, const QString& target, const QString& marked,
                       const QString& bare);

// The texts of the parts of one type, in order.
QStringList textsOfType(const PDFParsedScript& script, qint64 type);

class RecordingXMLDelegate : public XMLParsedScriptDelegate, public MMXMLParsedScriptDelegate {
public:
    void xmlParsedScriptIsReadingTheFile(XMLParsedScript&) override { ++readingReports; }
    void xmlParsedScriptWillParseScene(XMLParsedScript&, const QString& number) override {
        sceneReports.append(number);
    }
    void xmlParsedScriptDidFinish(XMLParsedScript&, qint64 code) override { codes.push_back(code); }
    void mmxmlParsedScriptIsReadingTheFile(MMXMLParsedScript&) override { ++readingReports; }
    void mmxmlParsedScriptWillParseScene(MMXMLParsedScript&, const QString& number) override {
        sceneReports.append(number);
    }
    void mmxmlParsedScriptDidFinish(MMXMLParsedScript&, qint64 code) override {
        codes.push_back(code);
    }

    int readingReports = 0;
    QStringList sceneReports;
    std::vector<qint64> codes;
};

}  // namespace brannock::test
