// Final Draft builders: paragraphs into scenes, script parts and layouts. A cue opens a dialogue
// block that gathers the parentheticals and speeches after it until another kind of paragraph
// comes. With scene numbers, parts are placed on pages by following the locked pages' character
// positions through the text; without them, a scene's parts carry its starting page. Every part's
// text and every cue is cleaned: a curly apostrophe (U+2019) becomes a straight one.
//
// The builder keeps what it needs as it goes (the open scene, the next locked page), so a script
// is built in one pass over its paragraphs.
//
// Speech state:  none --Character/Parenthetical/speech--> open --other kind, page, scene--> none
// (closing an open block emits its dialogue part; a cut inside Action or General behaves as none).

#include <QStringList>
#include <algorithm>
#include <vector>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/xml_parsed_script.h"

namespace brannock {

namespace {

enum class SpeechState { None, ActionCut, SpeechOpen };

const QStringList kActKeys = {QStringLiteral("Teaser"),  QStringLiteral("Teaser/Act One"),
                              QStringLiteral("New Act"), QStringLiteral("Teaser Act One"),
                              QStringLiteral("Act"),     QStringLiteral("Act Break"),
                              QStringLiteral("Act In"),  QStringLiteral("Start Of Act")};

// A number on a paragraph of a speech (a cue, a parenthetical, a speech, sung lines, a dual
// dialogue) is no scene number, whatever numbered it (a verse's line numbers): a scene never
// starts inside a speech. On any other paragraph it is one, and opens a scene unless blank.
bool holdsSceneNumber(const XMLScriptParagraph& paragraph) {
    static const QStringList kSpeechTypes = {
        QStringLiteral("Character"), QStringLiteral("Parenthetical"), QStringLiteral("Dialogue"),
        QStringLiteral("DualDialogue")};
    const QString& type = paragraph.paragraphType;
    return !paragraph.sceneNumber.isEmpty() && !isSongLyrics(type) &&
           !kSpeechTypes.contains(type, Qt::CaseInsensitive);
}

bool numbersAScene(const XMLScriptParagraph& paragraph) {
    return holdsSceneNumber(paragraph) && !trimSpacesAndTabs(paragraph.sceneNumber).isEmpty();
}

// Appends a speech paragraph on a line of its own.
void appendSpeech(QString& speech, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!speech.isEmpty() && !speech.endsWith(u'\n')) {
        speech += u'\n';
    }
    speech += text;
}

}  // namespace

// One build: the working state of the builder over the operation's result lists.
class FinalDraftBuild {
public:
    FinalDraftBuild(XMLParsedScript& script, bool withSceneNumbers)
        : m_script(script), m_words(script.m_words), m_numbered(withSceneNumbers) {
        for (const QString& key : kActKeys) {
            m_actTypes.append(m_words.text(key));
        }
        m_dialogueType = m_words.text(QStringLiteral("DIALOG"));
    }

    void run() {
        // At most two parts per paragraph (a dual dialogue); most give one or none.
        m_script.m_scriptParts.reserve(m_script.paragraphs().size() + 16);
        for (const XMLScriptPageOffset& page : m_script.pageOffsets()) {
            m_pages.push_back(&page);
        }
        std::stable_sort(m_pages.begin(), m_pages.end(),
                         [](const XMLScriptPageOffset* a, const XMLScriptPageOffset* b) {
                             return a->offset < b->offset;
                         });
        if (m_script.m_paragraphs) {
            for (XMLScriptParagraph& paragraph : *m_script.m_paragraphs) {
                handle(paragraph);
            }
        }
        if (m_state == SpeechState::SpeechOpen) {
            closeSpeech();
        }
    }

private:
    bool isSpeechType(const QString& type) const {
        // The file names speech paragraphs "Dialogue" whatever the application's language.
        return type == m_dialogueType || type == u"Dialogue";
    }

    void emitPart(qint64 type, const QString& text, const QString& character = QStringLiteral("")) {
        ++m_pageOrder;
        ScriptImportScriptPart part;
        part.scriptPartID = m_script.nextScriptPartID();
        part.sceneID = m_sceneID;
        part.partType = type;
        part.pageOrder = m_pageOrder;
        part.scriptText = straightenApostrophes(text);
        part.pageNumber = m_page;
        part.character = character;
        m_script.appendPart(std::move(part));
    }

    void closeSpeech() {
        emitPart(kPartDialogue, m_speech, m_cue);
        m_speech.clear();
        m_state = SpeechState::None;
    }

    void turnPage(const QString& pageNumber) {
        m_page = pageNumber;
        ++m_script.m_pageCount;
        if (isPlainNumber(pageNumber)) {
            ++m_script.m_originalPagesCount;
        }
    }

    bool isOmitted(const XMLScriptParagraph& paragraph) const {
        return paragraph.omitted || m_words.beginsWithOmissionMarker(paragraph.text);
    }

