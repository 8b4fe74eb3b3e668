/*
 * Turns change records into the text of a change file and back, in three forms that differ in what
 * is scrambled. A two-character token opens the file and is part of its markers, so the writer
 * picks one whose markers are clear of the values, renders the body, and tries another if the
 * scrambled end marker also turns up elsewhere. The reader takes the token from the front, cuts
 * the text at the scrambled end marker and gives each piece to a RecordReader. The first fault
 * ends the reading with a message and no records.
 */
#include "kestrin/sharing/change_file.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_scrambler.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <QStringView>

namespace kestrin {

namespace {

// The records of an upload file, plain and scrambled, at debug level only: they hold the
// production's data.
Q_LOGGING_CATEGORY(lcChangeFile, "tarvo.kestrin.sharing", QtInfoMsg)

constexpr int kTokenCharacterCount = sizeof(kChangeFileTokenCharacters) - 1;
constexpr int kTokenCount = kTokenCharacterCount * kTokenCharacterCount;

// Writes the number as two digits in the base of the character count: with 10 characters, 42 would
// take those at index 4 and 2. The number must lie in 0 to kTokenCount - 1, or the first index
// runs past the set.
QString tokenNumber(int number) {
    QString token(QLatin1Char(kChangeFileTokenCharacters[number / kTokenCharacterCount]));
    token += QLatin1Char(kChangeFileTokenCharacters[number % kTokenCharacterCount]);
    return token;
}

bool isToken(QStringView text) {
    const QLatin1StringView characters(kChangeFileTokenCharacters);
    // The size is tested first, so the two characters are not read from a shorter text, such as
    // the start of an empty file.
    return text.size() == 2 && characters.contains(text[0]) && characters.contains(text[1]);
}

QString kindText(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Insert:
            return QStringLiteral("I");
        case ChangeKind::Delete:
            return QStringLiteral("D");
        case ChangeKind::Restore:
            return QStringLiteral("R");
        case ChangeKind::Update:
            break;
    }
    return QStringLiteral("U");
}

std::optional<ChangeKind> kindOfText(QStringView text) {
    if (text == u"I") {
        return ChangeKind::Insert;
    }
    // Both letters give an Update, while kindText writes only "U", so a "B" that was read is not
    // written as "B" again.
    if (text == u"U" || text == u"B") {
        return ChangeKind::Update;
    }
    if (text == u"D") {
        return ChangeKind::Delete;
    }
    if (text == u"R") {
        return ChangeKind::Restore;
    }
    return std::nullopt;
}

// Every text of the records that stands in a file as written, so no marker may occur in it.
QStringList valueTexts(const std::vector<ChangeRecord>& records) {
    QStringList texts;
    for (const ChangeRecord& record : records) {
        // The texts are gathered whatever the kind of the record, so a token may be passed over
        // for a text that the file would not hold; that costs no more than another try.
        texts << record.utcDateTime << record.recordUUID << record.deleteGroupUUID << record.value;
        for (const RecordTextColumn& column : record.insertColumns) {
            texts << column.value;
        }
    }
    return texts;
}

// The record's text before it is scrambled.
QString plainUploadRecordText(const ChangeRecord& record, const QString& token) {
    const QString fieldEnd = fieldEndMarker(token);
    // An update of column 4 in table 7 gives U, the time, 7, the key, 4 and the value, with a
    // field marker between each two.
    QString text = kindText(record.kind) + fieldEnd + record.utcDateTime + fieldEnd +
                   QString::number(record.tableNumber) + fieldEnd + record.recordUUID + fieldEnd;
    switch (record.kind) {
        case ChangeKind::Delete:
            text += record.deleteGroupUUID;
            break;
        case ChangeKind::Update:
            text += QString::number(record.columnNumber) + fieldEnd + record.value;
            break;
        case ChangeKind::Insert:
            text += insertText(record.insertColumns, token);
            break;
        case ChangeKind::Restore:
            break;
    }
    // A last field left empty is marked by a second field marker.
    if (text.endsWith(fieldEnd)) {
        // A delete without a group, for example, ends right after the marker behind its key. The
        // second marker makes the empty group a field followed by one more empty field, which
        // takeFields lets pass.
        text += fieldEnd;
    }
    return text;
}

QString uploadRecordText(const ChangeRecord& record, const QString& token) {
    // The record is scrambled as one text without its end marker. renderedBody adds that marker
    // scrambled on its own, so a reader can cut the records apart before it restores any of them.
    return stringWithEncryption(plainUploadRecordText(record, token));
}

void logUploadRecords(const std::vector<ChangeRecord>& records, const QString& token) {
    // Spares rendering and scrambling every record a second time when the category's debug level
    // is off, as it is by default.
    if (!lcChangeFile().isDebugEnabled()) {
        return;
    }
    qsizetype number = 0;
    for (const ChangeRecord& record : records) {
        const QString text = plainUploadRecordText(record, token);
        // The text and its scrambled form go into one arg call, so a "%3" inside a value is not
        // taken for a placeholder.
        qCDebug(lcChangeFile).noquote() << QStringLiteral("Record %1:  %2   Encrypted: %3")
                                               .arg(++number)
                                               .arg(text, stringWithEncryption(text));
    }
}

QString serverRecordText(const ChangeRecord& record, const QString& token) {
    const QString fieldEnd = fieldEndMarker(token);
    // This form carries neither the time nor the delete group, and only an insert's columns or an
    // update's value are scrambled.
    QString text = kindText(record.kind) + fieldEnd + QString::number(record.tableNumber) +
                   fieldEnd + record.recordUUID;
    if (record.kind == ChangeKind::Insert) {
        text += fieldEnd + stringWithEncryption(insertText(record.insertColumns, token));
    } else if (record.kind == ChangeKind::Update) {
        text += fieldEnd + QString::number(record.columnNumber) + fieldEnd +
                stringWithEncryption(record.value);
    }
    return text;
}

// The body with that token, or nothing when the scrambled end marker would also occur inside it
// (a reader would then cut a record there).
std::optional<QString> renderedBody(ChangeFileForm form, const std::vector<ChangeRecord>& records,
                                    const QString& token) {
    // readChangeFile scrambles the same marker again to find the cuts, so the format relies on
    // stringWithEncryption giving the same text for the same input.
    const QString recordEnd = stringWithEncryption(recordEndMarker(token));
    QString body = token;
    for (const ChangeRecord& record : records) {
        switch (form) {
            case ChangeFileForm::Upload:
                body += uploadRecordText(record, token);
                break;
            case ChangeFileForm::Server:
                body += serverRecordText(record, token);
                break;
            case ChangeFileForm::MasterData:
                // Insert texts and update values are scrambled twice here, once inside
                // serverRecordText and once with the whole record; the reader restores in the
                // reverse order.
                body += stringWithEncryption(serverRecordText(record, token));
                break;
        }
        body += recordEnd;
    }
    // Each record adds one end marker, so with three records a count of four means that another
    // arose inside a record or across a seam. Without records the body is the token alone and the
    // count is 0, which passes.
    if (body.count(recordEnd) != static_cast<qsizetype>(records.size())) {
        return std::nullopt;
    }
    return body;
}

// --- Reading ----------------------------------------------------------------------------------

struct RecordReader {
    qsizetype recordNumber;
    QString error;

