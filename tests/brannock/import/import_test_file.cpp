// The script import's test file and fixtures.

#include "import_test_file.h"

#include "brannock/parsers/text_parsed_script.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "support/files/catalogue_files.h"
#include "support/files/script_rows.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tarvo::test {

// Sets up what the other methods rely on: an open file, a current user and an episode key. The
// type is written to the table by SQL and then set on the loaded production too, so that the two
// agree.
ImportTestFile::ImportTestFile(qint64 productionType) {
    EXPECT_TRUE(file.isOpen());
    file.execute("UPDATE tblProduction SET ProductionType = ?", {QString::number(productionType)});
    production().setProductionType(productionType);
    // importRequest() dereferences the current user without a check, so this has to succeed before
    // any import is requested.
    EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        production(), QString::fromLatin1(ProductionFile::kOwnerUserUUID)));
    m_episodeUUID = file.queryText(
        "SELECT EpisodeUUID FROM tblEpisode WHERE DeletedFlag = 0 ORDER BY SortOrder LIMIT 1");
    // A production that comes without an episode gets one here, so m_episodeUUID is never left
    // empty for the revisions that refer to it.
    if (m_episodeUUID.isEmpty()) {
        m_episodeUUID = QStringLiteral("episode-1");
        insertEpisode(file, m_episodeUUID, QStringLiteral("1"), 1);
    }
}

// The body runs before any member is destroyed, so the production is still there to release the
// revisions to.
ImportTestFile::~ImportTestFile() {
    kestrin::releaseRecords(production(), m_revisions, false);
}

QString ImportTestFile::addRevision(const QString& title) {
    auto revision = kestrin::newScriptRevision();
    revision->setProductionUUID(production().productionUUID());
    revision->setTitle(title);
    // Orders run 1, 2, 3: the first revision gets 1 and each later one the last's order plus one.
    // This counts on the list being sorted with the highest order at the back.
    revision->setImportOrder(m_revisions.empty() ? 1 : m_revisions.back()->importOrder() + 1);
    revision->setEpisodeUUID(m_episodeUUID);
    // The row is inserted before the record is handed to the production and the list.
    EXPECT_TRUE(revision->insertIntoDatabase(production(), true));
    kestrin::addInsertedRecord(production(), revision);
    m_revisions.push_back(revision);
    return revision->scriptRevisionUUID();
}

// Built afresh from the current list, so a revision added later needs a new request. The keys keep
// the list's order, newest last; with no revision added the list of keys is empty.
brannock::ScriptImportRequest ImportTestFile::importRequest() {
    brannock::ScriptImportRequest request;
    request.productionFilePath = file.path();
    request.episodeUUID = m_episodeUUID;
    for (const auto& revision : m_revisions) {
        request.scriptRevisionUUIDs.append(revision->scriptRevisionUUID());
    }
    request.tarvoSystemUserUUID = QString::fromLatin1(ProductionFile::kOwnerUserUUID);
    request.participantUUID = production().currentUser()->participantUUID();
    return request;
}

brannock::ScriptImportResult ImportTestFile::runImport(
    std::shared_ptr<const brannock::PDFParsedScript> script) {
    // The job gets the file's path, not the open production. main() runs to its end on this
    // thread, so the result is complete when it is read.
    brannock::ImportParsedScript job(std::move(script), importRequest());
    job.main();
    return job.result();
}

// The old records are released before the list is cleared, since clearing first would lose the
// pointers needed to release them. Sorting afterwards restores the order addRevision() depends on.
void ImportTestFile::reloadRevisions() {
    kestrin::releaseRecords(production(), m_revisions, false);
    m_revisions.clear();
    kestrin::retainScriptRevisionsForEpisodeUUID(production(), m_revisions, m_episodeUUID);
    kestrin::sortWithComparison(m_revisions, kestrin::sortByImportOrder);
}

QStringList ImportTestFile::column(const char* sql, const QStringList& values) {
    QVariantList bound;
    for (const QString& value : values) {
        bound.append(value);
    }
    return queryColumn(file.database(), QString::fromUtf8(sql), bound);
}

bool ImportTestFile::documentReads(qint64* scenes) {
    kestrin::Statement statement(file.database(), "SELECT COUNT(*) FROM tblScene");
    // COUNT(*) gives one row even for an empty table, so anything but a row means the read failed.
    // The caller's number is then left untouched, which lets a preset -1 show that nothing was
    // read.
    if (!statement.isPrepared() || statement.step() != SQLITE_ROW) {
        return false;
    }
    *scenes = statement.columnInteger(0);
    return true;
}

QString ImportTestFile::snapshot() {
    // The qualified name is needed: inside the class, plain snapshot would find this member, which
    // takes no arguments.
    return tarvo::test::snapshot(file.database(), kestrin::DatabaseKind::Production);
}

