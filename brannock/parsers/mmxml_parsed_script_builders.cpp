// Screenwriter builders: paragraphs into scenes, script parts and layouts. Page breaks are
// paragraphs of their own carrying the number of the page they begin. A cue opens a dialogue
// block (kind 3, or 5 for a dual-dialogue speaker) that gathers the parentheticals and speeches
// after it; another kind of paragraph closes it. A page break emits the speech so far on the old
// page and keeps the block open, so the speech goes on under the same cue on the new page.

#include "brannock/parsers/mmxml_parsed_script.h"
#include "brannock/parsers/parser_text.h"

namespace brannock {

namespace {

bool named(const QString& type, QStringView name) {
    return type.compare(name, Qt::CaseInsensitive) == 0;
}

bool isPageBreak(const QString& type) {
    return named(type, u"Page Break") || named(type, u"Forced Page Break") ||
           named(type, u"Locked Page Break") || named(type, u"Double Locked Page Break") ||
           named(type, u"A-Page Break");
}

bool isHeading(const QString& type) {
    return named(type, u"Scene Heading") || named(type, u"Locked Scene") ||
           named(type, u"Double Locked Scene");
}

}  // namespace

// One build: the working state over the operation's result lists.
class ScreenwriterBuild {
public:
    ScreenwriterBuild(MMXMLParsedScript& script, bool withSceneNumbers)
        : m_script(script), m_numbered(withSceneNumbers) {}

    void run() {
        for (const XMLScriptParagraph& paragraph : m_script.paragraphs()) {
            handle(paragraph);
        }
        closeBlock();
    }

private:
    void emitPart(qint64 type, const QString& text, const QString& character = QStringLiteral("")) {
        ++m_pageOrder;
        ScriptImportScriptPart part;
        part.scriptPartID = m_script.nextScriptPartID();
        part.sceneID = m_sceneID;
        part.partType = type;
        part.pageOrder = m_pageOrder;
        part.scriptText = text;
        part.pageNumber = m_page;
        part.character = character;
        m_script.appendPart(std::move(part));
    }

    // Emits the block gathered so far; with nothing gathered the block stays open.
    void closeBlock(bool keepOpen = false) {
        if ((m_blockKind == kPartDialogue || m_blockKind == kPartDualDialogue) &&
            !m_speech.isEmpty()) {
            emitPart(m_blockKind, m_speech, m_cue);
            m_speech.clear();
            if (!keepOpen) {
                m_blockKind = 0;
            }
        }
    }

    bool isActMarker(const QString& type) const {
        return named(type, u"New Act") || named(type, u"Prologue") || named(type, u"Act Info") ||
               (m_numbered && named(type, u"End of Act"));
    }

    void takeCue(qint64 kind) {
        m_speech.clear();
        // A cue is cleaned (a curly apostrophe becomes a straight one); the script text is not.
        m_cue = trimWhiteSpaceAndLineBreaks(straightenApostrophes(m_text).toUpper());
        m_text.clear();
        m_blockKind = kind;
    }

    void handle(const XMLScriptParagraph& paragraph) {
        const QString& type = paragraph.paragraphType;
        if (isPageBreak(type)) {
            closeBlock(true);
            m_page = paragraph.sceneStartingPageNumber;
            if (isPlainNumber(m_page)) {
                ++m_script.m_originalPagesCount;
            }
        }
        if (isActMarker(type)) {
            closeBlock();
            m_act = paragraph.text.toUpper();
            if (!named(type, u"New Act") && paragraph.text.toUpper().startsWith(u"END")) {
                m_script.addEndOfActPage(m_page);
            }
        }
        m_text = paragraph.text.isNull() ? QStringLiteral("") : paragraph.text;
        const bool startsScene = m_numbered ? (paragraph.sceneNumber.isNull() ||
                                               !trimSpacesAndTabs(paragraph.sceneNumber).isEmpty())
                                            : isHeading(type);
        if (startsScene) {
            closeBlock();
            ScriptImportScene scene;
            scene.sceneID = m_script.nextSceneID();
            if (m_numbered) {
                scene.sceneNumber = paragraph.sceneNumber;
            }
            m_script.reportScene(paragraph.sceneNumber);
            scene.scriptPageNumber = m_page;
            scene.act = m_act;
            scene.slug = paragraph.slug;
            scene.includedFlag = paragraph.omitted ? 0 : 1;
            scene.hasHeading = isHeading(type) ? 1 : 0;
            m_sceneID = scene.sceneID;
            m_script.appendScene(std::move(scene));
            if (isHeading(type)) {
                emitPart(kPartSceneHeading, m_text.toUpper());
                m_text.clear();
            }
        }
        if (type != u"Parenthetical" && type != u"Dialogue") {
            closeBlock();
        }
        if (named(type, u"Action") || named(type, u"Shot")) {
            emitPart(kPartAction, m_text);
            m_blockKind = 0;
        } else if (named(type, u"Transition")) {
            emitPart(kPartTransition, m_text);
            m_blockKind = 0;
        } else if (named(type, u"Character")) {
            takeCue(kPartDialogue);
        } else if (named(type, u"Dual Dialogue Left") || named(type, u"Dual Dialogue Right")) {
            takeCue(kPartDualDialogue);
        } else if (named(type, u"Parenthetical")) {
            if (!m_speech.isEmpty()) {
                m_speech += u'\n';
            }
            m_speech += QStringLiteral("    (%1)\n").arg(m_text);
        } else if (named(type, u"Dialogue")) {
            // Each speech paragraph on a line of its own.
            if (!m_text.isEmpty() && !m_speech.isEmpty() && !m_speech.endsWith(u'\n')) {
                m_speech += u'\n';
            }
            m_speech += m_text;
        }
    }

    MMXMLParsedScript& m_script;
    const bool m_numbered;

    QString m_page = QStringLiteral("1");
    QString m_act;
    qint64 m_sceneID = 0;
    qint64 m_pageOrder = 0;
    QString m_text;
    QString m_speech;
    QString m_cue;
    qint64 m_blockKind = 0;
};

qint64 MMXMLParsedScript::determineScenesAndScriptParts() {
    if (!m_isMovieMagic) {
        return kXMLNotAScript;
    }
    const auto& all = paragraphs();
    const bool numbered = std::any_of(all.begin(), all.end(), [](const XMLScriptParagraph& p) {
        return p.sceneNumber.isNull() || !p.sceneNumber.isEmpty();
    });
    if (!numbered) {
        return kXMLNoSceneNumbers;
    }
    return build(true);
}

qint64 MMXMLParsedScript::determineScenesAndScriptPartsWithoutSceneNumbers() {
    if (!m_isMovieMagic) {
        return kXMLNotAScript;
    }
    return build(false);
}

qint64 MMXMLParsedScript::build(bool withSceneNumbers) {
    startBuilding();
    addLayoutsFromStyles(Qt::CaseInsensitive, false, true);
    ScreenwriterBuild(*this, withSceneNumbers).run();
    return kXMLFinishedOK;
}

}  // namespace brannock
