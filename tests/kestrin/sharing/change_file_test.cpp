// Change files as text: both forms read back the records they were written from, markers in the
// values make the writer draw a token clear of them, and files that are not whole change files
// are refused with a reason.

#include "kestrin/sharing/change_file.h"
#include "kestrin/core/text_scrambler.h"
#include "support/log_capture.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Builds change records in memory, writes them with writeChangeFile and reads the bytes back with
// readChangeFile, comparing records, token or refusal. A file opens with a two-character token,
// and the markers that part fields and end records carry it, so the tests take the token from the
// written file rather than assume one. The upload form scrambles a record as a whole; the server
// form leaves its fields plain and scrambles values, insert columns and end markers. The small
// builders fill in only the members that their kind of record uses.
ChangeRecord change(ChangeKind kind, qint64 table, const QString& key) {
    ChangeRecord record;
    record.kind = kind;
    // Two tests below spell this time out in the record text they expect, so it changes together
    // with them. It also has to be a time the upload reader accepts.
    record.utcDateTime = QStringLiteral("12/03/2026 09:30:00");
    record.tableNumber = table;
    record.recordUUID = key;
    return record;
}

ChangeRecord update(qint64 table, const QString& key, qint64 column, const QString& value) {
    ChangeRecord record = change(ChangeKind::Update, table, key);
    record.columnNumber = column;
    record.value = value;
    return record;
}

ChangeRecord insert(qint64 table, const QString& key, std::vector<RecordTextColumn> columns) {
    ChangeRecord record = change(ChangeKind::Insert, table, key);
    record.insertColumns = std::move(columns);
    return record;
}

ChangeRecord removal(qint64 table, const QString& key, const QString& group) {
    ChangeRecord record = change(ChangeKind::Delete, table, key);
    record.deleteGroupUUID = group;
    return record;
}

