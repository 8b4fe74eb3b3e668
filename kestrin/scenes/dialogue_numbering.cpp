/*
 * Writes and clears the dialogue numbers of script paragraphs, and works out which word of a
 * paragraph a selection refers to. The two numbering functions load records, change them and save
 * them through one UnitOfWork, rolling back at the first failed save. The link word part touches
 * no records: parseScriptPartType bounds the selection, moves it out of a dialogue cue line, then
 * takes the selected text, the word before or the word at that point.
 */
#include "kestrin/scenes/dialogue_numbering.h"

#include "kestrin/core/unit_of_work.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

// Apostrophes and hyphens are punctuation too, so "don't" counts as two words, "don" and "t".
bool isBreakCharacter(QChar character) {
    return character.isPunct() || character.isSpace();
}

qsizetype firstLineBreak(const QString& text) {
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index) == QLatin1Char('\n') || text.at(index) == QLatin1Char('\r')) {
            return index;
        }
    }
    return -1;
}

// Skips breaks backwards, then collects the word: in "Stop now." location 9 steps over the full
// stop to 8, finds the start at 5 and gives "now".
QString wordBefore(const QString& text, qsizetype location) {
    qsizetype end = location;
    while (end > 0 && isBreakCharacter(text.at(end - 1))) {
        --end;
    }
    qsizetype start = end;
    while (start > 0 && !isBreakCharacter(text.at(start - 1))) {
        --start;
    }
    return text.mid(start, end - start);
}

QString wordAt(const QString& text, qsizetype location) {
    qsizetype end = location;
    while (end < text.size() && !isBreakCharacter(text.at(end))) {
        ++end;
    }
    return text.mid(location, end - location);
}

}  // namespace

bool numberAllDialogue(Production& production) {
    UnitOfWork work(production);
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrent(production, scenes.list());
    for (const auto& scene : scenes) {
        RetainedRecords<ScriptPart> parts(production);
        retainScriptPartsForSceneUUID(production, parts.list(), scene->sceneUUID());
        // The counter follows list order, so the sort must come before the loop.
        sortScriptPartsByPageOrder(parts.list());
        qint64 counter = 0;
        for (const auto& part : parts) {
            if (!isDialoguePartType(part->partType())) {
                continue;
            }
            ++counter;
            part->setDialogueNumber(QString::number(counter));
            if (!work.save(part)) {
                work.rollback();
                return false;
            }
        }
    }
    return work.commit();
}

bool eraseAllNumberedDialogue(Production& production) {
    UnitOfWork work(production);
    RetainedRecords<ScriptPart> parts(production);
    parts.retainAll();
    for (const auto& part : parts) {
        // There is no type or scene test here, so numbers also go from paragraphs that
        // numberAllDialogue would pass over.
        part->setDialogueNumber(QString());
        if (!work.save(part)) {
            work.rollback();
            return false;
        }
    }
    return work.commit();
}

ScriptLinkWord parseScriptPartType(qint64 partType, const QString& fullScriptPartText,
                                   qsizetype selectedLocation, qsizetype selectedLength) {
    const QString& text = fullScriptPartText;
    // The location is bounded first so that the upper bound of the length can't be negative. With
    // 10 characters, location 8 and length 5 become 8 and 2.
    qsizetype location = std::clamp<qsizetype>(selectedLocation, 0, text.size());
    qsizetype length = std::clamp<qsizetype>(selectedLength, 0, text.size() - location);
    if (isDialoguePartType(partType)) {
        const qsizetype lineBreak = firstLineBreak(text);
        // With the cue "ANNA" the break is at 4, so a selection at 2 becomes location 5 with
        // length 0. A dialogue text without a break keeps its selection.
        if (lineBreak >= 0 && location <= lineBreak) {
            location = lineBreak + 1;
            length = 0;
        }
    }
    ScriptLinkWord result;
    result.rangeLocation = location;
    result.rangeLength = length;
    // Selected text wins over any word. For an insertion point, the end of the text is tested
    // before text.at(location), since no character stands there.
    if (length != 0) {
        result.linkText = text.mid(location, length);
        result.position = LinkPosition::Selection;
    } else if (location == text.size() || isBreakCharacter(text.at(location))) {
        result.linkText = wordBefore(text, location);
        result.position = LinkPosition::WordBefore;
    } else {
        result.linkText = wordAt(text, location);
        result.position = LinkPosition::WordAtPoint;
    }
    return result;
}

}  // namespace kestrin
