/*
 * Brings script links in line with a new revision of an episode, in two calls around the apply.
 * The first notes the latest revision of each episode that is about to receive one; the second
 * compares that note with the file afterwards and pairs scenes by number, then parts by text.
 * Successor parts with changed wording have the selections of their links moved or soft-deleted,
 * and strip links on the old parts are deleted last. Writes go through the caller's UnitOfWork,
 * and the first one that fails ends the walk with false.
 */
#include "kestrin/sharing/script_relink.h"

#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

namespace kestrin {

namespace {

// A selection's range in the new text of its part: cut to the text's end when it runs past it,
// else where its selected text first stands; nothing when that text is not there.
std::optional<std::pair<qint64, qint64>> rangeInText(qint64 location, qint64 length,
                                                     const QString& selectedText,
                                                     const QString& text) {
    const qint64 size = text.size();
    // In a text of 10 characters, location 6 with length 8 becomes 6 and 4. Location 12, or a
    // range that ends within the text, goes to the search instead, which starts at the beginning,
    // so a selection can move to an earlier copy of the same words.
    if (location < size && location + length > size) {
        return std::pair{location, size - location};
    }
    const qsizetype found = text.indexOf(selectedText);
    if (found < 0) {
        return std::nullopt;
    }
    return std::pair{static_cast<qint64>(found), static_cast<qint64>(selectedText.size())};
}

// Moves a selection onto the text; false when it has no place there (then it is to be deleted).
template <typename Selection>
bool placeSelection(Selection& selection, const QString& text) {
    // `selectedText` itself is not rewritten, and a selection without a place is left unchanged
    // for the caller to delete.
    const auto range = rangeInText(selection.rangeLocation(), selection.rangeLength(),
                                   selection.selectedText(), text);
    if (!range) {
        return false;
    }
    selection.setRangeLocation(range->first);
    selection.setRangeLength(range->second);
    return true;
}

// The links that point to the part, re-anchored in its text: selections that no longer fit go,
// and a strip link left without a selection goes too.
bool reanchorLinks(Production& production, const ScriptPart& part, UnitOfWork& work) {
    const QString text = part.scriptText();
    QStringList emptyLinks;
    {
        RetainedRecords<StripScriptPart> links(production);
        retainStripScriptPartsForScriptPartUUID(production, links.list(), part.scriptPartUUID());
        for (const auto& link : links) {
            RetainedRecords<StripScriptPartSelection> selections(production);
            retainStripScriptPartSelectionsForStripScriptPartUUID(production, selections.list(),
                                                                  link->stripScriptPartUUID());
            // Goes down by one for each selection removed. A link with 3 selections of which 2 fit
            // ends at 2 and stays; a link that had none to begin with starts at 0 and is deleted
            // as well.
            size_t left = selections.size();
            for (const auto& selection : selections) {
                const bool placed = placeSelection(*selection, text);
                left -= placed ? 0 : 1;
                if (!(placed ? work.save(selection) : work.softDelete(selection))) {
                    return false;
                }
            }
            if (left == 0) {
                emptyLinks << link->stripScriptPartUUID();
            }
        }
        RetainedRecords<ElementScriptPart> elements(production);
        retainElementScriptPartsForScriptPartUUID(production, elements.list(),
                                                  part.scriptPartUUID());
        for (const auto& element : elements) {
            const bool placed = placeSelection(*element, text);
            if (!(placed ? work.save(element) : work.softDelete(element))) {
                return false;
            }
        }
    }
    // The deletes wait until the retained records above have gone out of scope, so no link is
    // removed while the list is being walked.
    for (const QString& link : emptyLinks) {
        if (!work.check(deleteStripScriptPartUUID(production, link, QString()))) {
            return false;
        }
    }
    return true;
}

QStringList wordsOf(const QString& text) {
    // Only the space separates: punctuation and line breaks stay part of a word, and two spaces in
    // a row give an empty word that has to be matched too.
    return text.split(QLatin1Char(' '));
}

bool holdsEveryWord(const QStringList& words, const QStringList& among) {
    // The test runs one way and ignores order and repeats: "Anna runs" is held by "anna quickly
    // runs", but not the reverse.
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return among.contains(word, Qt::CaseInsensitive);
    });
}

