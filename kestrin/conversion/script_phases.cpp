// The script text and the cast of the project: script parts, characters with their actors found
// or made by name, characters in scenes, scene credits, scene locations, the script elements'
// formats, and the per-department character notes of scenes.

#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/conversion/title_index.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/element.h"
#include "kestrin/records/scene_credited.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"

#include <QHash>

namespace kestrin {

namespace {

// Key of the character type given to each converted character; the old query reads no type of its
// own.
constexpr char kScriptedCharactersType[] = "0426f055-4d76-40fc-8810-a4bea2d54fb1";

// Joins the names the way the old project writes an actor, as one text: "Jane" and "Doe" give
// "Jane Doe". With one part missing the other stands alone, without a stray space, so the result
// can be compared with the old ActorName.
QString actorFullName(const Actor& actor) {
    if (actor.lastName().isEmpty()) {
        return actor.firstName();
    }
    if (actor.firstName().isEmpty()) {
        return actor.lastName();
    }
    return actor.firstName() + QLatin1Char(' ') + actor.lastName();
}

// The production's actors by full name (case counting), the first one for a name.
class ActorsByName {
public:
    // Reads the production's actors once and indexes them, so that characters naming the same
    // actor share one record.
    explicit ActorsByName(ConversionRun& run) : m_run(run) {
        RecordList<Actor> actors;
        retainRecordsAll(run.production(), actors);
        for (const auto& actor : actors) {
            // Deleted actors are left out, so a character is not tied to one; a new actor is made
            // for that name.
            if (actor->deletedFlag() == 0) {
                insertFirst(m_uuids, actorFullName(*actor), actor->actorUUID());
            }
        }
        releaseRecords(run.production(), actors, false);
    }

