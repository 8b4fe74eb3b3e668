// Final Draft reading: the three handlers that QXmlStreamReader's events drive. Element names and
// attribute values compare exactly. Flags named in..., is... and the title-page flag are on from
// their element's start to its end and are not counted, so a nested element of the same name
// ends the state.

#include "brannock/parsers/xml_parsed_script.h"

#include <algorithm>
#include <limits>

#include "brannock/parsers/parser_text.h"
#include "kestrin/core/string_utilities.h"

namespace brannock {

namespace {

// An element name, read once per start and end so that the handlers compare small numbers.
enum class Element {
    // Also the answer for names the table lacks. Such an element is still handled: its start turns
    // collecting off at the foot of startElement, unless an earlier state returned first.
    Other,
    Paragraph,
    Text,
    Character,
    Characters,
    DualDialogue,
    ElementSettings,
    FinalDraft,
    HeaderAndFooter,
    Location,
    Locations,
    LockedPage,
    LockedPages,
    OmittedScene,
    ParagraphSpec,
    Picture,
    SceneIntro,
    SceneIntros,
    SceneProperties,
    ScriptNote,
    Shot,
    TimeOfDay,
    TimesOfDay,
    TitlePage,
    Watermarking,
};

// The elements the reader acts on, the commonest first.
constexpr struct {
    QStringView name;
    Element element;
} kElements[] = {
    {u"Paragraph", Element::Paragraph},       {u"Text", Element::Text},
    {u"Character", Element::Character},       {u"Characters", Element::Characters},
    {u"DualDialogue", Element::DualDialogue}, {u"ElementSettings", Element::ElementSettings},
    {u"FinalDraft", Element::FinalDraft},     {u"HeaderAndFooter", Element::HeaderAndFooter},
    {u"Location", Element::Location},         {u"Locations", Element::Locations},
    {u"LockedPage", Element::LockedPage},     {u"LockedPages", Element::LockedPages},
    {u"OmittedScene", Element::OmittedScene}, {u"ParagraphSpec", Element::ParagraphSpec},
    {u"Picture", Element::Picture},           {u"SceneIntro", Element::SceneIntro},
    {u"SceneIntros", Element::SceneIntros},   {u"SceneProperties", Element::SceneProperties},
    {u"ScriptNote", Element::ScriptNote},     {u"Shot", Element::Shot},
    {u"TimeOfDay", Element::TimeOfDay},       {u"TimesOfDay", Element::TimesOfDay},
    {u"TitlePage", Element::TitlePage},       {u"Watermarking", Element::Watermarking},
};

// The element of a name, compared exactly; Other for any the reader does not act on.
Element elementOf(QStringView name) {
    // A plain scan of two dozen names: "Paragraph" matches at the first comparison, while a name
    // the table lacks costs the whole scan.
    for (const auto& known : kElements) {
        if (known.name == name) {
            return known.element;
        }
    }
    return Element::Other;
}

// Lets callers tell an absent attribute from an empty one, so that a field keeps its default when
// the file says nothing about it.
bool has(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    return attributes.hasAttribute(name);
}

// Makes a copy of its own, because the view from value() is tied to the attributes of the current
// event while the stored paragraphs and styles outlive it.
QString value(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    return attributes.value(name).toString();
}

}  // namespace

XMLParsedScript::XMLParsedScript(QByteArray scriptData)
    : XMLParsedScript(std::move(scriptData), false) {}

XMLParsedScript::XMLParsedScript(QByteArray scriptData, bool okayWithoutSceneNumbers)
    : XMLScriptOperation(std::move(scriptData), okayWithoutSceneNumbers) {
    setName(QStringLiteral("ParseFinalDraftXML"));
}

std::shared_ptr<XMLParsedScript> XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(
    QByteArray scriptData) {
    // Uses new because the two-argument constructor is private: std::make_shared would call it
    // from outside the class and not compile.
    return std::shared_ptr<XMLParsedScript>(new XMLParsedScript(std::move(scriptData), true));
}

void XMLParsedScript::reportReading() {
    // lock() gives a shared pointer that keeps the delegate alive until the call returns. The
    // other two reports do the same.
    if (const auto delegate = m_delegate.lock()) {
        delegate->xmlParsedScriptIsReadingTheFile(*this);
    }
}

void XMLParsedScript::reportScene(const QString& sceneNumber) {
    if (const auto delegate = m_delegate.lock()) {
        delegate->xmlParsedScriptWillParseScene(*this, sceneNumber);
    }
}

void XMLParsedScript::reportFinished(qint64 code) {
    if (const auto delegate = m_delegate.lock()) {
        delegate->xmlParsedScriptDidFinish(*this, code);
    }
}

QString XMLParsedScript::parsingStatusText() const {
    return QStringLiteral("Parsing Final Draft file...");
}

// Adds to text already begun and never begins it: foundCharacters creates m_collected, and while
// it is unset the call changes nothing.
void XMLParsedScript::appendCollected(const QString& text) {
    if (m_collected) {
        *m_collected += text;
    }
}

// Emptying the store belongs to the job: without it the text of one list entry or cue would run
// into the next. Callers that want the text untrimmed, such as endParagraph, read m_collected
// themselves.
QString XMLParsedScript::takeTrimmedCollected() {
    const QString text = m_collected ? m_collected->trimmed() : QStringLiteral("");
    m_collected.reset();
    return text;
}

// QString shares its characters between copies, so returning the kept text instead of making a new
// one is what saves the memory. The list holds a script's few paragraph kinds, which keeps a
// linear search cheap.
QString XMLParsedScript::sharedParagraphType(QStringView type) {
    for (const QString& known : m_paragraphTypes) {
        if (known == type) {
            return known;
        }
    }
    m_paragraphTypes.push_back(type.toString());
    return m_paragraphTypes.back();
}

// Adding to or erasing from m_started can move or destroy the paragraph that m_current points at,
// so the pointer is derived anew rather than kept. With nothing started it becomes null, which
// foundCharacters takes as being outside a paragraph.
void XMLParsedScript::setCurrentToLastStarted() {
    m_current = m_started.empty() ? nullptr : &m_started.back();
}

// The order of the tests matters: states that hide content come first, then paragraphs, then text
// inside a paragraph, and last the settings and lists, which are reached with collecting turned
// off.
void XMLParsedScript::startElement(QStringView name, const QXmlStreamAttributes& attributes) {
    const Element element = elementOf(name);
    // Inside an omitted scene or a note no start is acted on, so their paragraphs never enter
    // m_started. endElement ignores the matching ends, which keeps the paragraph around them open.
    if (m_isOmitted || m_inScriptNote) {
        return;
    }
    if (element == Element::TitlePage) {
        m_ignoreTitlePage = true;
    }
    if (element == Element::HeaderAndFooter || element == Element::Watermarking) {
        m_inPageDecoration = true;
    }
    // Returns before collecting is turned off further down. A note in the middle of a Text leaves
    // m_okToGetCharacters and m_currentElementIsText as they were, so the paragraph's own text
    // goes on after the note.
    if (element == Element::ScriptNote) {
        m_inScriptNote = true;
        return;
    }
    if (element == Element::FinalDraft) {
        m_isFinalDraft = true;
        // Both builders ask for this flag and for m_isFinalDraft, and return kXMLNotAScript when
        // either is missing.
        if (attributes.value(QLatin1StringView("DocumentType")) == u"Script") {
            m_isScript = true;
        }
        // The numbered builder compares the version with 1: for other versions it passes over
        // ScriptNote paragraphs before it counts positions.
        if (has(attributes, QLatin1StringView("Version"))) {
            m_finalDraftVersion = leadingInteger(attributes.value(QLatin1StringView("Version")));
        }
        return;
    }
    if (element == Element::Character || element == Element::Location ||
        element == Element::SceneIntro || element == Element::TimeOfDay ||
        element == Element::Shot) {
        m_okToGetCharacters = true;
        return;
    }
    const bool paragraph = element == Element::Paragraph;
    if (paragraph) {
        // Counts skipped paragraphs too. The value matters only as a change: foundCharacters
        // compares it with the last one it saw to know that a new speech paragraph has begun.
        ++m_paragraphCounter;
    }
    if (paragraph && !m_isDualDialog && !m_inSceneProperties && !skippingParagraphs()) {
        if (!m_paragraphs) {
            m_paragraphs.emplace();
            // Reserves one slot for each hundred bytes of the file, once, at the first paragraph:
            // 500,000 bytes give 5,000 slots. It is an estimate; the list still grows past it.
            m_paragraphs->reserve(static_cast<std::size_t>(scriptData().size() / 100));
        }
        // Text left over from before must not become the beginning of this paragraph.
        m_collected.reset();
        m_current = &m_started.emplace_back();
        if (has(attributes, QLatin1StringView("Type"))) {
            m_current->paragraphType =
                sharedParagraphType(attributes.value(QLatin1StringView("Type")));
        }
        if (attributes.value(QLatin1StringView("Style")) == u"AllCaps") {
            m_allCaps = true;
        }
        if (has(attributes, QLatin1StringView("Number"))) {
            const QString number = value(attributes, QLatin1StringView("Number"));
            // A continued number such as "12 Cont'd" is not stored, in whatever case it is
            // written. The field stays empty, so in a numbered build a paragraph that is no
            // heading does not open a second scene for it.
            if (!number.toUpper().contains(u"CONT")) {
                m_current->sceneNumber = number;
            }
        }
        if (has(attributes, QLatin1StringView("LeftIndent"))) {
            m_current->leftIndent =
                kestrin::floatValue(attributes.value(QLatin1StringView("LeftIndent")));
        }
        if (has(attributes, QLatin1StringView("RightIndent"))) {
            m_current->rightIndent =
                kestrin::floatValue(attributes.value(QLatin1StringView("RightIndent")));
        }
        m_okToGetCharacters = true;
        return;
    }
    if (paragraph && m_isDualDialog && !m_inSceneProperties && !skippingParagraphs()) {
        // A speech of the dual dialogue: its type tells what the next text is.
        if (m_current && has(attributes, QLatin1StringView("Type"))) {
            // All speeches of a dual dialogue share the one paragraph m_dual, so its type is
            // overwritten at each inner paragraph. endDualDialogue puts "DualDialogue" back.
            m_current->paragraphType = value(attributes, QLatin1StringView("Type"));
            // A cue closes the speech before it. For ANN "Hi", BOB "Yo": ANN's cue stores an empty
            // left speech, BOB's cue replaces it with "Hi", and "Yo" stays collected until
            // endDualDialogue takes it as the right speech.
            if (m_current->paragraphType == u"Character" && m_current->rightCharacter.isEmpty()) {
                m_current->leftDialogue = takeTrimmedCollected();
            }
        }
        m_okToGetCharacters = true;
        return;
    }
    if (m_current) {
        if (element == Element::Text) {
            m_currentElementIsText = true;
            m_okToGetCharacters = true;
            return;
        }
        if (element == Element::Picture) {
            appendCollected(QStringLiteral("??"));
            return;
        }
    }
    // From here on an element is no script text. Collecting stays off until a paragraph, a Text
    // inside one or a list entry turns it on again.
    m_okToGetCharacters = false;
    if (element == Element::SceneProperties) {
        if (m_current && has(attributes, QLatin1StringView("Title"))) {
            m_current->slug = value(attributes, QLatin1StringView("Title"));
        }
        if (m_current && has(attributes, QLatin1StringView("Page"))) {
            // The builder without scene numbers puts the scene's parts on this page.
            m_current->sceneStartingPageNumber = value(attributes, QLatin1StringView("Page"));
        }
        // Paragraphs inside the properties, starts and ends alike, are passed over while this is
        // on. Otherwise their end would close the heading that holds them.
        m_inSceneProperties = true;
        return;
    }
    if (element == Element::OmittedScene) {
        if (m_current) {
            m_current->omitted = true;
            // The numbered builder moves its position by 2 for each omitted scene, so three of
            // them count as 6 characters and later locked pages still fall in the right place.
            ++m_current->numberOfOmittedScenes;
        }
        m_isOmitted = true;
        return;
    }
    if (element == Element::LockedPages) {
        // The list exists as soon as LockedPages is seen, so hasPageOffsets() can be true with no
        // page in it. The numbered build tests for an empty list instead and returns
        // kXMLPagesNotLocked.
        if (!m_pageOffsets) {
            m_pageOffsets.emplace();
        }
        return;
    }
    if (element == Element::LockedPage) {
        m_currentPageOffset.emplace();
        if (has(attributes, QLatin1StringView("PageNumber"))) {
            m_currentPageOffset->pageNumber = value(attributes, QLatin1StringView("PageNumber"));
        }
        if (has(attributes, QLatin1StringView("Position"))) {
            // Holds the position within 32 bits: 3,000,000,000 becomes 2,147,483,647.
            m_currentPageOffset->offset = std::clamp<qint64>(
                leadingInteger(attributes.value(QLatin1StringView("Position"))),
                std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        }
        return;
    }
    if (element == Element::SceneIntros) {
        // A second SceneIntros adds to the same list, while its separator replaces the earlier
        // one, with a null string if it names none. TimesOfDay works the same way.
        if (!m_intExts) {
            m_intExts.emplace();
        }
        m_sceneIntroSeparator = has(attributes, QLatin1StringView("Separator"))
                                    ? value(attributes, QLatin1StringView("Separator"))
                                    : QString();
        return;
    }
    if (element == Element::TimesOfDay) {
        if (!m_timesOfDay) {
            m_timesOfDay.emplace();
        }
        m_timesOfDaySeparator = has(attributes, QLatin1StringView("Separator"))
                                    ? value(attributes, QLatin1StringView("Separator"))
                                    : QString();
        return;
    }
    if (element == Element::ElementSettings) {
        if (!m_scriptElements) {
            m_scriptElements.emplace();
        }
        m_currentElement.emplace();
        if (has(attributes, QLatin1StringView("Type"))) {
            m_currentElement->setElementType(value(attributes, QLatin1StringView("Type")));
        }
        return;
    }
    if (element == Element::ParagraphSpec) {
        if (m_currentElement) {
            if (has(attributes, QLatin1StringView("LeftIndent"))) {
                m_currentElement->setLeftIndent(
                    kestrin::floatValue(attributes.value(QLatin1StringView("LeftIndent"))));
            }
            if (has(attributes, QLatin1StringView("RightIndent"))) {
                m_currentElement->setRightIndent(
                    kestrin::floatValue(attributes.value(QLatin1StringView("RightIndent"))));
            }
            if (has(attributes, QLatin1StringView("Alignment"))) {
                m_currentElement->setAlignment(value(attributes, QLatin1StringView("Alignment")));
            }
            if (has(attributes, QLatin1StringView("SpaceBefore"))) {
                m_currentElement->setSpaceBefore(
                    leadingInteger(attributes.value(QLatin1StringView("SpaceBefore"))));
            }
        }
        return;
    }
    if (element == Element::Characters) {
        if (!m_characters) {
            m_characters.emplace();
        }
        return;
    }
    if (element == Element::Locations) {
        if (!m_locations) {
            m_locations.emplace();
        }
    }
    if (element == Element::DualDialogue) {
        m_isDualDialog = true;
        // The pair lives outside m_started, so the paragraph around it stays there untouched and
        // becomes current again when the pair ends.
        m_dual = std::make_unique<XMLScriptParagraph>();
        m_dual->paragraphType = QStringLiteral("DualDialogue");
        m_current = m_dual.get();
        m_okToGetCharacters = false;
    }
}

void XMLParsedScript::foundCharacters(QStringView text) {
    if (!m_okToGetCharacters || m_inSceneProperties || m_inScriptNote) {
        return;
    }
    if (!m_collected) {
        m_collected.emplace(QStringLiteral(""));
    }
    // One run uses up the flag; the runs after it are judged by the kind of paragraph.
    if (m_allCaps) {
        *m_collected += text.toString().toUpper();
        m_allCaps = false;
        return;
    }
    // Outside a paragraph the text belongs to a list entry, such as a location or a time of day,
    // and is kept as written.
    if (!m_current) {
        *m_collected += text;
        return;
    }
    // Drops what stands between the Text elements of a paragraph, such as the line breaks and
    // indents of the XML.
    if (!m_currentElementIsText) {
        return;
    }
    const QString& type = m_current->paragraphType;
    // Tested before the dual dialogue, so cues inside a pair are put in capitals here as well.
    if (type == u"Scene Heading" || type == u"Character" || type == u"Transition") {
        *m_collected += text.toString().toUpper();
    } else if (m_isDualDialog) {
        // Inside a pair, kinds that none of these branches name add nothing to the speech.
        const bool songLyrics = isSongLyrics(type);
        if (type == u"Parenthetical") {
            // Each run of a parenthetical is a line of its own.
            if (!m_collected->isEmpty()) {
                *m_collected += u'\n';
            }
            *m_collected += QStringLiteral("     ");
            *m_collected += text;
            *m_collected += u'\n';
        } else if (type == u"Dialogue" || songLyrics) {
            // A new speech paragraph starts on a new line.
            if (m_lastParagraphCounter != m_paragraphCounter && !m_collected->isEmpty()) {
                *m_collected += u'\n';
            }
            *m_collected += songLyrics ? text.toString().toUpper() : text.toString();
        }
    } else if (isSongLyrics(type)) {
        *m_collected += text.toString().toUpper();
    } else {
        *m_collected += text;
    }
    // Lets a second run of the same speech join the first: in a dual dialogue "Get " and "out"
    // give "Get out", while a run from the next paragraph starts on a new line.
    m_lastParagraphCounter = m_paragraphCounter;
}

void XMLParsedScript::endElement(QStringView name) {
    const Element element = elementOf(name);
    if (m_isOmitted && element != Element::OmittedScene) {
        return;
    }
    if (element == Element::OmittedScene) {
        m_isOmitted = false;
        return;
    }
    if (element == Element::TitlePage) {
        m_ignoreTitlePage = false;
        return;
    }
    if (element == Element::HeaderAndFooter || element == Element::Watermarking) {
        m_inPageDecoration = false;
        return;
    }
    // Must stand before the m_inScriptNote test below, which would swallow this end and leave the
    // reader inside the note. The paragraph added is a marker without text, kept in its place
    // among the others.
    if (element == Element::ScriptNote) {
        if (m_paragraphs) {
            XMLScriptParagraph note;
            note.paragraphType = QStringLiteral("ScriptNote");
            m_paragraphs->push_back(std::move(note));
        }
        m_inScriptNote = false;
        return;
    }
    if (m_inScriptNote) {
        return;
    }
    if (element == Element::LockedPage) {
        if (m_pageOffsets && m_currentPageOffset) {
            m_pageOffsets->push_back(*m_currentPageOffset);
        }
        return;
    }
    const auto addEntry = [this](std::optional<QStringList>& list) {
        // Takes the text even when there is no list to add it to, so that an entry outside its
        // container is dropped and does not leak into the next one.
        const QString entry = takeTrimmedCollected();
        if (list) {
            list->append(entry);
        }
    };
    if (element == Element::SceneIntro) {
        addEntry(m_intExts);
        return;
    }
    if (element == Element::TimeOfDay) {
        addEntry(m_timesOfDay);
        return;
    }
    if (element == Element::ParagraphSpec) {
        // A style is listed when its ParagraphSpec ends, not its ElementSettings, so settings
        // without a ParagraphSpec leave no style.
        if (m_scriptElements && m_currentElement) {
            m_scriptElements->push_back(*m_currentElement);
        }
        return;
    }
    if (element == Element::Character) {
        addEntry(m_characters);
        return;
    }
    if (element == Element::Location) {
        addEntry(m_locations);
        return;
    }
    if (element == Element::SceneProperties) {
        m_inSceneProperties = false;
    }
    if (element == Element::Paragraph && !m_inSceneProperties && !skippingParagraphs()) {
        endParagraph();
        return;
    }
    if (element == Element::Text) {
        m_currentElementIsText = false;
    }
    if (element == Element::DualDialogue) {
        endDualDialogue();
    }
}

void XMLParsedScript::endParagraph() {
    if (!m_current) {
        m_collected.reset();
        setCurrentToLastStarted();
        m_currentElementIsText = false;
        m_okToGetCharacters = false;
        return;
    }
    if (m_isDualDialog) {
        // A speech of the dual dialogue ends; only a speaker's name is stored now.
        m_current->isDualDialog = true;
        // A finished speech stays in m_collected, because more paragraphs of the same speaker may
        // follow. The next cue or the end of the pair takes it.
        if (m_current->paragraphType == u"Character") {
            if (m_current->leftCharacter.isEmpty()) {
                m_current->leftCharacter = takeTrimmedCollected();
            } else {
                m_current->rightCharacter = takeTrimmedCollected();
            }
        }
        m_currentElementIsText = false;
        return;
    }
    XMLScriptParagraph* ended = m_current;
    ended->text = m_collected ? std::move(*m_collected) : QStringLiteral("");
    // The builder counts the break as one character: "Hello" moves its position by 6.
    ended->includesParagraphBreak = true;
    m_collected.reset();
    const auto it = std::find_if(m_started.begin(), m_started.end(),
                                 [ended](const auto& started) { return &started == ended; });
    if (it != m_started.end()) {
        // The started paragraph goes: its values move into the list.
        if (m_paragraphs) {
            m_paragraphs->push_back(std::move(*ended));
        }
        // Erasing comes after the move, since ended points into this vector and is not valid
        // afterwards. Paragraphs are therefore listed in the order they end, an inner one before
        // the one around it.
        m_started.erase(it);
    } else if (m_paragraphs) {
        m_paragraphs->push_back(*ended);
    }
    setCurrentToLastStarted();
    m_currentElementIsText = false;
    m_okToGetCharacters = false;
}

void XMLParsedScript::endDualDialogue() {
    if (m_dual) {
        // What is still collected was spoken after the last cue, which makes it the right
        // speaker's.
        m_dual->rightDialogue = takeTrimmedCollected();
        m_dual->paragraphType = QStringLiteral("DualDialogue");
        if (m_paragraphs) {
            m_paragraphs->push_back(*m_dual);
        }
        m_dual.reset();
    }
    m_collected.reset();
    // m_current still holds the address of the pair freed above, so it must be set before another
    // event reads it.
    setCurrentToLastStarted();
    m_isDualDialog = false;
    m_okToGetCharacters = false;
}

}  // namespace brannock
