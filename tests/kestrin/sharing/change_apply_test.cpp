// Shared changes between two real production files: what one copy logs travels as an upload
// file, is read and rewritten as the service's file, and applied to the other copy, which then
// holds the same rows; a file holding one bad record changes nothing and says why.

#include "kestrin/sharing/change_apply.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/sharing/upload_changes.h"
#include "support/file_hash.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <functional>
#include <utility>

namespace kestrin {
namespace {

using tarvo::test::ProductionFile;

// Keys of built-in rows every new production file holds.
constexpr char kIntKey[] = "e2b298d5-8f3f-499e-9e51-655203d11040";
constexpr char kIntExtKey[] = "4abdc3d4-becd-4a49-8424-1e2f71765e8b";

// Every column of a row, quoted, so two files compare row by row (blobs as hex).
std::string rowText(ProductionFile& file, const TableDef& table, const QString& key) {
    // The empty literal gives the first || something to join to. quote() turns NULL into the word
    // NULL, which matters because one plain NULL would make the whole joined text NULL. A row with
    // the values 'a', NULL and 5 reads as |'a'|NULL|5.
    QString sql = QStringLiteral("SELECT ''");
    for (const ColumnDef& column : table.fileColumns) {
        sql += QStringLiteral(" || '|' || quote(%1)").arg(QLatin1String(column.name));
    }
    sql += QStringLiteral(" FROM %1 WHERE %2=?")
               .arg(QLatin1String(table.name), QLatin1String(table.keyColumn()));
    return file.queryText(sql.toUtf8().constData(), {key}).toStdString();
}

// Builds an insert as it stands in a change file. The primary key travels as recordUUID, not among
// the columns, and the columns given need not cover the whole table.
ChangeRecord inserted(const TableDef& table, const char* key,
                      std::vector<RecordTextColumn> columns) {
    ChangeRecord record;
    record.kind = ChangeKind::Insert;
    record.tableNumber = table.number;
    record.recordUUID = QLatin1String(key);
    record.insertColumns = std::move(columns);
    return record;
}

// Holds two separate production files that are made to pass for two copies of one production.
// Changes go one way, from sender to receiver.
class SharedChanges : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sender.isOpen() && receiver.isOpen());
        // The sender must be published, and saved as such, before a test changes anything, because
        // its changes reach the upload only through the change log.
        ASSERT_TRUE(sender.production().setPublishedDate(QStringLiteral("12/01/2026")));
        ASSERT_TRUE(sender.production().save());
        // Both copies are of one production.
        for (const char* sql : {"UPDATE tblProduction SET ProductionUUID=?",
                                "UPDATE tblIntExt SET ProductionUUID=?"}) {
            // There is no WHERE, so each row of the two tables takes the sender's production UUID.
            // tblIntExt needs it because its rows are later compared column by column, and this
            // column would otherwise differ.
            receiver.execute(sql, {sender.production().productionUUID()});
        }
    }

    // The sender's unsent changes as the receiver gets them: an upload file, read by the
    // service and written again as its own file, read by the receiver.
    ParsedChangeFile sentChanges(std::vector<ChangeFileBlob>* blobs) {
        // The result is what the receiver reads after two writes and two reads, so a value must
        // survive both file forms. The blobs do not pass through the written files; they are
        // handed to the caller through the pointer and given to applyChangeFile beside the parsed
        // file.
        const UploadChanges changes = uploadChangesFromFile(sender.path());
        // EXPECT is used because the ASSERT macros of GoogleTest return without a value and so do
        // not compile in a function that returns one. The last read is not checked here; the
        // caller tests ok() on the result.
        EXPECT_TRUE(changes.ok()) << changes.error.toStdString();
        *blobs = changes.blobs;
        const WrittenChangeFile upload = writeChangeFile(ChangeFileForm::Upload, changes.records);
        const ParsedChangeFile atService = readChangeFile(ChangeFileForm::Upload, upload.bytes);
        EXPECT_TRUE(atService.ok()) << atService.error.toStdString();
        const WrittenChangeFile server = writeChangeFile(ChangeFileForm::Server, atService.records);
        return readChangeFile(ChangeFileForm::Server, server.bytes);
    }

    template <typename RecordType>
    std::shared_ptr<RecordType> loaded(const char* key) {
        // Loads a record of its own from the sender's file. Changes to it reach that file only
        // when a unit saves it.
        auto record = std::make_shared<RecordType>();
        EXPECT_TRUE(record->loadFromPrimaryKey(QLatin1String(key), sender.production()));
        return record;
    }

    ProductionFile sender{QStringLiteral("Sender")};
    ProductionFile receiver{QStringLiteral("Receiver")};
    tarvo::test::TempFolder folder;
};

