#include "kestrin/scenes/scene_search.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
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

// The scenes with a live paragraph whose upper-cased text is LIKE the pattern; candidates are then
// taken in their own order, so one query serves every candidate. The pattern is bound: what the
// user typed only ever matches text, and its "%" and "_" stand for any run and any one character.
constexpr std::string_view kScenesWithMatchingText =
    "SELECT DISTINCT SceneUUID FROM tblScriptPart WHERE DeletedFlag = 0 AND upper(ScriptText) "
    "LIKE ?";

QSet<QString> scenesWithMatchingText(Production& production, const QString& pattern) {
    QSet<QString> scenes;
    Statement statement;
    if (!statement.prepare(production.database(), kScenesWithMatchingText)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return scenes;  // a search that can't run matches nothing
    }
    statement.bindText(1, pattern);
    int result = SQLITE_ROW;
    while ((result = statement.step()) == SQLITE_ROW) {
        scenes.insert(statement.columnText(0));
    }
    // SQLite refuses a pattern longer than its limit (50,000 bytes) while it runs: said in the log
    // rather than passed off as a search that found nothing.
    if (result != SQLITE_DONE) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
    }
    return scenes;
}

// Among current scenes an apostrophe stands for any run, so that it finds a typographic one too;
// among older scenes the text is taken as typed.
enum class Candidates { Current, Previous };

void appendScenesWithText(Production& production, RecordList<Scene>& list,
                          const RecordList<Scene>& candidates, const QString& typed,
                          Candidates kind) {
    QString text = typed;
    if (kind == Candidates::Current) {
        text.replace(QLatin1Char('\''), QLatin1Char('%'));
    }
    const QSet<QString> matching =
        scenesWithMatchingText(production, QLatin1Char('%') + text + QLatin1Char('%'));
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

// Another user's private note is left out of every search: a match on it would show that user's
// private text in this user's results.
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
        // The scene's notes this user may see (see noteIsVisible), not every note of the scene.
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
        // The number-and-name text is compared as stored, letter case included.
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

constexpr QChar kRightSingleQuotationMark = QChar(0x2019);

// A cue is compared in capitals with its apostrophes, straight and typographic, left out.
QString cueForm(const QString& text) {
    QString result = text.toUpper();
    result.remove(kRightSingleQuotationMark);
    result.remove(QLatin1Char('\''));
    return result;
}

// A paragraph is compared with its typographic apostrophes read as straight ones.
QString withStraightApostrophes(const QString& text) {
    QString result = text;
    result.replace(kRightSingleQuotationMark, QLatin1Char('\''));
    return result;
}

// The key of the scene's first paragraph in page order, the one shown after the scene number.
QString firstPartUUID(const RecordList<ScriptPart>& parts) {
    RecordList<ScriptPart> inPageOrder = parts;
    sortScriptPartsByPageOrder(inPageOrder);
    return inPageOrder.empty() ? QString() : inPageOrder.front()->scriptPartUUID();
}

// The places of `typed` in the scene's paragraphs, taken in the order they are read.
void findPlacesInScene(Production& production, Scene& scene, const QString& typed) {
    scene.setCriteriaMatch(false);
    scene.stripScriptPartsWithCriteriaMatch().clear();
    RetainedRecords<ScriptPart> parts(production);
    retainScriptPartsForSceneUUID(production, parts.list(), scene.sceneUUID());
    const QString first = firstPartUUID(parts.list());
    const QString cueText = cueForm(typed);
    const QString text = withStraightApostrophes(typed);
    for (const auto& part : parts) {
        // Places count in the text the script pane shows: the scene number before the first
        // paragraph, the cue line (with its dialogue number) before a speech. Counting them from
        // the paragraph's type alone would mark other characters than those found (a scene
        // heading that is not first has no number before it; a dialogue number lengthens the
        // cue line).
        const ScriptPartDisplay display =
            scriptPartDisplay(scene, *part, part->scriptPartUUID() == first);
        if (display.cueOffset >= 0) {
            const qsizetype at = cueForm(part->character()).indexOf(cueText);
            if (at >= 0) {
                recordMatch(scene, *part, at + display.cueOffset, cueText.size(), at, typed);
            }
        }
        if (text.isEmpty() || display.textOffset < 0) {
            continue;  // an omitted scene shows no text of its first paragraph to mark
        }
        // Letter case is ignored on the text itself rather than on a capitalised copy, whose
        // places move where a capital is longer than its letter ("ß", "SS").
        const QString paragraph = withStraightApostrophes(part->scriptText());
        for (qsizetype at = paragraph.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
             at = paragraph.indexOf(text, at + 1, Qt::CaseInsensitive)) {
            recordMatch(scene, *part, at + display.textOffset, text.size(), at, typed);
        }
    }
}

void searchInScriptText(Production& production, RecordList<Scene>& list, const QString& typed) {
    RecordList<Scene> found;
    retainCurrentScenesWithScriptTextContaining(production, found, typed);
    for (const auto& scene : found) {
        findPlacesInScene(production, *scene, typed);
        list.push_back(scene);  // the use passes to the caller's list
    }
}

}  // namespace

void retainCurrentScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                 const QString& text) {
    RetainedRecords<Scene> candidates(production);
    retainScenesCurrent(production, candidates.list());
    appendScenesWithText(production, list, candidates.list(), text, Candidates::Current);
}

void retainCurrentScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                               RecordList<Scene>& list,
                                                               const QString& text,
                                                               const QString& episodeUUID) {
    RetainedRecords<Scene> candidates(production);
    retainScenesCurrentForEpisodeUUID(production, candidates.list(), episodeUUID);
    appendScenesWithText(production, list, candidates.list(), text, Candidates::Current);
}

void retainPreviousScenesWithScriptTextContaining(Production& production, RecordList<Scene>& list,
                                                  const QString& text) {
    RetainedRecords<Scene> candidates(production);
    retainScenesPrevious(production, candidates.list());
    appendScenesWithText(production, list, candidates.list(), text, Candidates::Previous);
}

void retainPreviousScenesWithScriptTextContainingForEpisodeUUID(Production& production,
                                                                RecordList<Scene>& list,
                                                                const QString& text,
                                                                const QString& episodeUUID) {
    RetainedRecords<Scene> candidates(production);
    retainScenesPreviousForEpisodeUUID(production, candidates.list(), episodeUUID);
    appendScenesWithText(production, list, candidates.list(), text, Candidates::Previous);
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
