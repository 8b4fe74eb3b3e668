/*
 * Builds the short texts that describe a scene version and copies its dependent rows to another
 * version. Both character lists come from one routine that takes the text and the mark of an entry
 * as functions. Both copies open a transaction on the target's production, read the source rows,
 * insert new rows that point to the target, and commit only when the inserts have succeeded. The
 * target therefore needs its production and its key before either copy is called.
 */
#include "kestrin/scenes/scene_copies.h"

#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_credited_repository.h"
#include "kestrin/scenes/scene_note_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"

namespace kestrin {

namespace {

// The character list of a scene, each entry with the mark of its link's kind.
template <class Describe, class Mark>
QString characterList(const Scene& scene, Describe describe, Mark mark) {
    Production* production = scene.production();
    if (!production) {
        return QString();
    }
    RetainedRecords<CharacterInScene> links(*production);
    retainCharacterInScenesForSceneUUID(*production, links.list(), scene.sceneUUID());
    sortWithComparison(links.list(), sortByCharacterNumber);
    QString text;
    for (const auto& link : links) {
        // A link whose character is not found adds neither text nor mark.
        const auto character = getRecordForUUID<Character>(*production, link->characterUUID());
        if (character) {
            // The mark brings the separating comma with it, so the finished text normally ends in
            // a comma that has to be trimmed.
            text += describe(*character) + mark(link->characterInSceneType());
        }
    }
    // Only the ends are trimmed. On-screen characters 1, 4 and 7 give "1,4,7," and then "1,4,7". A
    // first character without a number gives ",4," and then "4", while one in the middle leaves
    // its two commas side by side. A text of commas alone ends up empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(',')) {
        ++start;
    }
    while (end > start && text.at(end - 1) == QLatin1Char(',')) {
        --end;
    }
    return text.mid(start, end - start);
}

// New rows for the target scene with the source rows' values.
template <class R>
bool insertCopies(Production& production, const RecordList<R>& rows, const QString& sceneUUID) {
    for (const auto& row : rows) {
        R copy;
        copy.copyFromTwin(*row);  // its key is replaced by a new one on insert
        // Has to follow the copy from the twin, which would otherwise put the source's scene back
        // into the new row.
        copy.setSceneUUID(sceneUUID);
        if (!copy.insertIntoDatabase(production, true)) {
            return false;
        }
    }
    return true;
}

// The target scene's section of the department, made (owned by the same department) when missing.
StripDepartmentPtr targetSection(Production& production, RecordList<StripDepartment>& sections,
                                 const StripDepartment& source, const QString& sceneUUID,
                                 const QString& ownerDepartmentUUID) {
    // The list already holds only the target's sections for one owner department, so the
    // department alone identifies the match.
    for (const auto& section : sections) {
        if (section->departmentUUID() == source.departmentUUID()) {
            return section;
        }
    }
    auto section = std::make_shared<StripDepartment>();
    copyFromStripDepartment(*section, source);
    // Scene and owner are set after the values are copied, so the new section belongs to the
    // target whatever the copy brought along.
    section->setStripUUID(sceneUUID);
    section->setStripDepartmentOwnerDepartmentUUID(ownerDepartmentUUID);
    if (!section->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    addInsertedRecord(production, section);
    // The caller's list grows with the new section, so a second source section of the same
    // department finds it in the loop above and no further section is made.
    sections.push_back(section);
    return section;
}

bool copySection(Production& production, const StripDepartment& sourceSection,
                 RecordList<StripDepartment>& targetSections, const QString& sceneUUID,
                 const QString& ownerDepartmentUUID) {
    RetainedRecords<StripDepartmentElement> elements(production);
    retainStripDepartmentElementsForStripDepartmentUUID(production, elements.list(),
                                                        sourceSection.stripDepartmentUUID());
    RetainedRecords<Note> notes(production);
    retainNotesForEntityUUID(production, notes.list(), sourceSection.stripDepartmentUUID());
    // A source section with neither elements nor notes is skipped before the target section is
    // looked up, so merging does not create empty sections in the target.
    if (elements.empty() && notes.empty()) {
        return true;
    }
    const StripDepartmentPtr target =
        targetSection(production, targetSections, sourceSection, sceneUUID, ownerDepartmentUUID);
    if (!target) {
        return false;
    }
    // Read once, before the loop, so the source is compared with what the target held at the
    // start. Rows added by the loop are not in this list, and an element that the source section
    // carries twice is copied twice if the target had none.
    RetainedRecords<StripDepartmentElement> targetElements(production);
    retainStripDepartmentElementsForStripDepartmentUUID(production, targetElements.list(),
                                                        target->stripDepartmentUUID());
    for (const auto& element : elements) {
        bool booked = false;
        for (const auto& existing : targetElements) {
            booked = booked || existing->elementUUID() == element->elementUUID();
        }
        if (booked) {
            continue;
        }
        const auto copy = std::make_shared<StripDepartmentElement>();
        copyFromStripDepartmentElement(*copy, *element);
        copy->setStripDepartmentUUID(target->stripDepartmentUUID());
        if (!copy->insertIntoDatabase(production, true)) {
            return false;
        }
    }
    RetainedRecords<Note> targetNotes(production);
    retainNotesForEntityUUID(production, targetNotes.list(), target->stripDepartmentUUID());
    for (const auto& note : notes) {
        bool present = false;
        for (const auto& existing : targetNotes) {
            // The whole text has to match apart from case: "Wet hair" counts as present when the
            // target has "wet hair", but "Wet hair, scene 4" is copied as a new note.
            present = present ||
                      QString::compare(existing->note(), note->note(), Qt::CaseInsensitive) == 0;
        }
        if (present) {
            continue;
        }
        Note copy;
        copyFromNote(copy, *note);
        copy.setEntityUUID(target->stripDepartmentUUID());
        if (!copy.insertIntoDatabase(production, true)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString revisionWithDate(const Scene& scene) {
    Production* production = scene.production();
    const auto revision =
        production ? getRecordForUUID<ScriptRevision>(*production, scene.scriptRevisionUUID())
                   : nullptr;
    if (!revision) {
        return QString();
    }
    // Without a date the title stands alone, with no dangling " - " behind it.
    if (revision->revisionDate().isEmpty()) {
        return revision->title();
    }
    // Both values go into one arg call, which replaces the places in a single pass; a title that
    // contains "%2" is therefore left as it is.
    return QStringLiteral("%1 - %2").arg(
        revision->title(), localizedShortDateStringForDays(1, revision->revisionDate()));
}

QString characterNumbersInScene(const Scene& scene) {
    return characterList(
        scene, [](const Character& character) { return character.characterNumber(); },
        [](qint64 kind) {
            switch (kind) {
                case kCharacterOnScreen:
                    return QStringLiteral(",");
                case kCharacterOffScreen:
                    return QStringLiteral("(os),");
                case kCharacterNonSpeaking:
                    // The non-speaking mark is localized here, whereas the list of names uses a
                    // fixed "(ns)". The marks here also follow the number without a space.
                    return QStringLiteral("(%1),").arg(
                        localizedString(QStringLiteral("NONSPEAKINGSHORT")));
                default:
                    return QString();
            }
        });
}

QString characterNamesInScene(const Scene& scene) {
    return characterList(
        scene, [](const Character& character) { return character.characterName(); },
        [](qint64 kind) {
            switch (kind) {
                case kCharacterOnScreen:
                    return QStringLiteral(",");
                case kCharacterOffScreen:
                    return QStringLiteral(" (os),");
                case kCharacterNonSpeaking:
                    return QStringLiteral(" (ns),");
                default:
                    return QString();
            }
        });
}

bool copyFromScene(Scene& target, const Scene& source) {
    // Both ends of the column range are included. The loop relies on the order of the column
    // constants: a column placed outside this range is not carried over.
    for (int column = Scene::kProductionUUID; column <= Scene::kOweInsertsFlag; ++column) {
        target.setTextAt(column, source.textAt(column));
    }
    // The columns are already copied at this point, so a target without a production comes back
    // changed although the result is false. A failed insert further down does not restore them
    // either, since the transaction covers only the database.
    Production* production = target.production();
    if (!production) {
        return false;
    }
    Transaction transaction(production->database());
    RetainedRecords<SceneNote> sceneNotes(*production);
    retainSceneNotesForSceneUUID(*production, sceneNotes.list(), source.sceneUUID());
    RetainedRecords<SceneCredited> credits(*production);
    retainSceneCreditedsForSceneUUID(*production, credits.list(), source.sceneUUID());
    RetainedRecords<CharacterInScene> links(*production);
    retainCharacterInScenesForSceneUUID(*production, links.list(), source.sceneUUID());
    // The chain stops at the first failure, so commit is reached only after the notes, credits and
    // links have all been inserted.
    return insertCopies(*production, sceneNotes.list(), target.sceneUUID()) &&
           insertCopies(*production, credits.list(), target.sceneUUID()) &&
           insertCopies(*production, links.list(), target.sceneUUID()) && transaction.commit();
}

bool copyBreakdownFromScene(Scene& target, const Scene& source) {
    Production* production = target.production();
    if (!production) {
        return false;
    }
    const auto user = production->currentUser();
    // The same owner selects the sections on both sides, so another department's sections in the
    // target are neither matched nor added to.
    const QString owner = user ? user->departmentUUID() : QString();
    Transaction transaction(production->database());
    RetainedRecords<StripDepartment> sourceSections(*production);
    retainStripDepartmentsForStripUUIDOwnerDepartmentUUID(*production, sourceSections.list(),
                                                          source.sceneUUID(), owner);
    RetainedRecords<StripDepartment> targetSections(*production);
    retainStripDepartmentsForStripUUIDOwnerDepartmentUUID(*production, targetSections.list(),
                                                          target.sceneUUID(), owner);
    for (const auto& section : sourceSections) {
        if (!copySection(*production, *section, targetSections.list(), target.sceneUUID(), owner)) {
            // The list may include sections inserted by this call, whose rows disappear with the
            // uncommitted transaction. Releasing with true drops them from the cache, so that no
            // record without a row stays behind.
            targetSections.release(true);
            return false;
        }
    }
    return transaction.commit();
}

}  // namespace kestrin
