// Reading runs the whole document through QXmlStreamReader and hands each start, run of
// characters and end to the subclass; QXmlStreamReader resolves no external entity and fails a
// document whose entities expand past its limit, which ends the operation with -10000. The
// element and attribute caps end it with -10005.

#include "brannock/parsers/xml_script_operation.h"

#include <QXmlStreamReader>

#include "brannock/parsers/xml_start_tag_scan.h"

namespace brannock {

// Turns an XML script into scenes, script parts and page layouts in two stages. The read stage
// feeds parser events to the subclass's handlers, which gather paragraphs and styles; the build
// stage, also in the subclass, works from those and adds its results through the append helpers
// here. A build starts only after a read that ended without error, cancel or cap, since a failed
// read may already have handed over part of the document. Both entry points run prepareReading,
// then readDocument, then the build, and differ in how the finish code reaches the caller.
XMLScriptOperation::XMLScriptOperation(QByteArray scriptData, bool okayWithoutSceneNumbers)
    : m_scriptData(std::move(scriptData)), m_okayWithoutSceneNumbers(okayWithoutSceneNumbers) {}

XMLScriptOperation::~XMLScriptOperation() = default;

void XMLScriptOperation::main() {
    reportReading();
    prepareReading();
    switch (readDocument(m_scriptData)) {
        case ReadOutcome::Cancelled:
            return;
        case ReadOutcome::NotReadable:
            reportFinished(kXMLNotReadable);
            return;
        case ReadOutcome::TooLarge:
            reportFinished(kXMLTooLarge);
            return;
        case ReadOutcome::Read:
            break;
    }
    qint64 code = determineScenesAndScriptParts();
    // Only this one code leads to a second build, and that build's code replaces the first. The
    // document is not read again: both builds use what the single read gathered.
    if (code == kXMLNoSceneNumbers && m_okayWithoutSceneNumbers) {
        code = determineScenesAndScriptPartsWithoutSceneNumbers();
    }
    // A cancel that arrives after the read's last event is caught here, so the build's code then
    // goes unreported.
    if (!isCancelled()) {
        reportFinished(code);
    }
}

qint64 XMLScriptOperation::parseScriptData(const QByteArray& data,
                                           const std::function<void(const QString&)>& showStatus) {
    if (showStatus) {
        showStatus(parsingStatusText());
    }
    prepareReading();
    switch (readDocument(data)) {
        // This path must return some code, so a cancelled read shares -10000 with a malformed
        // document.
        case ReadOutcome::Cancelled:
        case ReadOutcome::NotReadable:
            return kXMLNotReadable;
        case ReadOutcome::TooLarge:
            return kXMLTooLarge;
        case ReadOutcome::Read:
            break;
    }
    const qint64 code = determineScenesAndScriptParts();
    if (showStatus) {
        showStatus(QStringLiteral(""));
    }
    return code;
}

XMLScriptOperation::ReadOutcome XMLScriptOperation::readDocument(const QByteArray& data) {
    if (!startTagsWithinAttributeCap(data, kXMLMaxAttributesPerElement)) {
        return ReadOutcome::TooLarge;
    }
    QXmlStreamReader reader(data);
    // Names reach the handlers as written, prefix included, and xmlns declarations count as
    // ordinary attributes towards the cap.
    reader.setNamespaceProcessing(false);
    qint64 elements = 0;
    // atEnd also turns true on a parse error, so malformed input ends the loop and is told apart
    // by hasError below.
    while (!reader.atEnd()) {
        if (isCancelled()) {
            return ReadOutcome::Cancelled;
        }
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                // Counted here too: entities can add elements the scan of the bytes never saw.
                if (++elements > kXMLMaxElements ||
                    reader.attributes().size() > kXMLMaxAttributesPerElement) {
                    // The element that passes a cap is never handed on: with 100 attributes it
                    // goes through, with 101 the read stops here.
                    return ReadOutcome::TooLarge;
                }
                startElement(reader.qualifiedName(), reader.attributes());
                break;
            case QXmlStreamReader::Characters:
                // One stretch of text can arrive in several runs, for instance around a comment,
                // so a handler has to join them. The view is valid only until the next readNext.
                foundCharacters(reader.text());
                break;
            case QXmlStreamReader::EndElement:
                endElement(reader.qualifiedName());
                break;
            default:
                break;
        }
    }
    return reader.hasError() ? ReadOutcome::NotReadable : ReadOutcome::Read;
}

// Numbers follow the last scene appended, not the list's size: after ID 7 comes 8, and an empty
// list starts at 1. Appending out of order could therefore repeat an ID.
qint64 XMLScriptOperation::nextSceneID() const {
    return m_scenes.empty() ? 1 : m_scenes.back().sceneID + 1;
}

qint64 XMLScriptOperation::nextScriptPartID() const {
    return m_scriptParts.empty() ? 1 : m_scriptParts.back().scriptPartID + 1;
}

// What reading gathered stays, so a second build can start from the same paragraphs with IDs back
// at 1.
void XMLScriptOperation::startBuilding() {
    m_scenes.clear();
    m_scriptParts.clear();
    m_pdfElements.clear();
    m_endOfActPages.clear();
}

void XMLScriptOperation::appendScene(ScriptImportScene scene) {
    m_scenes.push_back(std::move(scene));
}

void XMLScriptOperation::appendPart(ScriptImportScriptPart part) {
    m_scriptParts.push_back(std::move(part));
}

void XMLScriptOperation::addEndOfActPage(const QString& page) {
    // The comparison is exact and case-sensitive, and labels keep the order in which they first
    // came.
    if (!m_endOfActPages.contains(page)) {
        m_endOfActPages.append(page);
    }
}

void XMLScriptOperation::addLayoutsFromStyles(Qt::CaseSensitivity names, bool withGeneral,
                                              bool rightFromRightEdge) {
    struct Layout {
        const char16_t* name;
        qint64 code;
    };
    static const Layout kLayouts[] = {
        {u"Scene Heading", kElementSceneHeading}, {u"Action", kElementAction},
        {u"Dialogue", kElementDialogue},          {u"Transition", kElementTransition},
        {u"Character", kElementCharacter},        {u"General", kElementGeneral}};
    for (const ScriptImportScriptElement& style : scriptElements()) {
        for (const Layout& layout : kLayouts) {
            if (layout.code == kElementGeneral && !withGeneral) {
                continue;
            }
            // The whole name must match, so a style called "Action 2" gets no layout. Two styles
            // with the same name each add one.
            if (style.elementType().compare(QStringView(layout.name), names) != 0) {
                continue;
            }
            PDFElement element;
            element.elementType = layout.code;
            element.leftIndent = style.leftIndent() * 72.0f;
            // Both readings give a position measured from the left edge: an indent of 1.25 from
            // the right edge becomes (8.5 - 1.25) * 72 = 522 points, the same as 7.25 taken
            // directly.
            element.maxRightPosition =
                rightFromRightEdge
                    ? static_cast<float>((8.5 - static_cast<double>(style.rightIndent())) * 72.0)
                    : style.rightIndent() * 72.0f;
            element.spaceBefore = style.spaceBefore();
            m_pdfElements.push_back(element);
            break;
        }
    }
}

}  // namespace brannock