    // Returns false so that a check can be written as `ok || fail(...)` and its result handed
    // straight up to readChangeFile.
    bool fail(const QString& reason) {
        error = QStringLiteral("Record %1 of the change file cannot be read: %2.")
                    .arg(recordNumber)
                    .arg(reason);
        return false;
    }

    bool readNumber(QStringView text, qint64* number, const char* what) {
        bool ok = false;
        *number = text.toLongLong(&ok);
        return ok || fail(QStringLiteral("its %1 is not a number").arg(QLatin1String(what)));
    }

    bool checkValue(QStringView value) {
        // The length counts UTF-16 units, so a character stored as a surrogate pair counts as two.
        return value.size() <= kMaxChangeValueLength ||
               fail(QStringLiteral("a value is longer than %1 characters")
                        .arg(kMaxChangeValueLength));
    }

    bool restore(QStringView scrambled, QString* text) {
        bool ok = false;
        *text = stringWithDecryption(scrambled, {}, &ok);
        return ok || fail(QStringLiteral("a scrambled text does not restore"));
    }

    bool readInsertText(QStringView text, const QString& token, ChangeRecord* record) {
        // Splitting an empty text would give one empty piece, which the test below refuses, so an
        // insert without columns has to leave here.
        if (text.isEmpty()) {
            return true;
        }
        const QString valueStart = valueStartMarker(token);
        const QString columnEnd = columnEndMarker(token);
        for (QStringView piece : text.split(columnEnd)) {
            // With V for the value marker and C for the column marker, "3VabC4Vx" gives ab for
            // column 3 and x for column 4. A piece without V, or with two, is refused.
            const QList<QStringView> parts = piece.split(valueStart);
            if (parts.size() != 2) {
                return fail(QStringLiteral("a column of its insert has no single value"));
            }
            RecordTextColumn column;
            if (!readNumber(parts[0], &column.number, "column number") || !checkValue(parts[1])) {
                return false;
            }
            // The pieces are views into text that does not outlive the reading, so the record
            // takes a copy.
            column.value = parts[1].toString();
            record->insertColumns.push_back(std::move(column));
        }
        return true;
    }