    // Returns the actor's key, creating the actor on the first miss. An empty result means either
    // a blank name or a failed insert; the run tells the two apart.
    QString uuidForName(const QString& name, const QString& where) {
        const auto found = m_uuids.constFind(name);
        if (found != m_uuids.constEnd()) {
            return *found;
        }
        // A character without an actor stays without one, and no blank actor is made.
        if (name.trimmed().isEmpty()) {
            return QString();
        }
        auto actor = std::make_shared<Actor>();
        actor->setProductionUUID(m_run.production().productionUUID());
        // Only a name of exactly two pieces is divided. "Jane Doe" gives a first and a last name,
        // while "Mary Ann Doe" has three pieces and goes whole into the first name, as does a
        // single word.
        const QStringList pieces = name.split(QLatin1Char(' '));
        if (pieces.size() == 2) {
            actor->setFirstName(pieces[0]);
            actor->setLastName(pieces[1]);
        } else {
            actor->setFirstName(name);
        }
        if (!m_run.insert(actor, true, where)) {
            return QString();
        }
        // Indexed under the joined name, which for "Jane Doe" and "Mary Ann Doe" alike is the text
        // searched for, so the next character with that actor finds this record.
        insertFirst(m_uuids, actorFullName(*actor), actor->actorUUID());
        return actor->actorUUID();
    }

private:
    ConversionRun& m_run;
    QHash<QString, QString> m_uuids;
};

// Written as its own row handler because each row needs the actor lookup, which may insert a
// second record.
void convertCharacters(ConversionRun& run) {
    // The actor index reads the production before runPhase starts, so a failed run has to stop
    // here.
    if (run.failed()) {
        return;
    }
    ActorsByName actors(run);
    runPhase(run, QStringLiteral("tblCharacter"), {"tblCharacter"},
             "SELECT CharacterID,CharacterNumber,CharacterName,ActorName,ShortName FROM "
             "OldDB.tblCharacter",
             [&](const ProjectRow& row) {
                 auto character = std::make_shared<Character>();
                 character->setCharacterUUID(row.idText(0));
                 character->setProductionUUID(run.production().productionUUID());
                 // The number is stored as text, so 7 becomes "7".
                 character->setCharacterNumber(QString::number(row.integer(1)));
                 character->setCharacterName(row.text(2));
                 const QString actorName = row.text(3);
                 character->setShortName(row.text(4));
                 // Stops before uuidForName, which could otherwise add an actor for a row that was
                 // not fully read.
                 if (run.failed()) {
                     return;
                 }
                 character->setActorUUID(actors.uuidForName(actorName, row.where()));
                 // Set on the run by convertScriptRevisions, which therefore has to run earlier.
                 character->setEpisodeUUID(run.episodeUUID());
                 character->setCharacterTypeUUID(QString::fromLatin1(kScriptedCharactersType));
                 run.insert(character, false, row);
             });
}

// The department of an old character-note row, by its number: the title its notes begin with and
// the built-in department's key.
struct NoteDepartment {
    // Written in front of each general note of this department.
    const char* title;
    // Used directly as the department key of sections and elements; no lookup by title takes
    // place.
    const char* uuid;
};
// The position carries the meaning: the old department number less 1 is the index, so 1 is Costume
// and 4 is Props. Reordering the entries would move notes to other departments.
constexpr NoteDepartment kNoteDepartments[] = {
    {"Costume", "0beaab53-9d81-4b56-8a0f-fb3c3110dcab"},
    {"Hair", "b4551bf8-5a8b-4cf1-bfd7-7c675769c154"},
    {"Makeup", "ec2777f3-1031-4296-9533-4b67e6e971c6"},
    {"Props", "d402bbce-8303-48ca-9ddd-8e35ae2b7172"},
};

// The scene's section of the department, made when it has none.
StripDepartmentPtr sceneDepartment(ConversionRun& run, const QString& sceneUUID,
                                   const QString& departmentUUID, const QString& where) {
    // The scene may have this section already, from the breakdown departments added with the
    // scenes or from an earlier note row. Reusing it keeps the items of several characters in one
    // section.
    if (auto found = getStripDepartmentForStripUUIDForDepartmentUUID(run.production(), sceneUUID,
                                                                     departmentUUID)) {
        return found;
    }
    auto section = std::make_shared<StripDepartment>();
    section->setStripUUID(sceneUUID);
    section->setDepartmentUUID(departmentUUID);
    section->setSortOrder(maxStripDepartmentSortOrderForStripUUID(run.production(), sceneUUID));
    // A null result tells the caller that the section could not be stored.
    if (!run.insert(section, true, where)) {
        return nullptr;
    }
    return section;
}

// Turns a comma-separated item list into elements placed in the scene's section. Each piece makes
// a new element, without a search for one of the same title, so "hat" in two rows gives two
// elements.
void addCharacterItems(ConversionRun& run, const QString& items, const QString& sceneUUID,
                       const QString& departmentUUID, qint64 characterID, const QString& where) {
    // Fetched once ahead of the loop, since all the pieces go into the same section.
    const StripDepartmentPtr section = sceneDepartment(run, sceneUUID, departmentUUID, where);
    if (!section) {
        return;
    }
    for (const QString& piece : items.split(QLatin1Char(','))) {
        auto element = std::make_shared<Element>();
        element->setProductionUUID(run.production().productionUUID());
        element->setDepartmentUUID(departmentUUID);
        // Trimmed because only the comma is split on: "hat, gloves" gives "hat" and "gloves".
        element->setTitle(piece.trimmed());
        element->setRecurringFlag(1);
        // The owner is used without a null check, so the run must have one before this phase.
        element->setElementOwnerUUID(run.owner()->participantUUID());
        if (!run.insert(element, true, where)) {
            return;
        }
        // The element says what the item is; the placement puts it into this scene's section and
        // ties it to the character. It needs the keys of both, so it comes last.
        auto placement = std::make_shared<StripDepartmentElement>();
        placement->setStripDepartmentUUID(section->stripDepartmentUUID());
        placement->setElementUUID(element->elementUUID());
        // An id of 0 or less leaves the item in the section without a character.
        placement->setCharacterUUID(characterID > 0 ? QString::number(characterID) : QString());
        if (!run.insert(placement, true, where)) {
            return;
        }
    }
}

}  // namespace

// Parts and cast links are plain column copies and go through runMappedPhase; the characters
// between them need code. The numbers in the mappings are places in the SELECT counted from 0.
// Height at 7 has no target field, which is why the indents are taken from 8 and 9.
void convertScriptPartsAndCharacters(ConversionRun& run) {
    runMappedPhase(run, {tables::tblScriptPart,
                         "tblScriptPart",
                         "SELECT ScriptPartID,SceneID,PageNumber,PageOrder,PartType,Character,"
                         "ScriptText,Height,LeftIndent,RightIndent,DialogueNumber FROM "
                         "OldDB.tblScriptPart",
                         {{"ScriptPartUUID", From::Id, 0},
                          {"SceneUUID", From::Id, 1},
                          {"PageNumber", From::Text, 2},
                          {"PageOrder", From::Integer, 3},
                          {"PartType", From::Integer, 4},
                          {"Character", From::Text, 5},
                          {"ScriptText", From::Text, 6},
                          {"LeftIndent", From::Real, 8},
                          {"RightIndent", From::Real, 9},
                          {"DialogueNumber", From::Text, 10}}});
    convertCharacters(run);
    // Only the link is copied. Scene and character are given by their old ids, which the converted
    // scenes and characters keep as keys.
    runMappedPhase(run, {tables::tblCharacterInScene,
                         "tblCharacterInScene",
                         "SELECT CharacterInSceneID,SceneID,CharacterID,CharacterInSceneTypeID "
                         "FROM OldDB.tblCharacterInScene",
                         {{"CharacterInSceneUUID", From::Id, 0},
                          {"SceneUUID", From::Id, 1},
                          {"CharacterUUID", From::Id, 2},
                          {"CharacterInSceneType", From::Integer, 3}}});
}

// Two plain copies. Columns without a mapping entry are selected but not stored, and they still
// count when the positions are worked out.
void convertSceneCreditsAndLocations(ConversionRun& run) {
    // The day of a credit comes from ShootDayID at 5; ShootDayCreditedID at 2 is not mapped.
    runMappedPhase(run, {tables::tblSceneCredited,
                         "tblSceneCredited",
                         "SELECT SceneCreditedID,SceneID,ShootDayCreditedID,EighthsCredited,"
                         "SecondsCredited,ShootDayID,FullyCreditedThisDay FROM "
                         "OldDB.tblSceneCredited",
                         {{"SceneCreditedUUID", From::Id, 0},
                          {"SceneUUID", From::Id, 1},
                          {"EighthsCredited", From::Integer, 3},
                          {"SecondsCredited", From::Integer, 4},
                          {"StripBoardDayUUID", From::Id, 5},
                          {"FullyCreditedThisDay", From::Integer, 6}}});
    // ProductionUUID has no column number because its value comes from the run and not from the
    // old row. The old location id stays the key, which is what the converted scenes point to.
    runMappedPhase(run, {tables::tblSceneLocation,
                         "tblSceneLocation",
                         "SELECT SceneLocationID,Title,Description,Comments FROM "
                         "OldDB.tblSceneLocation",
                         {{"SceneLocationUUID", From::Id, 0},
                          {"ProductionUUID", From::Production},
                          {"Title", From::Text, 1},
                          {"Description", From::Text, 2}}});
}

// Carries over the formats of the script elements. Where the production already has an element for
// the row's part type, that record is changed in place; otherwise a new one is made. This keeps a
// type from ending up with two formats.
void convertScriptElements(ConversionRun& run) {
    runPhase(run, QStringLiteral("tblScriptElement"), {"tblScriptElement"},
             "SELECT ScriptElementID,ElementType,LeftIndent,RightIndent,Alignment,"
             "LinesBeforeText FROM OldDB.tblScriptElement",
             [&](const ProjectRow& row) {
                 // The type is read as text here and as a number for the lookup below; the text is
                 // used only when no element is found.
                 const QString code = row.text(1);
                 const QString alignment = row.text(4);
                 if (run.failed()) {
                     return;
                 }
                 ScriptElementPtr element =
                     scriptElementForPartType(run.production(), row.integer32(1));
                 // Remembered now because element is replaced below when it was null, and the end
                 // of the handler must still know whether to save or insert.
                 const bool found = element != nullptr;
                 if (!found) {
                     // An element of a code without a name keeps the code's digits as its type.
                     element = std::make_shared<ScriptElement>();
                     // Only a new element takes the old id as its key. One that was found keeps
                     // its own key, so existing references to it stay valid.
                     element->setScriptElementUUID(row.idText(0));
                     element->setElementType(code);
                 }
                 element->setProductionUUID(run.production().productionUUID());
                 element->setLeftIndent(static_cast<float>(row.real(2)));
                 element->setRightIndent(static_cast<float>(row.real(3)));
                 element->setAlignment(alignment);
                 element->setLinesBeforeText(row.integer32(5));
                 // A found element is already stored and is saved; a new one, carrying its old
                 // key, is inserted.
                 if (found) {
                     run.save(element, row.where());
                 } else {
                     run.insert(element, false, row);
                 }
             });
}

// One old row can give two kinds of result: its item list becomes elements in the department's
// section of the scene, and its general notes become a scene note that starts with the
// department's title.
void convertSceneCharacterNotes(ConversionRun& run) {
    // Counts over the whole table and not per scene: if the first two notes belong to different
    // scenes, they get 1 and 2. Within a scene the notes still rise in row order.
    qint64 noteCount = 0;
    runPhase(run, QStringLiteral("tblSceneCharacterNote"), {"tblSceneCharacterNote"},
             "SELECT SceneCharacterNoteID,SceneID,CharacterID,ItemsNotes,GeneralNotes,DepartmentID "
             "FROM OldDB.tblSceneCharacterNote",
             [&](const ProjectRow& row) {
                 const qint64 number = row.integer32(5);
                 // Guards the array access below. Number 2 reads index 1, Hair; 0 or 5 lies
                 // outside the table and leaves the title and the key empty.
                 const bool known = number >= 1 && number <= qint64(std::size(kNoteDepartments));
                 const QString title =
                     known ? QString::fromLatin1(kNoteDepartments[number - 1].title) : QString();
                 const QString departmentUUID =
                     known ? QString::fromLatin1(kNoteDepartments[number - 1].uuid) : QString();
                 const QString items = row.text(3);
                 // Trimmed at once, so notes made up of blanks count as empty and give no scene
                 // note. The items are trimmed piece by piece later.
                 const QString general = row.text(4).trimmed();
                 if (run.failed()) {
                     return;
                 }
                 const QString sceneUUID = row.idText(1);
                 if (!items.isEmpty()) {
                     addCharacterItems(run, items, sceneUUID, departmentUUID, row.integer(2),
                                       row.where());
                 }
                 // addCharacterItems returns nothing, so a failure in it shows only on the run and
                 // has to be looked for before the note is written.
                 if (general.isEmpty() || run.failed()) {
                     return;
                 }
                 // For department 2 and the text "short wig" this gives "Hair - short wig". Both
                 // values go into one arg() call, so a "%1" or "%2" inside the old text is not
                 // taken for a placeholder.
                 insertSceneNote(run, sceneUUID, QStringLiteral("%1 - %2").arg(title, general), 3,
                                 ++noteCount, row.where());
             });
}

}  // namespace kestrin
