// A production file for the script import's tests: a real new production (single or series) with
// its episode, the file owner as current user, script revisions added as the revisions window adds
// them, and the parsed scripts and copies of the screenplay fixtures the tests import.

#pragma once

#include "brannock/import/import_parsed_script.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/script_revision.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvo::test {

class ImportTestFile {
public:
    explicit ImportTestFile(qint64 productionType = 1);
    ~ImportTestFile();

    ProductionFile file;
    kestrin::Production& production() { return file.production(); }
    const QString& episodeUUID() const { return m_episodeUUID; }

    // A new revision of the episode, not imported, after the others; answers its key.
    QString addRevision(const QString& title = QStringLiteral("WHITE"));
    // What the revisions window hands an import of the last revision.
    brannock::ScriptImportRequest importRequest();
    // Runs an import of the parsed script into the last revision on this thread, as the queue
    // would; its result.
    brannock::ScriptImportResult runImport(std::shared_ptr<const brannock::PDFParsedScript> script);
    // The episode's revisions in import order, as the revisions window holds them.
    kestrin::RecordList<kestrin::ScriptRevision>& revisions() { return m_revisions; }
    void reloadRevisions();

    qint64 integer(const char* sql, const QStringList& values = {}) {
        return file.queryInteger(sql, values);
    }
    QString text(const char* sql, const QStringList& values = {}) {
        return file.queryText(sql, values);
    }
    QStringList column(const char* sql, const QStringList& values = {});
    // Every row of every production table, to compare two states of the file.
    QString snapshot();
    // Counts the scenes through the document's connection; false when SQLite refused (a lock,
    // say).
    bool documentReads(qint64* scenes);

    // A file in the test's own folder.
    QString writeFile(const QString& name, const QByteArray& data);
    TempFolder& folder() { return m_folder; }

private:
    QString m_episodeUUID;
    kestrin::RecordList<kestrin::ScriptRevision> m_revisions;
    TempFolder m_folder;
};

// The bytes of a screenplay fixture of the parser tests.
QByteArray scriptFixture(const QString& name);
QString scriptFixturePath(const QString& name);
// A Final Draft file with its first page locked, as Final Draft writes one whose pages are locked:
// the driver imports no Final Draft script without locked pages.
QByteArray withFirstPageLocked(QByteArray finalDraft);
// The radio-studio Final Draft file with its one page locked, so its scene numbers count.
QByteArray radioStudioWithLockedPage();
// The feature of unnumbered scenes (fdx_vikings-scrambled_v4_dual-dialogue.fdx) with its first
// page locked, written into the file's folder; its path.
QString lockedFeature(ImportTestFile& file);

// A scene of a parsed script made in a test.
struct ParsedSceneSpec {
    QString number;
    qint64 included = 1;
    QString heading;  // "" for the usual one
};
// A parsed script of scenes with a heading and one action paragraph each ("OMITTED" headings for
// scenes not included).
std::shared_ptr<brannock::PDFParsedScript> headingAndActionScript(
    const std::vector<ParsedSceneSpec>& specs);

// A fixture read by the real parsers, as the driver hands it to the import.
std::shared_ptr<brannock::PDFParsedScript> parsedFinalDraft(const QByteArray& data);
std::shared_ptr<brannock::PDFParsedScript> parsedPDF(const QString& path);
std::shared_ptr<brannock::PDFParsedScript> parsedText(const QByteArray& data);

}  // namespace tarvo::test
