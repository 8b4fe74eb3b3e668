// The refusal messages of the import flow, built from what the length check and the zip
// extraction found; numbers and names are filled in one pass, so a name holding "%1" stays as it
// is.

#include "app/import/import_refusal_text.h"

#include "app/import/tr.h"

#include <QFileInfo>

namespace tarvo {

namespace {

// Refused entries named one by one; the rest are counted.
constexpr qsizetype kNamedRefusals = 5;
// 1,048,576 bytes, held in 64 bits like the sizes it divides.
constexpr qint64 kMegabyte = qint64(1) << 20;

// Free functions have no tr of their own, so the texts of these messages are looked up through
// import::Tr.
QString refusalText(const char* source) {
    return import::Tr::tr(source);
}

// The scene as the user finds it in the script: by number, else by the start of its heading, else
// by its place.
QString sceneName(const brannock::OverlongText& overlong) {
    // The result is put into the middle of a sentence, so it starts in lower case: number "12A"
    // gives "scene 12A", and the message reads "The heading of scene 12A is ...".
    if (!overlong.sceneNumber.isEmpty()) {
        return refusalText("scene %1").arg(overlong.sceneNumber);
    }
    if (!overlong.sceneStart.isEmpty()) {
        return refusalText("the scene \u201c%1\u201d").arg(overlong.sceneStart);
    }
    return refusalText("the scene at place %1 in the script").arg(overlong.scenePlace);
}

// Never rounds, so the limit shown is the limit applied: 52,428,800 bytes give "50 MB", while
// 1,500,000 are no whole number of megabytes and give "1500000 bytes".
QString sizeText(qint64 bytes) {
    return bytes % kMegabyte == 0 ? refusalText("%1 MB").arg(bytes / kMegabyte)
                                  : refusalText("%1 bytes").arg(bytes);
}

// One sentence for one refused entry. The limits must be the ones the extraction ran with, because
// the sentences quote them as the reason. The switch has no default, so a new reason needs a case
// here; without one its sentence would be empty.
QString refusalSentence(const brannock::ZipRefusal& refusal, const brannock::ZipLimits& limits) {
    using Reason = brannock::ZipRefusal::Reason;
    switch (refusal.reason) {
        case Reason::LeavesFolder:
            return refusalText(
                       "\u201c%1\u201d has a name that leads outside the archive's folder, so it "
                       "was not unpacked.")
                .arg(refusal.entry);
        case Reason::Link:
            return refusalText(
                       "\u201c%1\u201d is a link to another file, and links are never unpacked.")
                .arg(refusal.entry);
        case Reason::Encrypted:
            return refusalText(
                       "\u201c%1\u201d is encrypted, and Tarvo cannot unpack encrypted entries.")
                .arg(refusal.entry);
        case Reason::EntryTooLarge:
            // Both values go in by one call, so an entry whose name holds "%2" keeps it instead of
            // swallowing the size.
            return refusalText(
                       "\u201c%1\u201d unpacks to more than %2, the most one entry may "
                       "unpack to.")
                .arg(refusal.entry, sizeText(limits.maxEntryBytes));
        case Reason::ArchiveTooLarge:
            // The entry named is the one that took the total past the cap; it need not be large
            // itself.
            return refusalText(
                       "Unpacking \u201c%1\u201d took the archive past %2, the most a whole "
                       "archive may unpack to.")
                .arg(refusal.entry, sizeText(limits.maxTotalBytes));
        case Reason::TooManyEntries:
            // The count is made a string first, so that it and the entry's name can be filled in
            // by the same single call.
            return refusalText(
                       "The archive holds more than %1 entries, the most one archive may hold; "
                       "\u201c%2\u201d and the entries after it were not unpacked.")
                .arg(QString::number(limits.maxEntries), refusal.entry);
        case Reason::Damaged:
            return refusalText("\u201c%1\u201d is damaged and cannot be unpacked.")
                .arg(refusal.entry);
        case Reason::NotWritten:
            return refusalText("\u201c%1\u201d could not be written to the import's folder.")
                .arg(refusal.entry);
    }
    return QString();
}

}  // namespace

// The kind picks the pattern, and one shared call fills it. Each pattern therefore has to use %1
// for the scene, %2 for the length found and %3 for the limit: a heading of 300 characters in
// scene 7 with a limit of 250 reads "The heading of scene 7 is 300 characters long; a heading may
// have at most 250."
QString overlongTextMessage(const brannock::OverlongText& overlong) {
    using Kind = brannock::OverlongText::Kind;
    QString pattern;
    switch (overlong.kind) {
        case Kind::SceneNumber:
            pattern = refusalText(
                "The scene number of %1 is %2 characters long; a scene number may "
                "have at most %3.");
            break;
        case Kind::Heading:
            pattern = refusalText(
                "The heading of %1 is %2 characters long; a heading may have at "
                "most %3.");
            break;
        case Kind::Cue:
            pattern = refusalText(
                "A character cue in %1 is %2 characters long; a cue may have at "
                "most %3.");
            break;
        case Kind::Paragraph:
            pattern = refusalText(
                "A paragraph in %1 is %2 characters long; a paragraph may have at "
                "most %3.");
            break;
    }
    // One pass, so a heading holding "%2" stays as written.
    return pattern.arg(sceneName(overlong), QString::number(overlong.length),
                       QString::number(overlong.limit)) +
           u' ' + refusalText("The script was not imported, and the production is as it was.");
}

// Looks through the whole list, since refusals of single entries, such as links, may stand before
// the one that passed a cap. The first cap found is reported. The driver takes a result that is
// not empty as the sign to refuse the archive, even when a file was extracted from it.
QString zipCapMessage(const QString& archivePath, const brannock::ZipExtractionResult& result,
                      const brannock::ZipLimits& limits) {
    using Reason = brannock::ZipRefusal::Reason;
    for (const brannock::ZipRefusal& refusal : result.refusals) {
        // EntryTooLarge is left out on purpose of this test: it concerns a single entry and does
        // not condemn the rest of the archive.
        if (refusal.reason == Reason::ArchiveTooLarge || refusal.reason == Reason::TooManyEntries) {
            return refusalText(
                       "The zip archive \u201c%1\u201d holds more than Tarvo unpacks for "
                       "an import, so nothing of it was imported.")
                       .arg(QFileInfo(archivePath).fileName()) +
                   u' ' + refusalSentence(refusal, limits);
        }
    }
    return QString();
}

// Each pattern has the limit as its one place to fill, so the call after the switch serves them
// all. The message tells the limit but not how far the script went past it.
QString scriptLimitMessage(const brannock::ScriptLimitPassed& passed) {
    using Kind = brannock::ScriptLimitPassed::Kind;
    QString pattern;
    switch (passed.kind) {
        case Kind::Scenes:
            pattern = refusalText(
                "The script holds more than %1 scenes, the most a script may "
                "hold.");
            break;
        case Kind::Paragraphs:
            pattern = refusalText(
                "The script holds more than %1 paragraphs (lines of a text "
                "file), the most a script may hold.");
            break;
        case Kind::Characters:
            pattern = refusalText(
                "The script holds more than %1 characters of text, the most a "
                "script may hold.");
            break;
    }
    return pattern.arg(passed.limit) + u' ' +
           refusalText("The script was not imported, and the production is as it was.");
}

QString zipRefusalMessage(const QString& archivePath, const brannock::ZipExtractionResult& result,
                          const brannock::ZipLimits& limits) {
    // Just the file's name is shown, without its folders.
    const QString archive = QFileInfo(archivePath).fileName();
    // A file that is no zip archive yields no file either.
    if (!result.opened || result.refusals.isEmpty()) {
        return refusalText("The zip file doesn't seem to contain a file.");
    }
    // The sentences are collected in a list and joined by blanks at the end, so none of them needs
    // a trailing blank of its own.
    QStringList sentences{
        refusalText("The zip archive \u201c%1\u201d holds no file Tarvo could unpack.")
            .arg(archive)};
    // With 8 refusals the message has the opening sentence, 5 sentences for the first entries and
    // "3 more entries were refused."; with 5 or fewer that last sentence is left out.
    for (qsizetype index = 0; index < result.refusals.size() && index < kNamedRefusals; ++index) {
        sentences.append(refusalSentence(result.refusals[index], limits));
    }
    if (result.refusals.size() > kNamedRefusals) {
        sentences.append(refusalText("%1 more entries were refused.")
                             .arg(result.refusals.size() - kNamedRefusals));
    }
    return sentences.join(u' ');
}

}  // namespace tarvo