TEST_F(SharedChanges, TheReceivingCopyEndsWithTheSendersRows) {
    const QString attachedPath = folder.filePath(QStringLiteral("plan.txt"));
    {
        // The inner scope closes the file, which flushes the text to disk before
        // attachFileToEntityUUID reads it.
        QFile out(attachedPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("floor plan bytes");
    }
    auto note = std::make_shared<Note>();
    note->setEntityUUID(QStringLiteral("entity-1"));
    // The marks in angle brackets must come back exactly as typed, whatever the change files do to
    // text on the way.
    note->setNote(QStringLiteral("Bring <e~!> and <r@#> as written"));
    ASSERT_TRUE(note->setCreatedDate(QStringLiteral("12/03/2026")));
    note->setFontSize(12);
    auto part = std::make_shared<ScriptPart>();
    part->setScriptText(QStringLiteral("He enters."));
    // 1.25 has an exact binary form, so going from float to text and back cannot introduce a
    // rounding difference into the row comparison.
    part->setLeftIndent(1.25f);
    auto interior = loaded<IntExt>(kIntKey);
    auto both = loaded<IntExt>(kIntExtKey);
    AttachmentPtr attachment;
    {
        // One unit covers three inserts, an update and a soft delete, so these kinds of change all
        // travel in the same file.
        UnitOfWork work(sender.production());
        ASSERT_TRUE(work.insert(note));
        ASSERT_TRUE(work.insert(part));
        attachment = attachFileToEntityUUID(sender.production(), QStringLiteral("entity-1"),
                                            attachedPath, QStringLiteral("Plan"), false, work);
        ASSERT_TRUE(attachment);
        interior->setTitle(QStringLiteral("INTERIOR"));
        ASSERT_TRUE(work.save(interior));
        ASSERT_TRUE(work.softDelete(both, QStringLiteral("group-1")));
        ASSERT_TRUE(work.commit());
    }
    sender.production().setTitle(QStringLiteral("Renamed"));
    ASSERT_TRUE(sender.production().save());
    // Taken just before the file is applied, so that the check at the end sees only what applying
    // adds to the receiver's own log.
    const qint64 receiverLogRows = receiver.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");

    std::vector<ChangeFileBlob> blobs;
    const ParsedChangeFile file = sentChanges(&blobs);
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    // Each blob that the records name must have one to go with it; applying refuses a file whose
    // blob did not arrive.
    ASSERT_EQ(blobs.size(), file.blobNames().size());
    // The 7 is the number of the batch being applied. The receiver stores it on its production row
    // as the last one downloaded, which is checked below.
    const ChangeApplyResult result = applyChangeFile(receiver.path(), file, 7, blobs);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();

    // The production row is left out because the two copies rightly differ there, for instance in
    // the last downloaded batch. Its title is checked on its own instead.
    const std::pair<const TableDef*, QString> rows[] = {
        {&Note::tableDef(), note->noteUUID()},
        {&ScriptPart::tableDef(), part->scriptPartUUID()},
        {&Attachment::tableDef(), attachment->attachmentUUID()},
        {&IntExt::tableDef(), QLatin1String(kIntKey)},
        {&IntExt::tableDef(), QLatin1String(kIntExtKey)},
    };
    for (const auto& [table, key] : rows) {
        EXPECT_EQ(rowText(receiver, *table, key), rowText(sender, *table, key))
            << table->name << " " << key.toStdString();
        // Two missing rows would also compare as equal, so the receiver's row must be there as
        // well.
        EXPECT_NE(rowText(receiver, *table, key), std::string()) << table->name;
    }
    EXPECT_EQ(receiver.queryText("SELECT Note FROM tblNote WHERE NoteUUID=?", {note->noteUUID()}),
              QStringLiteral("Bring <e~!> and <r@#> as written"));
    // The cast turns the stored bytes back into text, which shows that the blob itself arrived and
    // not just the row that describes it.
    EXPECT_EQ(receiver.queryText("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                                 "AttachmentUUID=?",
                                 {attachment->attachmentUUID()}),
              QStringLiteral("floor plan bytes"));
    EXPECT_EQ(receiver.queryText("SELECT Title FROM tblProduction"), QStringLiteral("Renamed"));
    EXPECT_EQ(receiver.queryInteger("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"),
              7);
    // Applied changes are not logged to be sent back.
    EXPECT_EQ(receiver.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), receiverLogRows);
    EXPECT_TRUE(result.changedTables.contains(QStringLiteral("tblAttachment")));
}

