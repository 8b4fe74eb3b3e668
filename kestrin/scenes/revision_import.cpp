/*
 * Decides whether a parsed scene replaces the current version, counts a paragraph's printed lines
 * and moves users' selections from old paragraphs to new ones. The comparison pairs old and new
 * paragraphs by position, and it writes page numbers and carries scene details over on the way.
 * Moving a strip goes through its paragraph links first and then the element selections on the
 * previous scene's paragraphs. Both look for a new paragraph with identical text before they
 * search for the selected text itself, and both append to one report, inside one transaction.
 */
#include "kestrin/scenes/revision_import.h"

#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/element.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/paragraph_columns.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <cmath>

namespace kestrin {

// Courier 12 sets every character 0.6 em wide.
constexpr double kCourierAdvance = 12.0 * 0.6;

// The lines a text takes in a column of that width in points when wrapped at blanks as Courier
// 12, a word longer than a line broken between characters; a line feed starts a line.
qint64 monospacedLineCount(const QString& text, double width) {
    // At least one column is needed, not only for the count: with 0 columns the loop that breaks
    // long words would subtract nothing and never end. A width of 75 points gives 75 / 7.2 = 10.4,
    // so 10 columns.
    const qint64 columns =
        std::max<qint64>(1, static_cast<qint64>(std::floor(width / kCourierAdvance)));
    qint64 lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        qint64 length = 0;  // characters on the current line
        ++lines;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            qint64 wordLength = word.size();
            // The 1 is the blank before the word, which the first word on a line doesn't have.
            // With 10 columns, "hello world" needs 5 + 1 + 5 = 11, so "world" goes to a second
            // line. Two blanks in a row split into an empty word, which still takes one column
            // inside a line.
            const qint64 needed = length == 0 ? wordLength : length + 1 + wordLength;
            if (needed <= columns) {
                length = needed;
                continue;
            }
            if (length > 0) {
                ++lines;  // the word starts the next line
            }
            // Each pass fills one whole line and leaves the rest for the next. With 10 columns a
            // word of 25 characters on a fresh line goes 25, 15, 5: two more lines, three in all,
            // and the next word continues after the 5.
            while (wordLength > columns) {
                ++lines;
                wordLength -= columns;
            }
            length = wordLength;
        }
    }
    return lines;
}

QString monospacedMeasuredText(qint64 partType, const QString& character, const QString& text) {
    if (isDialoguePartType(partType)) {
        return QStringLiteral("           ") + character + QLatin1Char('\n') + text;
    }
    return text;
}

