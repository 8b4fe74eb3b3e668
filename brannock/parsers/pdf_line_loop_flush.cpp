// The end of a paragraph: a scene heading becomes a scene and its heading part; an act title sets
// the act; an end-of-act title records its page and leaves the scene; a "(CONTINUED)" line is
// dropped; anything else becomes one script part (two for a dual dialogue). Parts made outside a
// scene (before the script's first heading, after an end title) wait with scene 0 and join the
// next included scene from whatever page, or the last scene when none follows: no words are lost.

#include <cmath>

#include "brannock/parsers/heading_shapes.h"
#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_line_loop.h"

namespace brannock {

namespace {

const char* const kActKeys[] = {"TEASER",   "TEASERACTONE", "TEASE",   "ACTONE", "ACTTWO",
                                "ACTTHREE", "ACTFOUR",      "ACTFIVE", "ACTSIX", "ACTSEVEN",
                                "ACTEIGHT", "ACTNINE",      "TAG",     "ACTTEN"};
const char* const kEndKeys[] = {"ENDACT",      "ENDOFACT",   "ENDOFEPISODE", "ENDEPISODE",
                                "ENDOFTEASER", "ENDOFTEASE", "ENDOFSHOW",    "ENDTEASE"};

// Trimmed of line breaks, then of white space.
QString partText(const QString& text) {
    return trimWhiteSpace(trimLineBreaks(text));
}

}  // namespace

bool PDFLineLoop::startsWithWord(const QString& text, const char* const* keys,
                                 std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        const QString word = m_words.text(QString::fromLatin1(keys[i]));
        if (!word.isEmpty() && text.startsWith(word)) {
            return true;
        }
    }
    return false;
}

void PDFLineLoop::flush() {
    if (m_heading && m_repeatedHeading) {
        m_heading = false;
        m_repeatedHeading = false;
        m_paragraph.clear();
    } else if (m_heading) {
        flushHeading();
    } else {
        flushOrdinary();
    }
}

void PDFLineLoop::appendPart(qint64 type, const QString& text, const QString& character) {
    ScriptImportScriptPart part;
    part.scriptPartID = m_results.nextScriptPartID();
    part.sceneID = m_currentSceneID;
    part.pageNumber = m_currentPage;
    part.pageOrder = ++m_pageOrder;
    part.partType = type;
    part.scriptText = text;
    part.character = character;
    m_previousRunsOn = type == kPartAction && runsOn(text);
    m_results.scriptParts.push_back(std::move(part));
    if (m_currentSceneID == 0) {
        m_waitingParts.push_back(m_results.scriptParts.size() - 1);
    }
}

qint64 PDFLineLoop::joinWaitingParts(qint64 sceneID) {
    qint64 lastOrder = 0;
    for (const std::size_t index : m_waitingParts) {
        ScriptImportScriptPart& part = m_results.scriptParts[index];
        part.sceneID = sceneID;
        lastOrder = part.pageOrder;
    }
    m_waitingParts.clear();
    return lastOrder;
}

void PDFLineLoop::commonEnd() {
    m_paragraph.clear();
    m_heading = false;
    resetEdges();
    m_headingEdge = kUnmeasuredColumn;
    m_inDialogue = false;
    m_transition = false;
    m_cue.clear();
}