TEST_F(SharedChanges, AFileWithOneBadRecordChangesNothingAndSaysWhy) {
    const QString production = sender.production().productionUUID();
    const QString someBlob = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The kind is left at its default, which stands for an update. The cases that need an insert
    // or a delete set the kind themselves.
    auto update = [](qint64 table, const QString& key, qint64 column, const QString& value) {
        ChangeRecord record;
        record.tableNumber = table;
        record.recordUUID = key;
        record.columnNumber = column;
        record.value = value;
        return record;
    };
    // No table number is set here, so the default applies, which is table 0, the production. Its
    // key is the right one, so the refusal comes from inserting into that table and not from a
    // foreign key value.
    ChangeRecord productionInsert;
    productionInsert.kind = ChangeKind::Insert;
    productionInsert.recordUUID = production;
    productionInsert.insertColumns = {{1, QStringLiteral("Other")}};
    ChangeRecord deleteWithoutFlag = update(0, production, 0, {});
    deleteWithoutFlag.kind = ChangeKind::Delete;

    // A case spoils the file in one of two ways: by records that are well formed but not allowed,
    // or by a function that damages the finished bytes. An empty std::function tests as false and
    // leaves the bytes alone.
    const struct {
        const char* name;
        std::vector<ChangeRecord> bad;
        std::function<QByteArray(QByteArray)> damage;
    } cases[] = {
        {"table 999", {update(999, QStringLiteral("k"), 1, QStringLiteral("x"))}, {}},
        {"an unknown column", {update(55, QStringLiteral("n"), 99, QStringLiteral("x"))}, {}},
        {"the key column", {update(12, QLatin1String(kIntKey), 0, QStringLiteral("x"))}, {}},
        {"an insert into tblProduction", {productionInsert}, {}},
        {"a delete of the production", {deleteWithoutFlag}, {}},
        {"a production column it does not log",
         {update(0, production, 6, QStringLiteral("99"))},
         {}},
        {"another production's row",
         {update(0, QStringLiteral("other"), 1, QStringLiteral("x"))},
         {}},
        {"an integer that is no number",
         {update(55, QStringLiteral("n"), 10, QStringLiteral("ten"))},
         {}},
        {"a date that does not read",
         {update(55, QStringLiteral("n"), 4, QStringLiteral("tomorrow"))},
         {}},
        {"a blob on a table without blobs",
         {update(55, QStringLiteral("n"), kFileBlobColumnNumber, someBlob)},
         {}},
        {"a blob name that is no UUID",
         {update(53, QStringLiteral("a"), kFileBlobColumnNumber, QStringLiteral("../x"))},
         {}},
        {"a blob that did not arrive",
         {update(53, QStringLiteral("a"), kThumbnailBlobColumnNumber, someBlob)},
         {}},
        {"an oversize value",
         {update(55, QStringLiteral("n"), 5, QString(kMaxChangeValueLength + 1, QLatin1Char('x')))},
         {}},
        {"a cut end", {}, [](QByteArray bytes) { return bytes.left(bytes.size() - 5); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A good record first: the file is checked whole before anything is written.
        std::vector<ChangeRecord> records = {
            update(12, QLatin1String(kIntKey), 3, QStringLiteral("INSIDE"))};
        // The bad records go after the good one. Code that wrote while it was still checking would
        // already have changed the title to INSIDE by the time it met them.
        records.insert(records.end(), test.bad.begin(), test.bad.end());
        QByteArray bytes = writeChangeFile(ChangeFileForm::Server, records).bytes;
        if (test.damage) {
            bytes = test.damage(bytes);
        }
        // The hash covers the whole file, so a write that the queries below do not look at would
        // show too. It is taken anew for each case.
        const QByteArray before = tarvo::test::fileHash(receiver.path());
        // No blobs are passed, which is what makes the case of a blob that did not arrive fail:
        // its name is a proper UUID, but nothing comes with it.
        const ChangeApplyResult result =
            applyChangeFile(receiver.path(), readChangeFile(ChangeFileForm::Server, bytes), 5);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(tarvo::test::fileHash(receiver.path()), before);
        EXPECT_EQ(receiver.queryText("SELECT Title FROM tblIntExt WHERE IntExtUUID=?",
                                     {QLatin1String(kIntKey)}),
                  QStringLiteral("INT"));
        // The refused batch number 5 must not be stored either, or the copy would count a batch as
        // received that it never applied.
        EXPECT_EQ(
            receiver.queryInteger("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"), 0);
    }
}

TEST_F(SharedChanges, AWriteRefusedPartWayUndoesTheWholeFile) {
    // The records in this test are valid and pass the checks made before writing, so the failure
    // comes from the database in the middle of the writes. The trigger stands in for such an
    // error.
    receiver.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblNote BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ChangeRecord title;
    title.tableNumber = IntExt::tableDef().number;
    title.recordUUID = QLatin1String(kIntKey);
    title.columnNumber = IntExt::kTitle;
    title.value = QStringLiteral("INSIDE");
    ParsedChangeFile file;
    // The title change comes before the note, so it can already be written when the insert is
    // refused. RAISE(ABORT) would leave it in place; the INT found below shows that the whole
    // transaction was rolled back. The parsed file is built by hand here, without writing and
    // reading bytes.
    file.records = {title, inserted(Note::tableDef(), "n1", {{Note::kNote, QStringLiteral("x")}})};
    const ChangeApplyResult result = applyChangeFile(receiver.path(), file, 3);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(receiver.queryText("SELECT Title FROM tblIntExt WHERE IntExtUUID=?",
                                 {QLatin1String(kIntKey)}),
              QStringLiteral("INT"));
    EXPECT_EQ(receiver.queryInteger("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"),
              0);
}

// A copy that keeps an approval's stamp as a date sends the day alone: it is taken as that day's
// midnight, in an insert and in an update, rather than refusing the whole file.
TEST_F(SharedChanges, AnApprovalStampSentAsADayAloneIsThatDaysMidnight) {
    const TableDef& approvals = StripBoardApproval::tableDef();
    // Dates in a change file have the month first: 03/05/2026 is the fifth of March and ends up as
    // 2026-03-05 00:00:00.
    ChangeRecord approval =
        inserted(approvals, "approval-1",
                 {{StripBoardApproval::kStripBoardUUID, QStringLiteral("board-1")},
                  {StripBoardApproval::kApprovedDateTime, QStringLiteral("03/05/2026")}});
    ChangeRecord later;
    later.tableNumber = approvals.number;
    later.recordUUID = QStringLiteral("approval-2");
    later.columnNumber = StripBoardApproval::kApprovedDateTime;
    later.value = QStringLiteral("03/06/2026");
    ParsedChangeFile file;
    // The second approval is inserted without columns and gets its stamp from the update that
    // follows. The insert must stand first in the file, because the update needs a row to change.
    file.records = {approval, inserted(approvals, "approval-2", {}), later};
    const ChangeApplyResult result = applyChangeFile(receiver.path(), file, 4);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The inner query sorts by key, so the two stamps are joined with approval-1 before
    // approval-2.
    EXPECT_EQ(receiver.queryText("SELECT group_concat(ApprovedDateTime, ',') FROM (SELECT * FROM "
                                 "tblStripBoardApproval ORDER BY StripBoardApprovalUUID)"),
              QStringLiteral("2026-03-05 00:00:00,2026-03-06 00:00:00"));
}

TEST_F(SharedChanges, ANewRevisionCarriesOverTheLinksOfItsOwnEpisodeOnly) {
    using namespace tarvo::test;
    // Two episodes, each with its own revision, scene, script part and strip link. Revision r2 of
    // episode 2 is the latest of the whole production, so code that took the latest revision
    // without looking at the episode would treat l2 as the old link and leave l1 alone.
    insertEpisode(receiver, QStringLiteral("e1"), QStringLiteral("1"), 1);
    insertEpisode(receiver, QStringLiteral("e2"), QStringLiteral("2"), 2);
    insertScriptRevision(receiver, QStringLiteral("r1"), QStringLiteral("e1"), 1);
    // The other episode's revision is the production's latest.
    insertScriptRevision(receiver, QStringLiteral("r2"), QStringLiteral("e2"), 2);
    insertScene(receiver,
                SceneRow(QStringLiteral("s1"), QStringLiteral("r1"), QStringLiteral("1")));
    insertScene(receiver,
                SceneRow(QStringLiteral("s2"), QStringLiteral("r2"), QStringLiteral("1")));
    insertScriptPart(receiver, QStringLiteral("p1"), QStringLiteral("s1"), 1, 0,
                     QStringLiteral("He enters"));
    insertScriptPart(receiver, QStringLiteral("p2"), QStringLiteral("s2"), 1, 0,
                     QStringLiteral("She leaves"));
    receiver.execute(
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID,StripUUID,ScriptPartUUID) VALUES "
        "('l1','strip-1','p1'),('l2','strip-2','p2')");

    // Episode 1's next revision, its scene 1 with a part that follows p1, and the strip's link to
    // it with a selection that runs past the end of the new text.
    ParsedChangeFile file;
    // The records run from parent to child: revision r3, its scene s3, part p3, then link l3 and
    // its selection. Link l3 puts strip-1 on the new part, which makes l1 the outdated link of
    // that strip.
    file.records = {
        inserted(ScriptRevision::tableDef(), "r3",
                 {{ScriptRevision::kImportDate, QStringLiteral("12/02/2026")},
                  {ScriptRevision::kImportOrder, QStringLiteral("3")},
                  {ScriptRevision::kEpisodeUUID, QStringLiteral("e1")}}),
        inserted(Scene::tableDef(), "s3",
                 {{Scene::kSceneNumber, QStringLiteral("1")},
                  {Scene::kCurrentVersionFlag, QStringLiteral("1")},
                  {Scene::kScriptRevisionUUID, QStringLiteral("r3")}}),
        inserted(ScriptPart::tableDef(), "p3",
                 {{ScriptPart::kSceneUUID, QStringLiteral("s3")},
                  {ScriptPart::kPageOrder, QStringLiteral("1")},
                  {ScriptPart::kScriptText, QStringLiteral("He enters slowly")}}),
        inserted(StripScriptPart::tableDef(), "l3",
                 {{StripScriptPart::kStripUUID, QStringLiteral("strip-1")},
                  {StripScriptPart::kScriptPartUUID, QStringLiteral("p3")}}),
        inserted(StripScriptPartSelection::tableDef(), "sel3",
                 {{StripScriptPartSelection::kStripScriptPartUUID, QStringLiteral("l3")},
                  {StripScriptPartSelection::kRangeLocation, QStringLiteral("3")},
                  {StripScriptPartSelection::kRangeLength, QStringLiteral("40")},
                  {StripScriptPartSelection::kSelectedText, QStringLiteral("enters slowly")}}),
    };
    const ChangeApplyResult result = applyChangeFile(receiver.path(), file, 4);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The result reports that a script revision was among the applied records, so that the caller
    // can react to it without searching the file.
    EXPECT_TRUE(result.scriptRevisionArrived);

    auto deleted = [&](const char* link) {
        return receiver.queryInteger(
            "SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID=?",
            {QLatin1String(link)});
    };
    EXPECT_EQ(deleted("l1"), 1);  // on the old revision of episode 1
    EXPECT_EQ(deleted("l2"), 0);  // episode 2 is left alone
    EXPECT_EQ(deleted("l3"), 0);
    // The new text "He enters slowly" has 16 characters. A selection that starts at 3 can cover at
    // most 16 - 3 = 13 of them, so the length of 40 is cut to 13 and the start stays. Those 13
    // characters are exactly "enters slowly", the selected text that was sent.
    EXPECT_EQ(receiver.queryText("SELECT RangeLocation || '/' || RangeLength FROM "
                                 "tblStripScriptPartSelection WHERE StripScriptPartSelectionUUID="
                                 "'sel3'"),
              QStringLiteral("3/13"));
}

}  // namespace
}  // namespace kestrin
