// The exchange-file reader: the whole file is scrambled text whose plain form holds tagged
// blocks (watermark, page count, layouts, scenes, parts, end-of-act pages) in any order; each
// record inside a block is scrambled once more. A record without its closing tag ends the walk
// and marks the file damaged, so a broken file can never send the reader round again.

#include <QStringView>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"

namespace brannock {

namespace {

QString field(const QString& record, const QString& tag) {
    return kestrin::getValueForTag(record, tag, 0);
}

qint64 integerField(const QString& record, const QString& tag) {
    return leadingInteger(field(record, tag));
}

// Calls `handle` with the descrambled content of each record of `block` in order; stops at the
// first empty record. False when a record has no closing tag or does not descramble.
template <class Handle>
bool walkRecords(const QString& block, const QString& tag, Handle handle) {
    // The brackets are part of the match, so a search for SCRIPTIMPORTSCENE does not stop at the
    // SCRIPTIMPORTSCENES tag.
    const QString open = u'<' + tag + u'>';
    const QString close = QStringLiteral("</") + tag + u'>';
    // Moves past a closing tag on each turn, so the loop must end. In <A>xx</A><A>yy</A> the first
    // content starts at 3, its closing tag is at 5, and the next search begins at 9.
    qsizetype position = 0;
    for (;;) {
        const qsizetype start = block.indexOf(open, position, Qt::CaseInsensitive);
        if (start < 0) {
            return true;
        }
        const qsizetype contentStart = start + open.size();
        const qsizetype end = block.indexOf(close, contentStart, Qt::CaseInsensitive);
        // Records handled before the broken one stay in the results; only the rest of the block is
        // lost.
        if (end < 0) {
            return false;
        }
        bool ok = false;
        const QString record = kestrin::stringWithDecryption(
            block.mid(contentStart, end - contentStart), QByteArrayView(), &ok);
        // Tells a record that failed to descramble from one that is truly empty, which ends the
        // block below without marking damage.
        if (!ok) {
            return false;
        }
        if (record.isEmpty()) {
            return true;
        }
        handle(record);
        position = end + close.size();
    }
}

}  // namespace

// Each block is looked up by its tag, so its place in the file does not matter, but scenes are
// handled before parts whatever the file's order. The delegate is locked once and so stays alive
// for the whole read. The outcome goes out through oskelarEncryptedFinished(), not through
// reportFinished().
void PDFParsedScript::parseOskelarEncryptedFileContents() {
    const auto delegate = m_delegate.lock();
    if (delegate) {
        delegate->oskelarEncryptedWillReadFile(*this);
    }
    bool ok = false;
    const QString plain =
        kestrin::stringWithDecryption(m_oskelarEncryptedFileContents, QByteArrayView(), &ok);
    // Damage is only ever added to this flag. Since |= evaluates its right side regardless, the
    // later blocks are still walked after an earlier one failed, and whatever they yield is kept.
    bool damaged = !ok;

    m_results.waterMark = field(plain, QStringLiteral("WATERMARK"));
    m_results.pageCount = integerField(plain, QStringLiteral("PAGECOUNT"));

    damaged |= !walkRecords(
        field(plain, QStringLiteral("ELEMENTS")), QStringLiteral("PDFELEMENT"),
        [this](const QString& record) {
            // Only the layouts already present move; space before is not
            // read.
            const qint64 type = integerField(record, QStringLiteral("ELEMENTTYPE"));
            // The file's values replace the bounds, unlike updateElementType(), which only widens
            // them. A left indent of 300 over the default 288 is stored as 300 here, while
            // updateElementType() would leave 288. A type with no layout is ignored.
            for (PDFElement& element : m_results.elements) {
                if (element.elementType == type) {
                    element.leftIndent =
                        kestrin::floatValue(field(record, QStringLiteral("LEFTINDENT")));
                    element.maxRightPosition =
                        kestrin::floatValue(field(record, QStringLiteral("MAXRIGHTPOSITION")));
                    break;
                }
            }
        });

    // The delegate is captured by reference, which holds because walkRecords() calls the handler
    // before it returns.
    damaged |=
        !walkRecords(field(plain, QStringLiteral("SCRIPTIMPORTSCENES")),
                     QStringLiteral("SCRIPTIMPORTSCENE"), [this, &delegate](const QString& record) {
                         ScriptImportScene scene;
                         scene.sceneID = integerField(record, QStringLiteral("SCENEID"));
                         scene.sceneNumber = field(record, QStringLiteral("SCENENUMBER"));
                         // The scene number is read before this call because the delegate is given
                         // it. The scene is not yet in m_results at that moment.
                         if (delegate) {
                             delegate->oskelarEncryptedWillParseScene(*this, scene.sceneNumber);
                         }
                         scene.sortOrder = integerField(record, QStringLiteral("SORTORDER"));
                         scene.act = field(record, QStringLiteral("ACT"));
                         scene.scriptPageNumber = field(record, QStringLiteral("SCRIPTPAGENUMBER"));
                         scene.includedFlag = integerField(record, QStringLiteral("INCLUDEDFLAG"));
                         scene.slug = field(record, QStringLiteral("SLUG"));
                         scene.hasHeading = integerField(record, QStringLiteral("HASHEADING"));
                         // Scenes keep the file's order and IDs. nextSceneID() looks at the last
                         // one, so after IDs 1, 2 and 7 it gives 8.
                         m_results.scenes.push_back(std::move(scene));
                     });

    // Sent even when the file holds no parts, since the block has not been looked at yet.
    if (delegate) {
        delegate->oskelarEncryptedWillParseScriptParagraphs(*this);
    }
    damaged |=
        !walkRecords(field(plain, QStringLiteral("SCRIPTIMPORTSCRIPTPARTS")),
                     QStringLiteral("SCRIPTIMPORTSCRIPTPART"), [this](const QString& record) {
                         ScriptImportScriptPart part;
                         part.scriptPartID = integerField(record, QStringLiteral("SCRIPTPARTID"));
                         // This ID is what ties a part to its scene; it is stored as the file
                         // gives it.
                         part.sceneID = integerField(record, QStringLiteral("SCENEID"));
                         part.pageNumber = field(record, QStringLiteral("PAGENUMBER"));
                         part.pageOrder = integerField(record, QStringLiteral("PAGEORDER"));
                         part.partType = integerField(record, QStringLiteral("PARTTYPE"));
                         part.scriptText = field(record, QStringLiteral("SCRIPTTEXT"));
                         part.character = field(record, QStringLiteral("CHARACTER"));
                         part.lines = integerField(record, QStringLiteral("LINES"));
                         part.dialogueNumber = field(record, QStringLiteral("DIALOGUENUMBER"));
                         m_results.scriptParts.push_back(std::move(part));
                     });

    // These records hold no inner tags: the whole descrambled text is the page.
    damaged |=
        !walkRecords(field(plain, QStringLiteral("ENDOFACTPAGES")), QStringLiteral("ENDOFACTPAGE"),
                     [this](const QString& page) { m_results.endOfActPages.append(page); });

    // Damage outranks the rest. A file that breaks after 40 good scenes is Damaged, not Read,
    // though those scenes remain in m_results. NoScenes therefore means that every walk ended
    // cleanly but none gave a scene.
    m_exchangeFileOutcome = damaged                    ? ExchangeFileOutcome::Damaged
                            : m_results.scenes.empty() ? ExchangeFileOutcome::NoScenes
                                                       : ExchangeFileOutcome::Read;
    // Comes after the outcome is set, so the delegate can read it from inside the call.
    if (delegate) {
        delegate->oskelarEncryptedFinished(*this);
    }
}

}  // namespace brannock