namespace {

// The position of the text in the paragraph, or -1. Empty text has to be refused here because
// indexOf finds an empty string at the start of any paragraph, which would make a selection
// without text match the first one tried.
qsizetype indexIn(const QString& paragraph, const QString& text) {
    return text.isEmpty() ? -1 : paragraph.indexOf(text, 0, Qt::CaseSensitive);
}

// Moves the element selections of one old paragraph; lines go to the report.
bool moveElementSelections(Production& production, const ScriptPart& oldPart,
                           const RecordList<ScriptPart>& newParts, const QString& sceneNumber,
                           QString& report) {
    RetainedRecords<ElementScriptPart> selections(production);
    retainElementScriptPartsForScriptPartUUID(production, selections.list(),
                                              oldPart.scriptPartUUID());
    RetainedRecords<ElementScriptPart> notFound(production);
    for (const auto& selection : selections) {
        const auto element = getRecordForUUID<Element>(production, selection->elementUUID());
        const QString title = element ? element->title() : QString();
        const auto paragraph =
            getRecordForUUID<ScriptPart>(production, selection->scriptPartUUID());
        ScriptPartPtr target;
        for (const auto& part : newParts) {
            // The whole paragraph is compared first, over all new paragraphs, so an unchanged
            // paragraph wins over an earlier one that merely contains the selected words.
            if (paragraph && part->scriptText() == paragraph->scriptText()) {
                target = part;
                break;
            }
        }
        if (target) {
            // The text is identical, so the stored location and length still mark the same
            // characters; only the paragraph's UUID changes and nothing is reported.
            selection->setScriptPartUUID(target->scriptPartUUID());
            if (!selection->save()) {
                return false;
            }
            continue;
        }
        for (const auto& part : newParts) {
            // The first new paragraph holding the selected text is taken, at the first place it
            // occurs there. A phrase that occurs several times may therefore land on another
            // occurrence, and the report asks the user to check it.
            const qsizetype at = indexIn(part->scriptText(), selection->selectedText());
            if (at >= 0) {
                selection->setScriptPartUUID(part->scriptPartUUID());
                selection->setRangeLocation(at);
                selection->setRangeLength(selection->selectedText().size());
                if (!selection->save()) {
                    return false;
                }
                report += QStringLiteral(
                              "Selected text in a script paragraph for Element %1 in Scene %2 "
                              "should be reviewed for accuracy with the new version of the "
                              "scene.\n")
                              .arg(title, sceneNumber);
                target = part;
                break;
            }
        }
        if (!target) {
            report += QStringLiteral(
                          "Selected text in a script paragraph for Element %1 in Scene %2 was "
                          "not found in the new version of the scene.\n")
                          .arg(title, sceneNumber);
            // The record is now held by two retained lists, selections and notFound, so its count
            // goes up by one for the second.
            selection->setUserCount(selection->userCount() + 1);
            notFound.list().push_back(selection);
        }
    }
    // Deletion waits until the loop is done, so that the list being walked isn't changed under it.
    return deleteRecordsWithGroupUUID(notFound, QString());
}

// Points one strip link (and its selections) at the new paragraphs; lines go to the report.
bool moveStripLink(Production& production, StripScriptPart& link,
                   const RecordList<ScriptPart>& newParts, const QString& stripTitle,
                   const QString& sceneNumber, QString& report) {
    const auto oldPart = getRecordForUUID<ScriptPart>(production, link.scriptPartUUID());
    for (const auto& part : newParts) {
        if (oldPart && part->scriptText() == oldPart->scriptText()) {
            // With the same text the selections' ranges still hold, and since they hang on the
            // link's own UUID they follow it without being touched.
            link.setScriptPartUUID(part->scriptPartUUID());
            return link.save();
        }
    }
    RetainedRecords<StripScriptPartSelection> selections(production);
    retainStripScriptPartSelectionsForStripScriptPartUUID(production, selections.list(),
                                                          link.stripScriptPartUUID());
    // How many of the link's selections have their text somewhere in the paragraph; one selection
    // adds at most 1, however often its text occurs.
    const auto score = [&selections](const ScriptPart& part) {
        qint64 found = 0;
        for (const auto& selection : selections) {
            found += indexIn(part.scriptText(), selection->selectedText()) >= 0 ? 1 : 0;
        }
        return found;
    };
    // Saves the link on the paragraph and sets each found selection's range afresh, because its
    // text may have shifted. If "door" stood at 4 and the new text has two more characters before
    // it, the location becomes 6. Missing selections are reported and deleted only when
    // deleteMissing is set.
    const auto relink = [&](const ScriptPart& part, bool deleteMissing) {
        link.setScriptPartUUID(part.scriptPartUUID());
        if (!link.save()) {
            return false;
        }
        for (const auto& selection : selections) {
            const qsizetype at = indexIn(part.scriptText(), selection->selectedText());
            if (at >= 0) {
                selection->setRangeLocation(at);
                selection->setRangeLength(selection->selectedText().size());
                if (!selection->save()) {
                    return false;
                }
            } else if (deleteMissing) {
                report += QStringLiteral("Not found: %1\n").arg(selection->selectedText());
                if (!selection->deleteFromDatabaseWithGroupUUID(QString())) {
                    return false;
                }
            }
        }
        return true;
    };
    const qint64 count = static_cast<qint64>(selections.size());
    for (const auto& part : newParts) {
        if (score(*part) == count) {
            if (!relink(*part, false)) {
                return false;
            }
            break;
        }
    }
    ScriptPartPtr best;
    qint64 bestScore = 0;
    for (const auto& part : newParts) {
        const qint64 partScore = score(*part);
        // The strict comparison keeps the earliest paragraph on a tie and leaves best null when no
        // selection is found anywhere.
        if (partScore > bestScore) {
            best = part;
            bestScore = partScore;
        }
    }
    // More than half must be found, in whole-number division: of 3 selections 2 are needed (3 / 2
    // is 1), of 4 it takes 3, and of 2 both.
    if (best && bestScore > count / 2) {
        report += QStringLiteral(
                      "Strip %1 in Scene %2 partial match on selected script text. Selections "
                      "linked to new script paragraph.\n")
                      .arg(stripTitle, sceneNumber);
        const bool moved = relink(*best, true);
        selections.release(true);
        return moved;
    }
    report += QStringLiteral(
                  "Strip %1 in Scene %2 too few matches on selected script text to link to new "
                  "script paragraph.\n")
                  .arg(stripTitle, sceneNumber);
    for (const auto& selection : selections) {
        report += QStringLiteral("Not found: %1\n").arg(selection->selectedText());
    }
    return deleteRecordsWithGroupUUID(selections, QString());
}

}  // namespace