// Records with every last field the format marks by a second field marker when empty.
std::vector<ChangeRecord> sampleRecords() {
    // Three of these end in nothing: the update with an empty value, the insert without columns
    // and the removal without a group. The first insert tries an empty text inside its column list
    // instead. The one blob update is what blobNames() has to find; another would change the list
    // expected there.
    return {
        update(55, QStringLiteral("n1"), 5, QStringLiteral("A note")),
        update(55, QStringLiteral("n1"), 5, QString()),
        update(53, QStringLiteral("a1"), kFileBlobColumnNumber,
               QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")),
        insert(
            55, QStringLiteral("n2"),
            {{1, QStringLiteral("0")}, {4, QStringLiteral("12/03/2026 09:30:00")}, {5, QString()}}),
        insert(55, QStringLiteral("n3"), {}),
        removal(12, QStringLiteral("i1"), QStringLiteral("g1")),
        removal(12, QStringLiteral("i2"), QString()),
    };
}

// What a server file keeps of a record: no time, no delete group.
std::vector<ChangeRecord> asServerRecords(std::vector<ChangeRecord> records) {
    for (ChangeRecord& record : records) {
        record.utcDateTime.clear();
        record.deleteGroupUUID.clear();
    }
    return records;
}

// Joins the end markers of every two-character token except kept, so that a writer avoiding
// markers found in values has one token left. With n token characters that is n * n - 1 markers.
// An empty kept equals no two-character token, so all n * n go in and none is left to draw.
QString allTokensBut(const QString& kept, bool scrambled) {
    QString text;
    const QLatin1StringView characters(kChangeFileTokenCharacters);
    for (QChar first : characters) {
        for (QChar second : characters) {
            const QString token = QString(first) + second;
            if (token != kept) {
                const QString marker = QStringLiteral("<r%1>").arg(token);
                text += scrambled ? stringWithEncryption(marker) : marker;
            }
        }
    }
    return text;
}

TEST(ChangeFile, BothFormsReadBackTheRecordsTheyWereWrittenFrom) {
    const WrittenChangeFile upload = writeChangeFile(ChangeFileForm::Upload, sampleRecords());
    ASSERT_TRUE(upload.ok()) << upload.error.toStdString();
    const ParsedChangeFile fromUpload = readChangeFile(ChangeFileForm::Upload, upload.bytes);
    ASSERT_TRUE(fromUpload.ok()) << fromUpload.error.toStdString();
    EXPECT_EQ(fromUpload.records, sampleRecords());

    for (const ChangeFileForm form : {ChangeFileForm::Server, ChangeFileForm::MasterData}) {
        const WrittenChangeFile server = writeChangeFile(form, sampleRecords());
        const ParsedChangeFile fromServer = readChangeFile(form, server.bytes);
        ASSERT_TRUE(fromServer.ok()) << fromServer.error.toStdString();
        EXPECT_EQ(fromServer.records, asServerRecords(sampleRecords()));
        // Each form reads only as itself.
        EXPECT_FALSE(readChangeFile(ChangeFileForm::Upload, server.bytes).ok());
    }
    const WrittenChangeFile server = writeChangeFile(ChangeFileForm::Server, sampleRecords());
    const ParsedChangeFile fromServer = readChangeFile(ChangeFileForm::Server, server.bytes);
    EXPECT_EQ(fromServer.blobNames(),
              QStringList{QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")});
}

TEST(ChangeFile, AnUploadRecordWithAnEmptyLastFieldEndsWithTwoFieldMarkers) {
    const WrittenChangeFile file =
        writeChangeFile(ChangeFileForm::Upload, {removal(12, QStringLiteral("i2"), QString())});
    const QString text = QString::fromUtf8(file.bytes);
    const QString recordEnd = stringWithEncryption(QStringLiteral("<r%1>").arg(file.token));
    ASSERT_TRUE(text.endsWith(recordEnd));
    // One record fills this file, so what lies between the two-character token and the scrambled
    // end marker is that record. With a second record the cut would hold an end marker in its
    // middle.
    const QString record = stringWithDecryption(text.mid(2, text.size() - 2 - recordEnd.size()));
    // The fields are D, the time, 12, i2 and an empty group; of the two markers at the end, one
    // stands before the empty field and one after it.
    EXPECT_EQ(record,
              QStringLiteral("D<e%1>12/03/2026 09:30:00<e%1>12<e%1>i2<e%1><e%1>").arg(file.token));
}

// The records of an upload file go to the debug log, numbered from 1, plain and scrambled; the
// other forms and the default log level write nothing.
TEST(ChangeFile, AnUploadFileLogsEachRecordPlainAndScrambledAtDebugLevel) {
    const std::vector<ChangeRecord> records{
        removal(12, QStringLiteral("i2"), QString()),
        update(55, QStringLiteral("n1"), 5, QStringLiteral("A"))};
    {
        tarvo::test::LogCapture log;
        writeChangeFile(ChangeFileForm::Upload, records);
        EXPECT_EQ(log.count(QStringLiteral("Record 1:")), 0);
    }
    // Filter rules hold for the whole process, so they are cleared right after the two writes;
    // left on, they would let debug lines into later tests.
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.kestrin.sharing.debug=true"));
    tarvo::test::LogCapture log;
    const WrittenChangeFile file = writeChangeFile(ChangeFileForm::Upload, records);
    // Written while debug is on, so a line from the server form would raise the count of
    // "Encrypted: " above the two that the upload's records give.
    writeChangeFile(ChangeFileForm::Server, records);
    QLoggingCategory::setFilterRules(QString());
    const QString first =
        QStringLiteral("D<e%1>12/03/2026 09:30:00<e%1>12<e%1>i2<e%1><e%1>").arg(file.token);
    EXPECT_TRUE(log.contains(
        QStringLiteral("Record 1:  %1   Encrypted: %2").arg(first, stringWithEncryption(first))))
        << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Record 2:  U<e")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Encrypted: ")), 2);
}

TEST(ChangeFile, AServerInsertIsReadWithItsOwnToken) {
    // The file's token is ~! but the scrambled column list marks its parts with @#, so the reader
    // has to find the inner token for itself. In the list a v marker stands between a column's
    // number and its text, and a c marker between columns, which gives column 1 as "0" and column
    // 5 as "abc".
    const QString body = QStringLiteral("I<e~!>55<e~!>n1<e~!>") +
                         stringWithEncryption(QStringLiteral("1<v@#>0<c@#>5<v@#>abc")) +
                         stringWithEncryption(QStringLiteral("<r~!>"));
    const ParsedChangeFile file =
        readChangeFile(ChangeFileForm::Server, (QStringLiteral("~!") + body).toUtf8());
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(
        file.records[0].insertColumns,
        (std::vector<RecordTextColumn>{{1, QStringLiteral("0")}, {5, QStringLiteral("abc")}}));
}

