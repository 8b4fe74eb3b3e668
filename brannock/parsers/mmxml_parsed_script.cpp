// Screenwriter reading: the three handlers that QXmlStreamReader's events drive. Element names
// compare without regard to case (except LB at a start). The collected text may be absent, which
// is not the same as empty: a field set from it stays absent when no characters arrived.

#include "brannock/parsers/mmxml_parsed_script.h"

#include <algorithm>
#include <cmath>

#include "brannock/parsers/parser_text.h"

namespace brannock {

namespace {

// A hostile export must not ask for an endless separator.
constexpr qint64 kMaxTimeOfDayDashes = 64;

// The whole name must match, so "paragraph" equals "Paragraph" but "Text" does not match
// "ElementText".
bool named(QStringView name, QStringView expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// One row ties a style element of the export to the type and alignment given to the style built
// from it. Indents and spacing are not here, as they come from the elements nested in the style.
struct StyleName {
    const char16_t* element;
    const char16_t* type;
    const char16_t* alignment;
};

// Styles of DocumentStyles other than the two column-indent elements.
const StyleName kStyles[] = {
    {u"ActionStyle", u"Action", u"Left"},
    {u"SceneStyle", u"Scene Heading", u"Left"},
    {u"DialogueStyle", u"Dialogue", u"Left"},
    {u"CharNameStyle", u"Character", u"Left"},
    {u"TransitionStyle", u"Transition", u"Right"},
    {u"ParenthStyle", u"Parenthetical", u"Left"},
    {u"ShotStyle", u"Shot", u"Left"},
    {u"ActInfoStyle", u"New Act", u"Center"},
    {u"SceneInfoStyle", u"Scene Info", u"Left"},
    {u"NoteStyle", u"Note", u"Left"},
    {u"TitleStyle", u"Title", u"Center"},
};

// Returns a pointer into the static table, or null when the name is not there. Both the start and
// the end handler ask it, so a row added to the table opens and closes its style without further
// code.
const StyleName* styleNamed(QStringView name) {
    for (const StyleName& style : kStyles) {
        if (named(name, style.element)) {
            return &style;
        }
    }
    return nullptr;
}

ScriptImportScriptElement newStyle(const QString& type, const QString& alignment) {
    ScriptImportScriptElement style;
    style.setElementType(type);
    style.setAlignment(alignment);
    return style;
}

}  // namespace

MMXMLParsedScript::MMXMLParsedScript(QByteArray scriptData)
    : MMXMLParsedScript(std::move(scriptData), false) {}

MMXMLParsedScript::MMXMLParsedScript(QByteArray scriptData, bool okayWithoutSceneNumbers)
    : XMLScriptOperation(std::move(scriptData), okayWithoutSceneNumbers) {
    setName(QStringLiteral("ParseScreenwriterXML"));
}

// The constructor that takes the flag is private, which std::make_shared could not call, hence the
// plain new.
std::shared_ptr<MMXMLParsedScript> MMXMLParsedScript::withScriptDataOkayWithoutSceneNumbers(
    QByteArray scriptData) {
    return std::shared_ptr<MMXMLParsedScript>(new MMXMLParsedScript(std::move(scriptData), true));
}

// Locking the weak pointer yields a strong one that keeps the delegate alive until the call
// returns. The other two reports work the same way.
void MMXMLParsedScript::reportReading() {
    if (const auto delegate = m_delegate.lock()) {
        delegate->mmxmlParsedScriptIsReadingTheFile(*this);
    }
}

void MMXMLParsedScript::reportScene(const QString& sceneNumber) {
    if (const auto delegate = m_delegate.lock()) {
        delegate->mmxmlParsedScriptWillParseScene(*this, sceneNumber);
    }
}

void MMXMLParsedScript::reportFinished(qint64 code) {
    if (const auto delegate = m_delegate.lock()) {
        delegate->mmxmlParsedScriptDidFinish(*this, code);
    }
}

QString MMXMLParsedScript::parsingStatusText() const {
    return QStringLiteral("Parsing Screenwriter file...");
}

// Extensions are looked up by their position in this list, so entries left from an earlier reading
// would shift the numbers.
void MMXMLParsedScript::prepareReading() {
    m_sceneIntroSeparator = QStringLiteral("");
    m_characterExtensions.clear();
}

// Resets to absent, not to an empty string, so an element without characters can be told from one
// with text. foundCharacters makes the string when the first piece arrives.
void MMXMLParsedScript::collect() {
    m_collected.reset();
    m_okToGetCharacters = true;
}

qint64 MMXMLParsedScript::collectedNumber() const {
    return m_collected ? leadingInteger(*m_collected) : 0;
}

QString MMXMLParsedScript::collectedTrimmed() const {
    return m_collected ? trimWhiteSpaceAndLineBreaks(*m_collected) : QString();
}

// Each start tag first shuts off character collection, and only a branch that wants text turns it
// on again. Most branches return at once, so their order decides which use of a shared name such
// as LM or Text wins.
void MMXMLParsedScript::startElement(QStringView name, const QXmlStreamAttributes&) {
    m_okToGetCharacters = false;
    if (named(name, u"MovieMagicScreenwriter")) {
        m_isMovieMagic = true;
        return;
    }
    if (named(name, u"NumOfTimeDashes")) {
        collect();
        return;
    }
    // The list is made once, so a second DocumentStyles adds to the styles already read. Until it
    // exists, endStyle drops what it is given.
    if (named(name, u"DocumentStyles") && !m_scriptElements) {
        m_scriptElements.emplace();
    }
    if (const StyleName* style = styleNamed(name)) {
        m_currentElement =
            newStyle(QString::fromUtf16(style->type), QString::fromUtf16(style->alignment));
        m_collected.reset();
        return;
    }
    // Here a margin belongs to an open style. The LM of a paragraph is met with no style open, so
    // it passes this test and is taken by the last branch.
    if ((named(name, u"LM") || named(name, u"RM")) && m_currentElement) {
        collect();
        return;
    }
    if (name == u"LB") {
        collect();
        return;
    }
    // These two elements describe the columns of dual dialogue. Each becomes a style of its own,
    // whose left indent is later compared with the margin of a character cue to tell which column
    // the speaker is in.
    if (named(name, u"LeftColCharNameIndents") || named(name, u"RightColCharNameIndents")) {
        const bool left = named(name, u"LeftColCharNameIndents");
        m_currentElement = newStyle(
            left ? QStringLiteral("Dual Dialogue Left") : QStringLiteral("Dual Dialogue Right"),
            QStringLiteral("Left"));
        m_collected.reset();
        (left ? m_inLeftColCharNameIndent : m_inRightColCharNameIndent) = true;
        return;
    }
    if ((named(name, u"LeftIndent") || named(name, u"RightIndent")) &&
        (m_inLeftColCharNameIndent || m_inRightColCharNameIndent)) {
        collect();
        return;
    }
    // The list must exist before the flag is set, because endElement dereferences it on the
    // strength of the flag alone. It is made only once, so a repeated block appends.
    if (named(name, u"SceneTexts")) {
        m_inSceneTexts = true;
        if (!m_intExts) {
            m_intExts.emplace();
        }
        return;
    }
    if (named(name, u"Extensions")) {
        m_inCharacterExtensions = true;
        return;
    }
    if (named(name, u"TimesOfDay")) {
        m_inTimesOfDay = true;
        if (!m_timesOfDay) {
            m_timesOfDay.emplace();
        }
        return;
    }
    // An entry is stored at the end of its Elem, not here. Each Text starts afresh, so of several
    // in one Elem the last counts.
    if (named(name, u"Text") && (m_inSceneTexts || m_inTimesOfDay || m_inCharacterExtensions)) {
        collect();
        return;
    }
    if (named(name, u"Paragraph")) {
        if (!m_paragraphs) {
            m_paragraphs.emplace();
        }
        m_currentParagraph.emplace();
        m_inParagraph = true;
        return;
    }
    if (m_inParagraph && named(name, u"Type")) {
        collect();
        return;
    }
    // The text is reset once, here, and not at the Text children. Thus the children "He " and
    // "ran" join into "He ran".
    if (m_inParagraph && named(name, u"ElementText")) {
        collect();
        m_inElementText = true;
        return;
    }
    if (m_inElementText && named(name, u"Text")) {
        // Runs between the Text children of ElementText add up too.
        m_okToGetCharacters = true;
        return;
    }
    if (m_inParagraph && (named(name, u"ActInfoNumber") || named(name, u"SceneNumber") ||
                          named(name, u"ScenePageCount") || named(name, u"PageNumber"))) {
        collect();
        return;
    }
    // The margin matters only for a cue, so Type must already have been read as Character when LM
    // starts. Ext is gathered for any type, but endElement uses it only for Character.
    if (m_inParagraph && m_currentParagraph) {
        if ((named(name, u"LM") && m_currentParagraph->paragraphType == u"Character") ||
            named(name, u"Ext")) {
            collect();
        }
    }
}

// The reader may hand over one run of text in several pieces, so pieces are appended. Text outside
// the wanted elements, such as indentation between tags, is ignored while the flag is off.
void MMXMLParsedScript::foundCharacters(QStringView text) {
    if (!m_okToGetCharacters) {
        return;
    }
    if (!m_collected) {
        m_collected.emplace(QStringLiteral(""));
    }
    *m_collected += text;
}

// Closes the open style and moves it to the list. The column flags are cleared even when no style
// was open, so a later LeftIndent is not taken for a column's.
void MMXMLParsedScript::endStyle(QStringView name) {
    if (m_currentElement) {
        const ScriptImportScriptElement style = *m_currentElement;
        m_currentElement.reset();
        if (m_scriptElements) {
            m_scriptElements->push_back(style);
            // The export's one act style serves three types: New Act, just stored, plus End of Act
            // and Teaser. The two extras take its indents cut to whole numbers, so 2.5 becomes 2,
            // while New Act keeps 2.5.
            if (named(name, u"ActInfoStyle")) {
                for (const QString& type :
                     {QStringLiteral("End of Act"), QStringLiteral("Teaser")}) {
                    ScriptImportScriptElement extra = newStyle(type, QStringLiteral("Center"));
                    extra.setLeftIndent(std::trunc(style.leftIndent()));
                    extra.setRightIndent(std::trunc(style.rightIndent()));
                    m_scriptElements->push_back(extra);
                }
            }
        }
    }
    m_inLeftColCharNameIndent = false;
    m_inRightColCharNameIndent = false;
}

void MMXMLParsedScript::endElement(QStringView name) {
    // The count is kept as given and only the separator is limited: 3 gives "---", a negative
    // count gives an empty separator, and 1000 gives 64 dashes.
    if (named(name, u"NumOfTimeDashes")) {
        m_numberOfTimeOfDayDashes = collectedNumber();
        const qint64 dashes = std::clamp<qint64>(m_numberOfTimeOfDayDashes, 0, kMaxTimeOfDayDashes);
        m_timesOfDaySeparator = QString(dashes, u'-');
        m_collected.reset();
        return;
    }
    if (styleNamed(name) || named(name, u"LeftColCharNameIndents") ||
        named(name, u"RightColCharNameIndents")) {
        endStyle(name);
        return;
    }
    // Measures arrive as whole tenths, so "25" becomes 2.5. This block precedes the paragraph
    // fields, so an LM inside a style never reaches them.
    if (m_currentElement) {
        const float tenths = static_cast<float>(collectedNumber()) / 10.0f;
        if (named(name, u"LM") || named(name, u"LeftIndent")) {
            m_currentElement->setLeftIndent(tenths);
            return;
        }
        if (named(name, u"RM") || named(name, u"RightIndent")) {
            m_currentElement->setRightIndent(tenths);
            return;
        }
        // Space before is the measure times twelve, cut to a whole number: "10" gives 1.0 and then
        // 12, "7" gives 8.4 and then 8.
        if (named(name, u"LB")) {
            m_currentElement->setSpaceBefore(static_cast<qint64>(tenths * 12.0f));
            return;
        }
    }
    // Shared by the three lists that are filled from Elem. An entry that is blank after trimming
    // is not added.
    const auto addEntry = [this](QStringList& list) {
        const QString entry = collectedTrimmed();
        if (!entry.isEmpty()) {
            list.append(entry);
        }
    };
    // Elem has the same name in all three lists, so the flag of the enclosing block decides where
    // the entry goes.
    if (named(name, u"Elem") && m_inSceneTexts) {
        addEntry(*m_intExts);
        return;
    }
    if (named(name, u"Elem") && m_inCharacterExtensions) {
        addEntry(m_characterExtensions);
        return;
    }
    if (named(name, u"SceneTexts")) {
        m_inSceneTexts = false;
        return;
    }
    if (named(name, u"Extensions")) {
        m_inCharacterExtensions = false;
        return;
    }
    if (named(name, u"Elem") && m_inTimesOfDay) {
        addEntry(*m_timesOfDay);
        return;
    }
    if (named(name, u"TimesOfDay")) {
        m_inTimesOfDay = false;
        return;
    }
    if (m_inParagraph && m_currentParagraph) {
        XMLScriptParagraph& paragraph = *m_currentParagraph;
        if (named(name, u"Type")) {
            paragraph.paragraphType = collectedTrimmed();
            return;
        }
        // Clearing the flag ends the joining of Text children, so a Text met later in the
        // paragraph is no longer added up.
        if (named(name, u"ElementText")) {
            paragraph.text = collectedTrimmed();
            m_collected.reset();
            m_inElementText = false;
            return;
        }
        // The act number is appended untrimmed, so "ACT" followed by " 2" reads "ACT 2".
        // ElementText must come first, since a null text takes no number and a later ElementText
        // would replace the result.
        if (named(name, u"ActInfoNumber")) {
            if (m_collected && !paragraph.text.isNull()) {
                paragraph.text += *m_collected;
            }
            return;
        }
        // Without characters the number becomes null rather than empty. The numbered build treats
        // the two differently: null starts a scene, an empty number does not.
        if (named(name, u"SceneNumber")) {
            paragraph.sceneNumber = collectedTrimmed();
            return;
        }
        if (named(name, u"ScenePageCount")) {
            paragraph.pageCount = collectedTrimmed();
            return;
        }
        if (named(name, u"PageNumber")) {
            paragraph.sceneStartingPageNumber = collectedTrimmed();
            return;
        }
        // "UserExt2" names the second extension, counted from 1. If that is "V.O.", the cue "MARY"
        // becomes "MARY (V.O.)". A missing number reads as 0 and, like one past the end of the
        // list, leaves the cue alone.
        if (named(name, u"Ext") && paragraph.paragraphType == u"Character") {
            const QString reference = collectedTrimmed();
            if (reference.size() > 6 && reference.startsWith(u"UserExt")) {
                const qint64 number = leadingInteger(QStringView(reference).mid(7));
                if (number >= 1 && number <= m_characterExtensions.size() &&
                    !paragraph.text.isNull()) {
                    paragraph.text += QStringLiteral(" (%1)").arg(
                        m_characterExtensions.at(static_cast<qsizetype>(number - 1)));
                }
            }
            return;
        }
        // A cue whose margin equals the indent of a dual-dialogue style becomes that type, and the
        // build then opens a dual-dialogue block for it. Both values are whole tenths divided by
        // 10, so equal numbers compare equal: 20 on each side gives 2.0. The first match wins, and
        // a cue at another margin stays Character.
        if (named(name, u"LM") && paragraph.paragraphType == u"Character") {
            const float indent = static_cast<float>(collectedNumber()) / 10.0f;
            for (const ScriptImportScriptElement& style : scriptElements()) {
                const bool left =
                    style.elementType().compare(u"Dual Dialogue Left", Qt::CaseInsensitive) == 0;
                const bool right =
                    style.elementType().compare(u"Dual Dialogue Right", Qt::CaseInsensitive) == 0;
                if ((left || right) && style.leftIndent() == indent) {
                    paragraph.paragraphType = left ? QStringLiteral("Dual Dialogue Left")
                                                   : QStringLiteral("Dual Dialogue Right");
                    break;
                }
            }
            return;
        }
    }
    if (named(name, u"Paragraph")) {
        endParagraph();
    }
}

// Marks the paragraph only; its text is not changed. The build turns the mark into a scene whose
// included flag is 0.
void MMXMLParsedScript::applyOmissionTest(XMLScriptParagraph& paragraph) const {
    if (!m_words.beginsWithOmissionMarker(paragraph.text)) {
        return;
    }
    paragraph.omitted = true;
    // "OMIT: 12" extends the scene number with what follows the last colon.
    const qsizetype colon = paragraph.text.lastIndexOf(u':');
    // On scene 11, "OMIT:12" gives "11-12". The part after the colon is not trimmed, and a colon
    // at the very end adds nothing.
    if (colon >= 0 && colon + 1 < paragraph.text.size()) {
        paragraph.sceneNumber = QStringLiteral("%1-%2").arg(
            paragraph.sceneNumber.isNull() ? QStringLiteral("") : paragraph.sceneNumber,
            paragraph.text.mid(colon + 1));
    }
}

// Stores the finished paragraph unless its type is absent or one the build has no use for. The
// reading state is reset either way, so nothing carries over into the next paragraph.
void MMXMLParsedScript::endParagraph() {
    if (m_currentParagraph && m_paragraphs) {
        XMLScriptParagraph& paragraph = *m_currentParagraph;
        const QString& type = paragraph.paragraphType;
        const bool dropped =
            type.isNull() || type == u"Scene Info" || type == u"Outline" || type == u"Title";
        if (!dropped) {
            static const char16_t* const kPageBreaks[] = {
                u"Page Break", u"Forced Page Break", u"Locked Page Break",
                u"Double Locked Page Break", u"A-Page Break"};
            const bool pageBreak =
                std::any_of(std::begin(kPageBreaks), std::end(kPageBreaks),
                            [&type](const char16_t* kind) { return named(type, kind); });
            // A page break is kept, since the build takes the page number from it, but it is not a
            // scene that could be omitted.
            if (!pageBreak) {
                applyOmissionTest(paragraph);
            }
            m_paragraphs->push_back(paragraph);
        }
    }
    m_currentParagraph.reset();
    m_inParagraph = false;
}

}  // namespace brannock