// An existing file of the same name is overwritten. The local QFile closes on return, so the data
// is written out before the caller uses the path.
QString ImportTestFile::writeFile(const QString& name, const QByteArray& data) {
    const QString path = m_folder.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    return path;
}

QString scriptFixturePath(const QString& name) {
    return QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/") + name;
}

QByteArray scriptFixture(const QString& name) {
    QFile file(scriptFixturePath(name));
    // A missing fixture is reported by name, but the function goes on and returns empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Works on its own copy, so the caller's bytes don't change. The element goes in just before the
// closing tag to keep the XML well formed; data without that tag comes back as it was.
QByteArray withFirstPageLocked(QByteArray finalDraft) {
    finalDraft.replace("</FinalDraft>",
                       "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/></LockedPages>"
                       "</FinalDraft>");
    return finalDraft;
}

QByteArray radioStudioWithLockedPage() {
    return withFirstPageLocked(scriptFixture(QStringLiteral("fdx_radio-studio_finaldraft-v5.fdx")));
}

QString lockedFeature(ImportTestFile& file) {
    const QString name = QStringLiteral("fdx_vikings-scrambled_v4_dual-dialogue.fdx");
    return file.writeFile(name, withFirstPageLocked(scriptFixture(name)));
}

// Specs numbered "1" (included) and "2" (not included) give two scenes and three parts: heading
// "INT. ROOM 1 - DAY", action "Scene 1 happens here." and heading "OMITTED". Scene ids count from
// 1 whatever the spec's number says, and double as the sort order.
std::shared_ptr<brannock::PDFParsedScript> headingAndActionScript(
    const std::vector<ParsedSceneSpec>& specs) {
    std::vector<brannock::ScriptImportScene> scenes;
    std::vector<brannock::ScriptImportScriptPart> parts;
    qint64 id = 0;
    for (const ParsedSceneSpec& spec : specs) {
        brannock::ScriptImportScene scene;
        scene.sceneID = ++id;
        scene.sceneNumber = spec.number;
        scene.sortOrder = id;
        scene.scriptPageNumber = QStringLiteral("1");
        scene.includedFlag = spec.included;
        scene.slug = spec.included == 1 ? QString() : QStringLiteral("OMITTED");
        scene.hasHeading = 1;
        scenes.push_back(scene);
        brannock::ScriptImportScriptPart heading;
        heading.sceneID = id;
        heading.pageNumber = QStringLiteral("1");
        heading.pageOrder = 1;
        heading.partType = 1;
        // A heading given in the spec wins even for a scene not included; its slug still says
        // OMITTED.
        heading.scriptText = !spec.heading.isEmpty() ? spec.heading
                             : spec.included == 1
                                 ? QStringLiteral("INT. ROOM %1 - DAY").arg(spec.number)
                                 : QStringLiteral("OMITTED");
        parts.push_back(heading);
        if (spec.included == 1) {
            // Copied from the heading to keep the same scene id and page; only order, type and
            // text differ.
            brannock::ScriptImportScriptPart action = heading;
            action.pageOrder = 2;
            action.partType = 2;
            action.scriptText = QStringLiteral("Scene %1 happens here.").arg(spec.number);
            parts.push_back(action);
        }
    }
    return brannock::PDFParsedScript::withResults(std::move(scenes), std::move(parts), {}, 1, {});
}

// Unlike the driver, this doesn't refuse a file without locked pages; a test that needs them locks
// the data first.
std::shared_ptr<brannock::PDFParsedScript> parsedFinalDraft(const QByteArray& data) {
    auto reader = brannock::XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(data);
    reader->main();
    return brannock::PDFParsedScript::withResults(
        reader->scenes(), reader->scriptParts(), reader->pdfElements(),
        reader->originalPagesCount(), reader->endOfActPages());
}

// No INT/EXT or DAY/NIGHT titles are set here, so the reader works with whatever it has by
// default.
std::shared_ptr<brannock::PDFParsedScript> parsedPDF(const QString& path) {
    auto reader = std::make_shared<brannock::PDFParsedScript>(path, 1, QString());
    reader->main();
    return reader;
}

std::shared_ptr<brannock::PDFParsedScript> parsedText(const QByteArray& data) {
    brannock::TextParsedScript reader(data);
    reader.main();
    // A reader that stopped early fails the test here, rather than showing up later as odd import
    // results.
    EXPECT_EQ(reader.finishCode(), brannock::kTextFinishedOK);
    const brannock::PDFParsedScriptResults& results = reader.results();
    return brannock::PDFParsedScript::withResults(results.scenes, results.scriptParts,
                                                  results.elements, results.pageCount,
                                                  results.endOfActPages);
}

}  // namespace tarvo::test