    // The fields after the fixed ones: `count` of them, then at most one empty field (the second
    // marker after an empty last field).
    bool takeFields(const QList<QStringView>& fields, qsizetype first, qsizetype count) {
        // An upload's delete has `first` 4 and `count` 1: five fields fit, six fit when the sixth
        // is empty, and four or seven are refused.
        const qsizetype end = first + count;
        if (fields.size() < end || fields.size() > end + 1 ||
            (fields.size() == end + 1 && !fields.last().isEmpty())) {
            return fail(QStringLiteral("it does not have the fields of its change"));
        }
        return true;
    }

    bool readKey(QStringView key, ChangeRecord* record) {
        if (key.isEmpty() || key.size() > kMaxChangeKeyLength) {
            return fail(QStringLiteral("its record key is empty or too long"));
        }
        record->recordUUID = key.toString();
        return true;
    }

    // Fields from the key on: the change's own fields, at `first`.
    bool readChangeFields(const QList<QStringView>& fields, qsizetype first, ChangeFileForm form,
                          const QString& token, ChangeRecord* record) {
        switch (record->kind) {
            case ChangeKind::Delete:
                // Only an upload names the delete group; in the other forms nothing may follow the
                // key but the one empty field.
                if (form == ChangeFileForm::Upload) {
                    if (!takeFields(fields, first, 1)) {
                        return false;
                    }
                    record->deleteGroupUUID = fields[first].toString();
                    return record->deleteGroupUUID.size() <= kMaxChangeKeyLength ||
                           fail(QStringLiteral("its delete group is too long"));
                }
                return takeFields(fields, first, 0);
            case ChangeKind::Restore:
                return takeFields(fields, first, 0);
            case ChangeKind::Update: {
                if (!takeFields(fields, first, 2) ||
                    !readNumber(fields[first], &record->columnNumber, "column number")) {
                    return false;
                }
                // An upload was restored as a whole before this point, so its value is plain
                // already; in the other two forms the value has a scrambling of its own.
                if (form == ChangeFileForm::Upload) {
                    record->value = fields[first + 1].toString();
                } else if (!restore(fields[first + 1], &record->value)) {
                    return false;
                }
                // Checked after restoring, so the limit applies to the plain value and not to its
                // scrambled form.
                return checkValue(record->value);
            }
            case ChangeKind::Insert: {
                if (!takeFields(fields, first, 1)) {
                    return false;
                }
                if (form == ChangeFileForm::Upload) {
                    return readInsertText(fields[first], token, record);
                }
                QString text;
                if (!restore(fields[first], &text)) {
                    return false;
                }
                // The insert text brings its own token, after its first value marker's "<v".
                const qsizetype start = text.indexOf(QLatin1String("<v"));
                // An insert without columns has no marker to take a token from, so it must pass
                // before the test for one.
                if (text.isEmpty()) {
                    return true;
                }
                // In a well-formed text a column number stands first, so the first "<v" is the
                // marker even when a later value holds "<v" too. If the text stops right after it,
                // mid gives fewer than two characters and isToken refuses them.
                if (start < 0 || !isToken(QStringView(text).mid(start + 2, 2))) {
                    return fail(QStringLiteral("its insert has no marker token"));
                }
                return readInsertText(text, text.mid(start + 2, 2), record);
            }
        }
        return false;
    }

    bool read(ChangeFileForm form, QStringView text, const QString& token, ChangeRecord* record) {
        const QString fieldEnd = fieldEndMarker(token);
        const QList<QStringView> fields = text.split(fieldEnd);
        // An upload begins with kind, time, table and key; the other forms leave out the time.
        const qsizetype fixed = form == ChangeFileForm::Upload ? 4 : 3;
        if (fields.size() < fixed) {
            return fail(QStringLiteral("it does not have the fields of a change"));
        }
        const std::optional<ChangeKind> kind = kindOfText(fields[0]);
        if (!kind) {
            return fail(QStringLiteral("its change type \"%1\" is unknown").arg(fields[0].left(8)));
        }
        record->kind = *kind;
        qsizetype field = 1;
        if (form == ChangeFileForm::Upload) {
            record->utcDateTime = fields[field++].toString();
            // The time is only tested against the pattern; the record keeps the text as it came.
            if (!dateStringForSavingFromFormat(record->utcDateTime,
                                               QLatin1String(kDateTimePattern))) {
                return fail(QStringLiteral("its time is not a date and time"));
            }
        }
        // The || works from left to right, so the first field++ takes the table number and the
        // second the key. `field` then stands at the first field that belongs to the change
        // itself, 4 for an upload and 3 otherwise.
        if (!readNumber(fields[field++], &record->tableNumber, "table number") ||
            !readKey(fields[field++], record)) {
            return false;
        }
        return readChangeFields(fields, field, form, token, record);
    }
};

// As chooseChangeFileToken, leaving the refused tokens out too.
std::optional<QString> chooseTokenOtherThan(const QStringList& texts,
                                            const QSet<QString>& refused) {
    // The search starts at a random token and wraps round, trying each token at most once: with
    // 100 tokens and a start of 98 it goes 98, 99, 0 and on to 97.
    const int start = static_cast<int>(QRandomGenerator::global()->bounded(kTokenCount));
    for (int step = 0; step < kTokenCount; ++step) {
        const QString token = tokenNumber((start + step) % kTokenCount);
        if (!refused.contains(token) && recordTextTokenIsClear(token, texts)) {
            return token;
        }
    }
    return std::nullopt;
}

}  // namespace