void PDFLineLoop::flushOrdinary() {
    if (!m_cue.isEmpty() && m_paragraph.isEmpty()) {
        // A cue with no speech under it is text of its own.
        m_paragraph = m_cue;
        m_cue.clear();
        m_inDialogue = false;
        m_cueJustRead = false;
    }
    if (isUpperCaseForm(m_paragraph) &&
        startsWithWord(m_paragraph, kActKeys, std::size(kActKeys))) {
        m_currentAct = m_paragraph;
        m_previousRunsOn = false;
        resetEdges();
        m_headingEdge = kUnmeasuredColumn;
        m_heading = false;
        m_paragraph.clear();
        return;
    }
    if (startsWithWord(m_paragraph, kEndKeys, std::size(kEndKeys))) {
        if (!m_results.endOfActPages.contains(m_currentPage)) {
            m_results.endOfActPages.append(m_currentPage);
        }
        m_currentSceneID = 0;
        m_previousRunsOn = false;
        commonEnd();
        return;
    }
    if (m_paragraph == u'(' + m_words.text(QStringLiteral("Continued")).toUpper() + u')') {
        commonEnd();
        return;
    }
    if (!m_dual) {
        const QString text = partText(m_paragraph);
        if (!text.isEmpty()) {
            const QString scriptText = text.startsWith(u'(') ? QStringLiteral("    ") + text : text;
            const bool measured = m_leftEdge != kUnmeasuredColumn;
            if (m_inDialogue) {
                const bool widen =
                    numbered() ? measured && m_leftEdge >= 170 : measured && m_leftEdge > 72;
                if (widen) {
                    m_results.updateElementType(kElementDialogue, m_leftEdge, m_rightEdge);
                }
                appendPart(kPartDialogue, scriptText, m_cue);
            } else if (m_transition) {
                m_results.updateElementType(kElementTransition, m_leftEdge, m_rightEdge);
                appendPart(kPartTransition, scriptText, QStringLiteral(""));
            } else {
                m_results.updateElementType(
                    kElementAction, numbered() ? m_page.headingColumn : m_leftEdge, m_rightEdge);
                appendPart(kPartAction, scriptText, QStringLiteral(""));
            }
        }
    } else {
        const auto sideText = [this](const QString& text) {
            return numbered() ? partText(text) : trimLineBreaks(text);
        };
        appendPart(kPartDualDialogue, sideText(m_paragraph), m_cue);
        appendPart(kPartDualDialogue, sideText(m_rightColumn), m_rightCue);
        m_rightCue.clear();
        m_rightColumn.clear();
        m_dual = false;
    }
    commonEnd();
}

void PDFLineLoop::flushHeading() {
    ++m_sceneCounter;
    QString heading = m_paragraph;
    if (numbered()) {
        // The survey took the scene numbers out of the heading's rows, but for a number alone.
        m_currentSceneNumber = m_headingNumber;
        if (m_headingNumberOnly && heading.startsWith(m_headingNumber)) {
            heading.remove(0, m_headingNumber.size());
        }
        heading = trimWhiteSpace(heading);
    }
    ScriptImportScene scene;
    scene.sceneID = m_results.nextSceneID();
    scene.sceneNumber = m_currentSceneNumber;
    scene.sortOrder = m_sceneCounter;
    scene.act = m_currentAct;
    scene.scriptPageNumber = m_currentPage;
    scene.hasHeading = 1;
    scene.includedFlag = 1;
    if (m_words.beginsWithOmissionMarker(heading)) {
        scene.includedFlag = 0;
        heading = m_words.text(QStringLiteral("OMITTED")).toUpper();
        scene.slug = heading;
    }
    m_results.scenes.push_back(scene);
    m_currentSceneID = scene.sceneID;
    m_currentHeading = heading.simplified().toUpper();
    // What waits outside a scene is the next included scene's (an omitted one holds no text):
    // the script's opening on the pages before its first heading (a cold open), or what follows
    // an end title.
    m_pageOrder = 0;
    if (scene.includedFlag == 1) {
        m_lastIncludedSceneID = m_currentSceneID;
        m_pageOrder = joinWaitingParts(m_currentSceneID);
    }
    appendPart(kPartSceneHeading, heading, QStringLiteral(""));
    m_paragraph.clear();
    resetEdges();
    m_headingEdge = kUnmeasuredColumn;
    m_heading = false;
    m_inDialogue = false;
    m_repeatedHeading = false;
    m_cue.clear();
}

void PDFLineLoop::finish() {
    if (m_lastIncludedSceneID != 0) {
        joinWaitingParts(m_lastIncludedSceneID);
    }
    completeLayouts();
}

void PDFLineLoop::completeLayouts() {
    for (PDFElement& element : m_results.elements) {
        const auto replace = [](float& value, float seed, float measured) {
            if (value == seed) {
                value = measured;
            }
        };
        switch (element.elementType) {
            case kElementSceneHeading:
                element.spaceBefore = 24;
                break;
            case kElementAction:
                element.spaceBefore = 12;
                replace(element.leftIndent, 288, 108);
                replace(element.maxRightPosition, 288, 540);
                break;
            case kElementDialogue:
                replace(element.leftIndent, 288, 180);
                replace(element.maxRightPosition, 288, 432);
                break;
            case kElementTransition:
                element.spaceBefore = 12;
                break;
            case kElementCharacter:
                element.spaceBefore = 12;
                replace(element.leftIndent, 324, 252);
                replace(element.maxRightPosition, 324, 522);
                break;
            case kElementParenthetical:
                replace(element.leftIndent, 324, 216);
                replace(element.maxRightPosition, 324, 396);
                break;
            default:
                break;
        }
    }
}

}  // namespace brannock
