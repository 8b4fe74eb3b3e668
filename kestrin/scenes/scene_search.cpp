#include "kestrin/scenes/scene_search.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_note_repository.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_display.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <QSet>

namespace kestrin {

namespace {

// The scenes with a live paragraph whose text holds the search text; candidates are then taken
// in their own order, so one query serves every candidate. The comparison is a function of ours,
// not LIKE: what the user typed is never a pattern.
constexpr std::string_view kScenesWithMatchingText =
    "SELECT DISTINCT SceneUUID FROM tblScriptPart WHERE DeletedFlag = 0 AND "
    "search_text_found(ScriptText, ?)";

QSet<QString> scenesWithMatchingText(Production& production, const QString& text) {
    QSet<QString> scenes;
    Statement statement;
    if (!prepareSearchStatement(statement, production.database(), kScenesWithMatchingText)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return scenes;  // a search that can't run matches nothing
    }
    statement.bindText(1, text);
    while (statement.step() == SQLITE_ROW) {
        scenes.insert(statement.columnText(0));
    }
    return scenes;
}

void appendScenesWithText(Production& production, RecordList<Scene>& list,
                          const RecordList<Scene>& candidates, const QString& typed) {
    const QString text = searchText(typed);
    if (text.isEmpty()) {
        return;  // nothing left to look for
    }
    const QSet<QString> matching = scenesWithMatchingText(production, text);
    for (const auto& scene : candidates) {
        if (matching.contains(scene->sceneUUID())) {
            scene->setUserCount(scene->userCount() + 1);
            list.push_back(scene);
        }
    }
}

QString currentUserUUID(Production& production) {
    const auto user = production.currentUser();
    return user ? user->participantUUID() : QString();
}

bool noteIsVisible(const Note& note, const QString& userUUID) {
    return note.privateFlag() != 1 || note.noteOwnerUUID() == userUUID;
}

// The labels of the scene's fields that contain the criterion; whether any matched.
bool matchSceneFields(Production& production, Scene& scene, const QString& criterion,
                      const QString& application, QStringList& labels) {
    bool matched = false;
    const auto test = [&](bool holds, const QString& label) {
        if (holds) {
            labels.append(label);
            matched = true;
        }
    };
    const auto contains = [&criterion](const QString& field) {
        return searchTextFound(field, criterion);
    };
    test(!scene.intExtUUID().isEmpty() &&
             contains(titleForIntExtTypeUUID(production, scene.intExtUUID())),
         QStringLiteral("Int/Ext"));
    test(!scene.sceneLocationUUID().isEmpty() &&
             contains(titleForSceneLocationUUID(production, scene.sceneLocationUUID())),
         QStringLiteral("Set"));
    test(!scene.dayNightUUID().isEmpty() &&
             contains(titleForDayNightUUID(production, scene.dayNightUUID())),
         QStringLiteral("Day/Night"));
    test(contains(scene.scriptPageNumber()), QStringLiteral("Page Number"));
    test(contains(scene.scriptDay()), QStringLiteral("Script Day"));
    test(scene.scriptedEighths() > 0 && scene.scriptedEighths() == intValue(criterion),
         QStringLiteral("Scripted Pages"));

    const QString userUUID = currentUserUUID(production);
    if (application == QLatin1String(kSearchNotesOfScene)) {
        RetainedRecords<Note> notes(production);
        retainNotesForEntityUUIDNoteOwnerUUID(production, notes.list(), scene.sceneUUID(),
                                              userUUID);
        bool found = false;
        for (const auto& note : notes) {
            found = found || contains(note->note());
        }
        test(found, QStringLiteral("Notes"));
    } else if (application == QLatin1String(kSearchSceneNotes)) {
        RetainedRecords<SceneNote> sceneNotes(production);
        retainSceneNotesForSceneUUID(production, sceneNotes.list(), scene.sceneUUID());
        for (const auto& sceneNote : sceneNotes) {
            const auto note = getRecordForUUID<Note>(production, sceneNote->noteUUID());
            if (!note || !noteIsVisible(*note, userUUID) || !contains(note->note())) {
                continue;
            }
            matched = true;
            const QString label = labelForSceneNoteType(sceneNote->sceneNoteType());
            if (!label.isEmpty() && !labels.contains(label)) {
                labels.append(label);
            }
            break;
        }
    }

    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForSceneUUID(production, links.list(), scene.sceneUUID());
    bool characterFound = false;
    for (const auto& link : links) {
        const auto character = getRecordForUUID<Character>(production, link->characterUUID());
        // The number-and-name text is compared in its stored letter case.
        if (character && straightenedQuotes(characterNumberName(*character)).contains(criterion)) {
            characterFound = true;
            break;
        }
    }
    test(characterFound, QStringLiteral("Characters"));
    return matched;
}

void searchInScenes(Production& production, RecordList<Scene>& list, const QString& criterion,
                    const QString& application) {
    const QString upperCriterion = searchText(criterion).toUpper();
    if (upperCriterion.isEmpty()) {
        return;  // nothing left to look for
    }
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrent(production, scenes.list());
    RecordList<Scene> matched;
    for (const auto& scene : scenes) {
        scene->setCriteriaMatch(false);
        scene->stripScriptPartsWithCriteriaMatch().clear();
        // Each search shows its own labels only.
        QStringList labels;
        if (matchSceneFields(production, *scene, upperCriterion, application, labels)) {
            scene->setCriteriaMatch(true);
            matched.push_back(scene);
        }
        scene->setMatchesFound(labels);
    }
    // The matched scenes keep the use of the search's list; the others give it back.
    for (const auto& scene : matched) {
        scene->setUserCount(scene->userCount() + 1);
        list.push_back(scene);
    }
}

void recordMatch(Scene& scene, const ScriptPart& part, qsizetype location, qsizetype length,
                 qsizetype foundAt, const QString& text) {
    auto selection = std::make_shared<StripScriptPartSelection>();
    selection->setRangeLocation(location);
    selection->setRangeLength(length);
    selection->setSelectedText(text);
    selection->setFullTextSelected(foundAt == 0 && length == part.scriptText().size() ? 1 : 0);
    auto stripPart = std::make_shared<StripScriptPart>();
    stripPart->setScriptPartUUID(part.scriptPartUUID());
    stripPart->scriptPartSelections().push_back(selection);
    scene.stripScriptPartsWithCriteriaMatch().push_back(stripPart);
}

// A cue is found with its apostrophes left out on both sides.
QString withoutApostrophes(const QString& text) {
    QString result = straightenedQuotes(text).toUpper();
    result.remove(QLatin1Char('\''));
    return result;
}

// `text` is a search text.
void findPlacesInScene(Production& production, Scene& scene, const QString& text) {
    scene.setCriteriaMatch(false);
    scene.stripScriptPartsWithCriteriaMatch().clear();
    RetainedRecords<ScriptPart> parts(production);
    retainScriptPartsForSceneUUID(production, parts.list(), scene.sceneUUID());
    sortScriptPartsByPageOrder(parts.list());
    const QString cueText = withoutApostrophes(text);
    for (size_t index = 0; index < parts.size(); ++index) {
        const auto& part = parts[index];
        // Places count in the text the script pane shows: the scene number before the first
        // paragraph, the cue line (with its dialogue number) before a speech.
        const ScriptPartDisplay display = scriptPartDisplay(scene, *part, index == 0);
        if (display.cueOffset >= 0 && !cueText.isEmpty()) {
            const qsizetype at = withoutApostrophes(part->character()).indexOf(cueText);
            if (at >= 0) {
                recordMatch(scene, *part, at + display.cueOffset, cueText.size(), at, text);
            }
        }
        if (text.isEmpty() || display.textOffset < 0) {
            continue;
        }
        const qsizetype offset = display.textOffset;
        const QString paragraph = straightenedQuotes(part->scriptText());
        for (qsizetype at = searchTextIndex(paragraph, text); at >= 0;
             at = searchTextIndex(paragraph, text, at + 1)) {
            recordMatch(scene, *part, at + offset, text.size(), at, text);
        }
    }
}

void searchInScriptText(Production& production, RecordList<Scene>& list, const QString& typed) {
    const QString text = searchText(typed);
    RecordList<Scene> found;
    retainCurrentScenesWithScriptTextContaining(production, found, text);
    for (const auto& scene : found) {
        findPlacesInScene(production, *scene, text);
        list.push_back(scene);  // the use passes to the caller's list
    }
}

}  // namespace

void retainCurrentScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                 const QString& text) {
    RetainedRecords<Scene> candidates(production);
    retainScenesCurrent(production, candidates.list());
    appendScenesWithText(production, list, candidates.list(), text);
}

void retainCurrentScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                               RecordList<Scene>& list,
                                                               const QString& text,
                                                               const QString& episodeUUID) {
    RetainedRecords<Scene> candidates(production);
    retainScenesCurrentForEpisodeUUID(production, candidates.list(), episodeUUID);
    appendScenesWithText(production, list, candidates.list(), text);
}

void retainPreviousScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                  const QString& text) {
    RetainedRecords<Scene> candidates(production);
    retainScenesPrevious(production, candidates.list());
    appendScenesWithText(production, list, candidates.list(), text);
}

void retainPreviousScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                                RecordList<Scene>& list,
                                                                const QString& text,
                                                                const QString& episodeUUID) {
    RetainedRecords<Scene> candidates(production);
    retainScenesPreviousForEpisodeUUID(production, candidates.list(), episodeUUID);
    appendScenesWithText(production, list, candidates.list(), text);
}

void retainCurrentScenesSearchInScenesOrSearchInScriptTextForApp(Production& production,
                                                                 RecordList<Scene>& list,
                                                                 const QString& sceneCriterion,
                                                                 const QString& scriptText,
                                                                 const QString& application) {
    if (!sceneCriterion.isEmpty()) {
        searchInScenes(production, list, sceneCriterion, application);
    } else if (!scriptText.isEmpty()) {
        searchInScriptText(production, list, scriptText);
    }
}

}  // namespace kestrin