// The token is clear of the plain texts only. Whether its scrambled end marker also turns up in
// scrambled records shows only when writeChangeFile renders the body.
std::optional<QString> chooseChangeFileToken(const QStringList& texts) {
    return chooseTokenOtherThan(texts, {});
}

WrittenChangeFile writeChangeFile(ChangeFileForm form, const std::vector<ChangeRecord>& records) {
    const QStringList texts = valueTexts(records);
    // A token clear of the values may still give a scrambled end marker that its scrambled
    // records hold: such a token is refused and another drawn.
    QSet<QString> refused;
    // Each round either returns or refuses one more token, so the loop ends after at most
    // kTokenCount rounds.
    while (const std::optional<QString> token = chooseTokenOtherThan(texts, refused)) {
        if (const std::optional<QString> body = renderedBody(form, records, *token)) {
            // Logged only once the body is accepted, so the records do not appear again for each
            // refused token.
            if (form == ChangeFileForm::Upload) {
                logUploadRecords(records, *token);
            }
            return {body->toUtf8(), *token, {}};
        }
        refused.insert(*token);
    }
    return {{}, {}, QStringLiteral("The changes hold the markers of every change-file token.")};
}

QStringList ParsedChangeFile::blobNames() const {
    QStringList names;
    for (const ChangeRecord& record : records) {
        // Names keep the order of their first use. The look-up goes through the list each time, so
        // the work grows with the square of the number of different names.
        if (record.isBlobUpdate() && !names.contains(record.value)) {
            names << record.value;
        }
    }
    return names;
}

ParsedChangeFile readChangeFile(ChangeFileForm form, const QByteArray& bytes) {
    auto refused = [](const QString& reason) { return ParsedChangeFile{{}, reason}; };
    // Tested on the raw bytes, before the decoding makes a second copy of the content.
    if (bytes.size() > kMaxChangeFileBytes) {
        return refused(
            QStringLiteral("The change file is larger than %1 bytes.").arg(kMaxChangeFileBytes));
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work when the result is turned into the QString, so hasError has a
    // meaning only after this line.
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        return refused(QStringLiteral("The change file is not UTF-8 text."));
    }
    if (!isToken(QStringView(text).left(2))) {
        return refused(QStringLiteral("The change file does not begin with a marker token."));
    }
    const QString token = text.left(2);
    const QString recordEnd = stringWithEncryption(recordEndMarker(token));
    // sliced needs at least two characters, which the token test has ensured. The pieces are views
    // into `text`, which therefore has to stay unchanged until the loop is done.
    const QList<QStringView> pieces = QStringView(text).sliced(2).split(recordEnd);
    // Every record ends with the end marker: text after the last one is a record cut short.
    if (!pieces.last().isEmpty()) {
        return refused(QStringLiteral(
            "The change file is cut short: its last record has no end. Nothing was applied."));
    }
    ParsedChangeFile file;
    // With E for the end marker, "aEbE" splits into a, b and an empty piece, and the loop stops
    // before that last one. A file of the token alone gives one empty piece and so no records.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (pieces[i].isEmpty()) {
            continue;
        }
        // The number counts records already read plus one, so empty pieces that were skipped do
        // not shift the number in a message.
        RecordReader reader{static_cast<qsizetype>(file.records.size()) + 1, {}};
        // Only a server file's records stand unscrambled.
        QString restored;
        // `restored` is declared outside this test because the fields cut in read are views into
        // it.
        if (form != ChangeFileForm::Server && !reader.restore(pieces[i], &restored)) {
            return refused(reader.error);
        }
        ChangeRecord record;
        if (!reader.read(form, form == ChangeFileForm::Server ? pieces[i] : QStringView(restored),
                         token, &record)) {
            return refused(reader.error);
        }
        file.records.push_back(std::move(record));
    }
    return file;
}

}  // namespace kestrin