// Pairs the parts of the old scene with their successors in the new one, re-anchoring the links
// of each successor, then deletes the strip links still on the old parts.
bool relinkScene(Production& production, const Scene& newScene, const Scene& oldScene,
                 UnitOfWork& work) {
    QStringList oldLinks;
    {
        RetainedRecords<ScriptPart> newParts(production);
        RetainedRecords<ScriptPart> oldParts(production);
        retainScriptPartsForSceneUUID(production, newParts.list(), newScene.sceneUUID());
        retainScriptPartsForSceneUUID(production, oldParts.list(), oldScene.sceneUUID());
        sortScriptPartsByPageOrder(newParts.list());
        sortScriptPartsByPageOrder(oldParts.list());
        std::vector<bool> matched(newParts.size(), false);
        for (const auto& oldPart : oldParts) {
            const QString oldText = oldPart->scriptText();
            // When the text is equal apart from case, the new part is marked as matched, its links
            // are left alone and the search by words is skipped.
            const auto same =
                std::find_if(newParts.begin(), newParts.end(), [&](const auto& newPart) {
                    return newPart->scriptText().compare(oldText, Qt::CaseInsensitive) == 0;
                });
            if (same != newParts.end()) {
                matched[same - newParts.begin()] = true;
                continue;
            }
            const QStringList oldWords = wordsOf(oldText);
            for (size_t i = 0; i < newParts.size(); ++i) {
                // The first new part in page order that is still free, has the same type and holds
                // every old word is taken, so the sort above decides between several candidates.
                if (matched[i] || newParts[i]->partType() != oldPart->partType() ||
                    !holdsEveryWord(oldWords, wordsOf(newParts[i]->scriptText()))) {
                    continue;
                }
                matched[i] = true;
                if (!reanchorLinks(production, *newParts[i], work)) {
                    return false;
                }
                break;
            }
        }
        // Links of all old parts are gathered, whether or not a successor was found. Only their
        // UUIDs are kept, so that the deletes can run after this scope has ended.
        for (const auto& oldPart : oldParts) {
            RetainedRecords<StripScriptPart> links(production);
            retainStripScriptPartsForScriptPartUUID(production, links.list(),
                                                    oldPart->scriptPartUUID());
            for (const auto& link : links) {
                oldLinks << link->stripScriptPartUUID();
            }
        }
    }
    for (const QString& link : oldLinks) {
        if (!work.check(deleteStripScriptPartUUID(production, link, QString()))) {
            return false;
        }
    }
    return true;
}

QString latestRevisionUUID(Production& production, const QString& episodeUUID) {
    const ScriptRevisionPtr latest = latestScriptRevisionForEpisodeUUID(production, episodeUUID);
    return latest ? latest->scriptRevisionUUID() : QString();
}

}  // namespace

std::vector<EpisodeLatestRevision> latestRevisionsOfArrivingEpisodes(
    Production& production, const std::vector<ChangeRecord>& records) {
    std::vector<EpisodeLatestRevision> revisions;
    for (const ChangeRecord& record : records) {
        if (record.kind != ChangeKind::Insert ||
            record.tableNumber != ScriptRevision::tableDef().number) {
            continue;
        }
        QString episodeUUID;
        for (const RecordTextColumn& column : record.insertColumns) {
            if (column.number == ScriptRevision::kEpisodeUUID) {
                episodeUUID = column.value;
            }
        }
        // Two revisions arriving for one episode give one entry, since both would look up the same
        // state of the file.
        const bool known = std::any_of(revisions.begin(), revisions.end(), [&](const auto& seen) {
            return seen.episodeUUID == episodeUUID;
        });
        if (!known) {
            revisions.push_back({episodeUUID, latestRevisionUUID(production, episodeUUID)});
        }
    }
    return revisions;
}

bool relinkScriptPartsOfNewRevisions(Production& production,
                                     const std::vector<EpisodeLatestRevision>& before,
                                     UnitOfWork& work) {
    for (const EpisodeLatestRevision& episode : before) {
        const QString latest = latestRevisionUUID(production, episode.episodeUUID);
        // There is nothing to compare when the episode had no revision before or has none now, and
        // nothing to do when its latest one is unchanged, for instance because the arriving
        // revision is not the newest. When several arrive, only the newest is paired with the
        // earlier one; those between are passed over.
        if (episode.scriptRevisionUUID.isEmpty() || latest.isEmpty() ||
            latest == episode.scriptRevisionUUID) {
            continue;
        }
        RetainedRecords<Scene> scenes(production);
        retainScenesForScriptRevisionUUID(production, scenes.list(), latest);
        for (const auto& scene : scenes) {
            // A scene number found only in the new revision is skipped. One found only in the
            // previous revision is not reached by this loop, so the links on its parts stay as
            // they are.
            const ScenePtr previous = sceneWithSceneNumberForScriptRevisionUUID(
                production, scene->sceneNumber(), episode.scriptRevisionUUID);
            if (previous && !relinkScene(production, *scene, *previous, work)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace kestrin
