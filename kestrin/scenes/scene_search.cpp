#include "kestrin/scenes/scene_search.h"

#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_note_repository.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_display.h"
#include "kestrin/scenes/script_part_repository.h"

#include <QSet>

namespace kestrin {

namespace {

// The scenes with a live paragraph whose text matches; candidates are then taken in their own
// order, so one query serves every candidate.
const FinderText kScenesWithMatchingText(
    "SELECT DISTINCT SceneUUID FROM tblScriptPart WHERE DeletedFlag = 0 AND upper(ScriptText) "
    "LIKE ? ESCAPE '\\'");

constexpr QChar kRightSingleQuote(0x2019);

QSet<QString> scenesWithMatchingText(Production& production, const QString& pattern) {
    QSet<QString> scenes;
    Statement statement;
    if (!statement.prepare(production.database(), kScenesWithMatchingText.sql())) {
        return scenes;  // a search that can't run matches nothing
    }
    statement.bindText(1, pattern);
    while (statement.step() == SQLITE_ROW) {
        scenes.insert(statement.columnText(0));
    }
    return scenes;
}

// The text as a LIKE pattern that finds it anywhere; among current scenes an apostrophe stands for
// any run of characters, so that it also finds a typographic apostrophe.
QString containingPattern(const QString& text, bool apostropheMatchesAny) {
    QString escaped = escapedForLike(text);
    if (apostropheMatchesAny) {
        escaped.replace(QLatin1Char('\''), QLatin1Char('%'));
    }
    return QStringLiteral("%") + escaped + QStringLiteral("%");
}

void appendScenesWithText(Production& production, RecordList<Scene>& list,
                          const RecordList<Scene>& candidates, const QString& pattern) {
    const QSet<QString> matching = scenesWithMatchingText(production, pattern);
    for (const auto& scene : candidates) {
        if (matching.contains(scene->sceneUUID())) {
            scene->setUserCount(scene->userCount() + 1);
            list.push_back(scene);
        }
    }
}

template <class R>
QString titleFor(Production& production, const QString& key) {
    if (key.isEmpty()) {
        return QString();
    }
    const auto record = getRecordForUUID<R>(production, key);
    return record ? record->title() : QString();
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
        return field.toUpper().contains(criterion);
    };
    test(
        !scene.intExtUUID().isEmpty() && contains(titleFor<IntExt>(production, scene.intExtUUID())),
        QStringLiteral("Int/Ext"));
    test(!scene.sceneLocationUUID().isEmpty() &&
             contains(titleFor<SceneLocation>(production, scene.sceneLocationUUID())),
         QStringLiteral("Set"));
    test(!scene.dayNightUUID().isEmpty() &&
             contains(titleFor<DayNight>(production, scene.dayNightUUID())),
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
        if (character && characterNumberName(*character).contains(criterion)) {
            characterFound = true;
            break;
        }
    }
    test(characterFound, QStringLiteral("Characters"));
    return matched;
}

void searchInScenes(Production& production, RecordList<Scene>& list, const QString& criterion,
                    const QString& application) {
    const QString upperCriterion = criterion.toUpper();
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

QString withoutApostrophes(const QString& text) {
    QString result = text.toUpper();
    result.remove(kRightSingleQuote).remove(QLatin1Char('\''));
    return result;
}

void findPlacesInScene(Production& production, Scene& scene, const QString& text) {
    scene.setCriteriaMatch(false);
    scene.stripScriptPartsWithCriteriaMatch().clear();
    RetainedRecords<ScriptPart> parts(production);
    retainScriptPartsForSceneUUID(production, parts.list(), scene.sceneUUID());
    sortScriptPartsByPageOrder(parts.list());
    const QString cueText = withoutApostrophes(text);
    QString searched = text;
    searched.replace(kRightSingleQuote, QLatin1Char('\''));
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
        if (searched.isEmpty() || display.textOffset < 0) {
            continue;
        }
        const qsizetype offset = display.textOffset;
        QString paragraph = part->scriptText();
        paragraph.replace(kRightSingleQuote, QLatin1Char('\''));
        for (qsizetype at = paragraph.indexOf(searched, 0, Qt::CaseInsensitive); at >= 0;
             at = paragraph.indexOf(searched, at + 1, Qt::CaseInsensitive)) {
            recordMatch(scene, *part, at + offset, searched.size(), at, text);
        }
    }
}

void searchInScriptText(Production& production, RecordList<Scene>& list, const QString& text) {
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
    appendScenesWithText(production, list, candidates.list(), containingPattern(text, true));
}

void retainCurrentScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                               RecordList<Scene>& list,
                                                               const QString& text,
                                                               const QString& episodeUUID) {
    RetainedRecords<Scene> candidates(production);
    retainScenesCurrentForEpisodeUUID(production, candidates.list(), episodeUUID);
    appendScenesWithText(production, list, candidates.list(), containingPattern(text, true));
}

void retainPreviousScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                  const QString& text) {
    RetainedRecords<Scene> candidates(production);
    retainScenesPrevious(production, candidates.list());
    appendScenesWithText(production, list, candidates.list(), containingPattern(text, false));
}

void retainPreviousScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                                RecordList<Scene>& list,
                                                                const QString& text,
                                                                const QString& episodeUUID) {
    RetainedRecords<Scene> candidates(production);
    retainScenesPreviousForEpisodeUUID(production, candidates.list(), episodeUUID);
    appendScenesWithText(production, list, candidates.list(), containingPattern(text, false));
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