bool sceneShouldBeAdded(Production& production, Scene& parsedScene,
                        const RecordList<ScriptPart>& newScriptParts,
                        RecordList<CharacterInScene>& charactersInScene) {
    if (production.cache(ScriptRevision::tableDef()).size() == 1) {
        return true;
    }
    // The scene's own episode: the same number in another episode is another scene.
    const auto revision =
        getRecordForUUID<ScriptRevision>(production, parsedScene.scriptRevisionUUID());
    const ScenePtr current = currentVersionOfSceneFromEpisodeUUID(
        production, parsedScene.sceneNumber(), revision ? revision->episodeUUID() : QString());
    if (!current) {
        return true;
    }
    // The page numbers carried over are written all or none; the answer does not depend on them.
    UnitOfWork work(production);
    const auto keepPageNumbers = [&work] {
        if (!work.commit()) {
            qCWarning(lcKestrinDatabase).noquote()
                << QStringLiteral("Error sceneShouldBeAdded: page numbers not saved");
        }
    };
    RetainedRecords<ScriptPart> currentParts(production);
    retainScriptPartsForSceneUUID(production, currentParts.list(), current->sceneUUID());
    // The comparison below goes index by index, so the stored paragraphs have to be in page order;
    // the parsed ones are taken in the order given.
    sortScriptPartsByPageOrder(currentParts.list());
    // Omitted in both versions: the texts aren't compared at all, and every stored paragraph gets
    // the parsed scene's own page number.
    if (current->includedFlag() == 0 && parsedScene.includedFlag() == 0) {
        for (const auto& part : currentParts) {
            part->setPageNumber(parsedScene.scriptPageNumber());
            if (!work.save(part)) {
                break;
            }
        }
        keepPageNumbers();
        return false;
    }
    bool unchanged = currentParts.size() == newScriptParts.size();
    if (unchanged) {
        for (size_t index = 0; index < newScriptParts.size(); ++index) {
            ScriptPart& old = *currentParts[index];
            const ScriptPart& fresh = *newScriptParts[index];
            // The character counts only for dialogue kinds, so a differing name on any other kind
            // doesn't make a new version. The loop goes on after a difference because later
            // paragraphs may still need their page numbers.
            if (old.scriptText() != fresh.scriptText() ||
                (isDialoguePartType(old.partType()) && old.character() != fresh.character())) {
                unchanged = false;
            }
            // Looser than the test above: "He runs." against "He runs. " marks the scene as
            // changed, yet the old paragraph still takes the new page number.
            if (trimBlanksAndTabs(old.scriptText()) == trimBlanksAndTabs(fresh.scriptText())) {
                old.setPageNumber(fresh.pageNumber());
                if (!work.save(currentParts[index])) {
                    continue;  // the unit fails as a whole when it commits
                }
            }
        }
    }
    currentParts.release();
    keepPageNumbers();
    // Equal text isn't enough: a scene that was omitted and is now included, or the other way
    // round, still becomes a new version.
    if (unchanged && current->includedFlag() == 1 && parsedScene.includedFlag() == 1) {
        return false;
    }
    // These overwrite whatever the parsed scene held, in memory only; saving it is left to the
    // caller. The act is different: one read from the new script is kept.
    parsedScene.setSlug(current->slug());
    parsedScene.setScriptDay(current->scriptDay());
    parsedScene.setDayNightUUID(current->dayNightUUID());
    parsedScene.setScriptedEighths(current->scriptedEighths());
    parsedScene.setQuestions(current->questions());
    if (!current->act().isEmpty() && parsedScene.act().isEmpty()) {
        parsedScene.setAct(current->act());
    }
    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForSceneUUID(production, links.list(), current->sceneUUID());
    for (const auto& link : links) {
        // Only non-speaking links are carried over, and one already in the caller's list isn't
        // added twice. The count goes up because the caller's list now holds the record as well as
        // links.
        if (link->characterInSceneType() == kCharacterNonSpeaking &&
            !listContainsUUID(charactersInScene, link->characterInSceneUUID())) {
            link->setUserCount(link->userCount() + 1);
            charactersInScene.push_back(link);
        }
    }
    return true;
}

qint64 determineScriptPartLines(Production& production, const ScriptPart& part) {
    const double width =
        static_cast<double>(paragraphColumnWidth(production, part.partType(), LineCount::Revision));
    const QString text =
        monospacedMeasuredText(part.partType(), part.character(), part.scriptText());
    // A dialogue whose speech wraps to two lines gives cue 1 + speech 2 + 1 = 4.
    return monospacedLineCount(text, width) + 1;
}

std::optional<QString> moveStripScriptSelectionsToNewSceneForStripUUID(
    Production& production, const QString& stripUUID, const QString& previousSceneUUID,
    const RecordList<ScriptPart>& newScriptParts) {
    // Opened before the first write, so that leaving early by any of the failure returns skips the
    // commit and no strip is left half moved.
    Transaction transaction(production.database());
    const auto strip = getRecordForUUID<Strip>(production, stripUUID);
    const auto previousScene = getRecordForUUID<Scene>(production, previousSceneUUID);
    const QString stripTitle = strip ? strip->title() : QString();
    const QString sceneNumber = previousScene ? previousScene->sceneNumber() : QString();
    QString report;

    RetainedRecords<StripScriptPart> links(production);
    retainStripScriptPartsForStripUUID(production, links.list(), stripUUID);
    for (const auto& link : links) {
        if (!moveStripLink(production, *link, newScriptParts, stripTitle, sceneNumber, report)) {
            links.release(true);
            return std::nullopt;
        }
    }

    RetainedRecords<ScriptPart> oldParts(production);
    retainScriptPartsForSceneUUID(production, oldParts.list(), previousSceneUUID);
    // Element selections are reached through the previous scene's paragraphs, not through the
    // strip, so they move even for paragraphs the strip has no link to.
    for (const auto& oldPart : oldParts) {
        if (!moveElementSelections(production, *oldPart, newScriptParts, sceneNumber, report)) {
            return std::nullopt;
        }
    }
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return report;
}

}  // namespace kestrin