    void startScene(const XMLScriptParagraph& paragraph) {
        if (m_state == SpeechState::SpeechOpen) {
            closeSpeech();
        }
        // A speech of the new scene without a cue of its own is nobody's: the speaker of the scene
        // before is not in it.
        m_cue.clear();
        if (!m_numbered) {
            m_page = paragraph.sceneStartingPageNumber;
        }
        ++m_sceneCount;
        ScriptImportScene scene;
        scene.sceneID = m_script.nextSceneID();
        if (m_numbered) {
            scene.sceneNumber = paragraph.sceneNumber;
        }
        scene.sortOrder = m_sceneCount;
        scene.act = m_act;
        scene.scriptPageNumber = m_page;
        scene.hasHeading = paragraph.paragraphType == u"Scene Heading" ? 1 : 0;
        m_script.reportScene(paragraph.sceneNumber);
        if (isOmitted(paragraph)) {
            scene.includedFlag = 0;
            scene.slug = m_words.text(QStringLiteral("OMITTED")).toUpper();
        }
        const qint64 hasHeading = scene.hasHeading;
        const bool firstScene = m_sceneID == 0;
        m_sceneID = scene.sceneID;
        m_script.appendScene(std::move(scene));
        // Parts made before the first scene belong to it; once a scene is open, every part is
        // made in one.
        if (firstScene) {
            for (ScriptImportScriptPart& part : m_script.m_scriptParts) {
                part.sceneID = m_sceneID;
            }
        }
        if (hasHeading == 1) {
            emitPart(kPartSceneHeading, paragraph.text);
        }
    }

    // The index of the first locked page at or after `position`. The read position only grows,
    // so the pages before it are passed once for the whole script.
    std::size_t firstPageFrom(qint64 position) {
        while (m_nextPage < m_pages.size() && m_pages[m_nextPage]->offset < position) {
            ++m_nextPage;
        }
        return m_nextPage;
    }

    // Locked pages that fall inside the paragraph. A speech piece closes its dialogue part on the
    // old page and an Action or General piece becomes a part there; any other paragraph keeps
    // its whole text, so nothing is lost at a break.
    void placePageBreaks(const QString& type) {
        if (m_position <= 0) {
            return;
        }
        const bool actionLike = type == u"Action" || type == u"General";
        const qint64 end = m_position + m_remaining;
        for (std::size_t index = firstPageFrom(m_position);
             index < m_pages.size() && m_pages[index]->offset < end; ++index) {
            const XMLScriptPageOffset& page = *m_pages[index];
            if (!(m_position < page.offset && page.offset < m_position + m_remaining)) {
                continue;
            }
            const bool speech = isSpeechType(type) && m_state == SpeechState::SpeechOpen;
            const bool cut = actionLike || speech;
            QString piece;
            if (cut) {
                piece = m_text.left(page.offset - m_position);
                m_text = m_text.mid(piece.size());
            }
            if (m_state == SpeechState::SpeechOpen && !m_speech.isEmpty()) {
                if (m_speech.endsWith(u')')) {
                    m_speech += u'\n';
                }
                if (speech) {
                    m_speech += piece;
                    m_position += piece.size();
                    piece.clear();
                }
                closeSpeech();
            }
            if (!cut) {
                turnPage(page.pageNumber);
                continue;
            }
            m_remaining = m_text.size();
            if (!piece.isEmpty() && speech && m_speech.isEmpty()) {
                emitPart(kPartDialogue, piece, m_cue);
            }
            if (actionLike) {
                emitPart(kPartAction, piece);
            }
            turnPage(page.pageNumber);
            if (actionLike) {
                m_state = SpeechState::ActionCut;
            }
            m_position += piece.size();
            if (speech) {
                m_state = SpeechState::SpeechOpen;
            }
        }
    }

    void handle(XMLScriptParagraph& paragraph) {
        const QString& type = paragraph.paragraphType;
        if (m_numbered) {
            if (m_script.finalDraftVersion() != 1 && type == u"ScriptNote") {
                return;
            }
            const std::size_t index = firstPageFrom(m_position);
            if (index < m_pages.size() && m_pages[index]->offset == m_position) {
                if (m_state == SpeechState::SpeechOpen) {
                    closeSpeech();
                }
                turnPage(m_pages[index]->pageNumber);
            }
        }
        m_text = paragraph.text;
        m_remaining = m_text.size();
        // A numbered paragraph opens a scene; so does a heading without a number in a numbered
        // script, with an empty number, so that its text and its scene are not lost in the one
        // before.
        const bool heading = type == u"Scene Heading";
        if (m_numbered ? heading || numbersAScene(paragraph) : heading) {
            startScene(paragraph);
        }
        if (m_numbered) {
            placePageBreaks(type);
            if (type.compare(u"ScriptNote", Qt::CaseInsensitive) == 0) {
                m_position += 2;
            } else if (type.compare(u"DualDialogue", Qt::CaseInsensitive) == 0) {
                m_position += paragraph.includesParagraphBreak ? 3 : 2;
            } else {
                m_position += m_remaining + (paragraph.includesParagraphBreak ? 1 : 0);
            }
            if (paragraph.omitted) {
                m_position += 2 * paragraph.numberOfOmittedScenes;
            }
        }
        if (type == u"ScriptNote") {
            return;  // a note is no script text and leaves an open speech whole
        }
        if (m_state == SpeechState::SpeechOpen && type != u"Parenthetical" && type != u"Dialogue" &&
            !isSongLyrics(type)) {
            closeSpeech();
        }
        byType(paragraph);
    }