// Leaving a single token free makes the draw predictable, so the test can name the token it
// expects. Scrambled markers are tried too, because a record's end marker stands in the file in
// that form.
TEST(ChangeFile, MarkersInAValuePlainOrScrambledMakeTheWriterDrawAnotherToken) {
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        const std::vector<ChangeRecord> records = {
            update(55, QStringLiteral("n1"), 5, allTokensBut(QStringLiteral("@#"), scrambled))};
        for (const ChangeFileForm form : {ChangeFileForm::Upload, ChangeFileForm::Server}) {
            const WrittenChangeFile file = writeChangeFile(form, records);
            ASSERT_TRUE(file.ok()) << file.error.toStdString();
            EXPECT_EQ(file.token, QStringLiteral("@#"));
            const ParsedChangeFile read = readChangeFile(form, file.bytes);
            ASSERT_TRUE(read.ok()) << read.error.toStdString();
            EXPECT_EQ(read.records[0].value, records[0].value);
        }
        // With every token's marker in the value no file can be written.
        const WrittenChangeFile none = writeChangeFile(
            ChangeFileForm::Upload,
            {update(55, QStringLiteral("n1"), 5, allTokensBut(QString(), scrambled))});
        EXPECT_FALSE(none.ok());
        EXPECT_TRUE(none.bytes.isEmpty());
    }
}

TEST(ChangeFile, FilesThatAreNotWholeChangeFilesAreRefused) {
    // The built cases borrow the token of a real file, so their markers match and only the
    // intended fault is left to refuse. The token takes one byte per character, which is why
    // left(2) and mid(2) part it cleanly from the rest.
    const QByteArray whole = writeChangeFile(ChangeFileForm::Server, sampleRecords()).bytes;
    const QString token = QString::fromUtf8(whole.left(2));
    const QByteArray recordEnd = stringWithEncryption(QStringLiteral("<r%1>").arg(token)).toUtf8();
    // Puts the token in place of every %1 and closes the text with a good end marker, so a case
    // built here is wrong in its fields and not in its framing.
    auto serverRecord = [&](const QString& text) {
        return token.toUtf8() + text.arg(token).toUtf8() + recordEnd;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text after the last end marker", whole + "U<e"},
        {"an end marker cut short", whole.left(whole.size() - 3)},
        {"no marker token", QByteArray("ab") + whole.mid(2)},
        {"not UTF-8", whole.left(2) + QByteArray("\xff\xfe") + recordEnd},
        {"an unknown change type", serverRecord(QStringLiteral("X<e%1>55<e%1>n1"))},
        {"a table that is no number", serverRecord(QStringLiteral("D<e%1>tbl<e%1>n1"))},
        {"an empty key", serverRecord(QStringLiteral("D<e%1>55<e%1>"))},
        {"an update without its value", serverRecord(QStringLiteral("U<e%1>55<e%1>n1<e%1>5"))},
        {"a value that does not restore",
         serverRecord(QStringLiteral("U<e%1>55<e%1>n1<e%1>5<e%1>!!"))},
        {"too many fields", serverRecord(QStringLiteral("D<e%1>55<e%1>n1<e%1>x<e%1>y"))},
    };
    for (const auto& test : cases) {
        const ParsedChangeFile file = readChangeFile(ChangeFileForm::Server, test.bytes);
        EXPECT_FALSE(file.ok()) << test.name;
        // All or nothing: the stray text follows seven whole records and the cut marker six, yet
        // none of them may be handed over.
        EXPECT_TRUE(file.records.empty()) << test.name;
    }
    ChangeRecord untimed = removal(12, QStringLiteral("i1"), QString());
    untimed.utcDateTime = QStringLiteral("yesterday");
    EXPECT_FALSE(readChangeFile(ChangeFileForm::Upload,
                                writeChangeFile(ChangeFileForm::Upload, {untimed}).bytes)
                     .ok());
    // The unchanged file reads, so the refusals above come from what each case altered.
    EXPECT_TRUE(readChangeFile(ChangeFileForm::Server, whole).ok());
    // A file without records is the token alone, or the token and an end marker.
    EXPECT_TRUE(readChangeFile(ChangeFileForm::Server, token.toUtf8()).ok());
    EXPECT_TRUE(readChangeFile(ChangeFileForm::Server, token.toUtf8() + recordEnd).ok());
}

TEST(ChangeFile, AnOversizeValueIsRefused) {
    // The limit itself is allowed and one character more is refused, in both forms. It counts the
    // plain value, before scrambling makes it into file text.
    const QString longest(kMaxChangeValueLength, QLatin1Char('x'));
    for (const ChangeFileForm form : {ChangeFileForm::Upload, ChangeFileForm::Server}) {
        EXPECT_TRUE(
            readChangeFile(
                form, writeChangeFile(form, {update(55, QStringLiteral("n1"), 5, longest)}).bytes)
                .ok());
        const ParsedChangeFile file = readChangeFile(
            form,
            writeChangeFile(form, {update(55, QStringLiteral("n1"), 5, longest + u'x')}).bytes);
        EXPECT_FALSE(file.ok());
    }
}

}  // namespace
}  // namespace kestrin
