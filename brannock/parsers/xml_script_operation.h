// What the Final Draft and the Screenwriter import operations share: the document bytes, the
// event-driven reading with QXmlStreamReader (no external entities; the reader's entity-expansion
// limit stands), the two builders' results and numbering, and the operation body that reads,
// builds and reports one finish code.
//
// Thread and ownership: made on the owner thread, run once on a queue's worker thread; its
// results are read after the finish report. Nothing is shared while it runs.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamAttributes>
#include <functional>
#include <optional>
#include <vector>

#include "brannock/parsers/pdf_element.h"
#include "brannock/parsers/script_import_scene.h"
#include "brannock/parsers/script_import_script_element.h"
#include "brannock/parsers/script_import_script_part.h"
#include "brannock/parsers/script_limits.h"
#include "brannock/parsers/script_words.h"
#include "brannock/parsers/xml_script_paragraph.h"
#include "kestrin/platform/operation_queue.h"

namespace brannock {

// Finish codes of the XML operations.
inline constexpr qint64 kXMLFinishedOK = 101;
inline constexpr qint64 kXMLNotReadable = -10000;
inline constexpr qint64 kXMLNotAScript = -10001;
inline constexpr qint64 kXMLPagesNotLocked = -10002;
inline constexpr qint64 kXMLNoSceneNumbers = -10004;
// More elements, or more attributes on one element, than the caps below: no script is that large.
inline constexpr qint64 kXMLTooLarge = -10005;

// Caps far above any real script (a feature holds tens of thousands of elements, each with a
// handful of attributes).
inline constexpr qint64 kXMLMaxElements = kMaxScriptParagraphs;
inline constexpr int kXMLMaxAttributesPerElement = 100;

class XMLScriptOperation : public kestrin::Operation {
public:
    ~XMLScriptOperation() override;

    const QByteArray& scriptData() const { return m_scriptData; }
    bool okayWithoutSceneNumbers() const { return m_okayWithoutSceneNumbers; }
    void setScriptWords(ScriptWords words) { m_words = std::move(words); }

    // Reads, builds and reports: the operation's body on the worker thread. Cancellation is
    // checked before each element is read and once more before the report, not only as the read
    // begins: closing the revisions window cancels the read and waits for it, and a read that ran
    // on would hold the application to the end of a large or hostile document. A cancelled
    // operation reports nothing.
    void main() override;
    // The same reading and building on the caller's thread, with progress shown through
    // `showStatus` instead of the delegate; no second try without scene numbers.
    qint64 parseScriptData(const QByteArray& data,
                           const std::function<void(const QString&)>& showStatus);

    virtual qint64 determineScenesAndScriptParts() = 0;
    virtual qint64 determineScenesAndScriptPartsWithoutSceneNumbers() = 0;

    qint64 nextSceneID() const;
    qint64 nextScriptPartID() const;

    // Results of reading; an absent list reads as empty.
    const std::vector<XMLScriptParagraph>& paragraphs() const { return orEmpty(m_paragraphs); }
    const std::vector<ScriptImportScriptElement>& scriptElements() const {
        return orEmpty(m_scriptElements);
    }
    const QStringList& intExts() const { return orEmpty(m_intExts); }
    const QStringList& timesOfDay() const { return orEmpty(m_timesOfDay); }
    QString sceneIntroSeparator() const { return m_sceneIntroSeparator; }
    QString timesOfDaySeparator() const { return m_timesOfDaySeparator; }
    bool isScript() const { return m_isScript; }

    // Results of building.
    const std::vector<ScriptImportScene>& scenes() const { return m_scenes; }
    const std::vector<ScriptImportScriptPart>& scriptParts() const { return m_scriptParts; }
    const std::vector<PDFElement>& pdfElements() const { return m_pdfElements; }
    const QStringList& endOfActPages() const { return m_endOfActPages; }
    qint64 pageCount() const { return m_pageCount; }
    qint64 originalPagesCount() const { return m_originalPagesCount; }

protected:
    XMLScriptOperation(QByteArray scriptData, bool okayWithoutSceneNumbers);

    template <class T>
    static const T& orEmpty(const std::optional<T>& list) {
        static const T empty;
        return list ? *list : empty;
    }

    // Reading: called before each reading, then once per event in document order.
    virtual void prepareReading() {}
    virtual void startElement(QStringView name, const QXmlStreamAttributes& attributes) = 0;
    virtual void foundCharacters(QStringView text) = 0;
    virtual void endElement(QStringView name) = 0;

    // Delegate reports, dropped when the delegate is gone.
    virtual void reportReading() = 0;
    virtual void reportScene(const QString& sceneNumber) = 0;
    virtual void reportFinished(qint64 code) = 0;
    virtual QString parsingStatusText() const = 0;

    // Replaces the four result lists with empty ones when a build starts.
    void startBuilding();
    void appendScene(ScriptImportScene scene);
    void appendPart(ScriptImportScriptPart part);
    // Adds the page label unless an equal one is there.
    void addEndOfActPage(const QString& page);
    // One layout per element style whose name is one of the five paragraph kinds (and
    // "General" when `withGeneral`): indents in inches become points. `rightFromRightEdge` reads
    // the right indent from the right edge of an 8.5-inch page.
    void addLayoutsFromStyles(Qt::CaseSensitivity names, bool withGeneral, bool rightFromRightEdge);

    ScriptWords m_words;

    std::optional<std::vector<XMLScriptParagraph>> m_paragraphs;
    std::optional<std::vector<ScriptImportScriptElement>> m_scriptElements;
    std::optional<QStringList> m_characters;
    std::optional<QStringList> m_locations;
    std::optional<QStringList> m_intExts;
    std::optional<QStringList> m_timesOfDay;
    QString m_sceneIntroSeparator;
    QString m_timesOfDaySeparator;
    bool m_isScript = false;

    std::vector<ScriptImportScene> m_scenes;
    std::vector<ScriptImportScriptPart> m_scriptParts;
    std::vector<PDFElement> m_pdfElements;
    QStringList m_endOfActPages;
    qint64 m_pageCount = 0;
    qint64 m_originalPagesCount = 0;

private:
    enum class ReadOutcome { Read, NotReadable, TooLarge, Cancelled };

    // NotReadable for data that is not well-formed XML (or empty); TooLarge past the caps, a
    // start tag with too many attributes refused before the XML reader sees it.
    ReadOutcome readDocument(const QByteArray& data);

    QByteArray m_scriptData;
    bool m_okayWithoutSceneNumbers = false;
};

}  // namespace brannock