    bool typeIs(const QString& type, QStringView name) const {
        return m_numbered ? type.compare(name, Qt::CaseInsensitive) == 0 : type == name;
    }

    void byType(XMLScriptParagraph& paragraph) {
        const QString& type = paragraph.paragraphType;
        if (typeIs(type, u"Action")) {
            emitPart(kPartAction, m_text);
            m_state = SpeechState::None;
        } else if (typeIs(type, u"Transition")) {
            emitPart(kPartTransition, m_text);
            m_state = SpeechState::None;
        } else if (typeIs(type, u"Character")) {
            m_speech.clear();
            m_cue = trimWhiteSpaceAndLineBreaks(straightenApostrophes(m_text).toUpper());
            m_text.clear();
            m_state = SpeechState::SpeechOpen;
        } else if (typeIs(type, u"Parenthetical")) {
            if (!m_speech.isEmpty()) {
                m_speech += u'\n';
            }
            m_speech += QStringLiteral("    ") + m_text;
            if (!m_numbered) {
                m_speech += u'\n';
            }
            m_state = SpeechState::SpeechOpen;
        } else if (typeIs(type, u"Dialogue") || isSongLyrics(type)) {
            if (!m_numbered || !m_text.isEmpty()) {
                appendSpeech(m_speech, m_text);
                m_state = SpeechState::SpeechOpen;
            }
        } else if (typeIs(type, u"General") && (!m_numbered || !m_text.isEmpty())) {
            if (m_numbered) {
                emitPart(kPartAction, trimSpacesAndTabs(straightenApostrophes(m_text)));
            } else {
                emitPart(kPartGeneral, m_text);
            }
            m_state = SpeechState::None;
        } else if (typeIs(type, u"Shot")) {
            emitPart(kPartAction, m_text);
            m_state = SpeechState::None;
        } else if (typeIs(type, u"DualDialogue")) {
            // The speakers go into the parts as read and back into the paragraph cleaned.
            emitPart(kPartDualDialogue, paragraph.leftDialogue, paragraph.leftCharacter);
            emitPart(kPartDualDialogue, paragraph.rightDialogue, paragraph.rightCharacter);
            m_speech.clear();
            paragraph.leftCharacter = straightenApostrophes(paragraph.leftCharacter);
            paragraph.rightCharacter = straightenApostrophes(paragraph.rightCharacter);
            m_cue = trimWhiteSpaceAndLineBreaks(paragraph.rightCharacter);
        } else if (typeIs(type, u"Show/Ep. Title")) {
            // nothing
        } else if (isActType(type)) {
            m_act = paragraph.text.toUpper();
        } else if (type.compare(u"End of Act", Qt::CaseInsensitive) == 0) {
            m_script.addEndOfActPage(m_page);
        }
    }

    bool isActType(const QString& type) const {
        for (const QString& name : m_actTypes) {
            if (typeIs(type, name)) {
                return true;
            }
        }
        return false;
    }

    XMLParsedScript& m_script;
    const ScriptWords& m_words;
    const bool m_numbered;
    QStringList m_actTypes;  // the act marker kinds in the script's words
    QString m_dialogueType;

    // The locked pages by position (file order among pages at one position).
    std::vector<const XMLScriptPageOffset*> m_pages;
    std::size_t m_nextPage = 0;
    qint64 m_position = 0;
    QString m_page = QStringLiteral("1");
    QString m_act;
    qint64 m_sceneCount = 0;
    qint64 m_sceneID = 0;
    qint64 m_pageOrder = 0;
    QString m_text;
    qint64 m_remaining = 0;
    QString m_speech;
    QString m_cue;
    SpeechState m_state = SpeechState::None;
};

qint64 XMLParsedScript::determineScenesAndScriptParts() {
    if (!m_isFinalDraft || !m_isScript) {
        return kXMLNotAScript;
    }
    const auto& all = paragraphs();
    const bool numbered = std::any_of(all.begin(), all.end(), holdsSceneNumber);
    if (!numbered) {
        return kXMLNoSceneNumbers;
    }
    if (pageOffsets().empty()) {
        return kXMLPagesNotLocked;
    }
    return build(true);
}

qint64 XMLParsedScript::determineScenesAndScriptPartsWithoutSceneNumbers() {
    if (!m_isFinalDraft || !m_isScript) {
        return kXMLNotAScript;
    }
    return build(false);
}

qint64 XMLParsedScript::build(bool withSceneNumbers) {
    startBuilding();
    addLayoutsFromStyles(Qt::CaseSensitive, true, false);
    FinalDraftBuild(*this, withSceneNumbers).run();
    return kXMLFinishedOK;
}

}  // namespace brannock
