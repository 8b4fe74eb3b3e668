/*
 * Writes script rows straight into a production file, one INSERT for each row, without the record
 * classes. The caller chooses the keys, so a test can name a row again in later calls and queries.
 * Rows hang together by those keys: a revision names its episode, a scene its revision, a
 * paragraph or character link its scene. Integers become text first, because the values travel as
 * one list of strings.
 */
#include "support/files/script_rows.h"

namespace tarvo::test {

namespace {

QString number(qint64 value) {
    return QString::number(value);
}

}  // namespace

// The parameter is called episodeNumber because one called number would hide the helper that turns
// sortOrder into text.
void insertEpisode(ProductionFile& file, const QString& uuid, const QString& episodeNumber,
                   qint64 sortOrder) {
    file.execute("INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber, SortOrder) VALUES (?, ?, ?)",
                 {uuid, episodeNumber, number(sortOrder)});
}

// The day of the import date is importOrder % 9 + 1, which stays one digit for orders from 0 up,
// so the text after the fixed 0 is a valid day: order 1 gives 2024-03-02, order 8 gives 2024-03-09
// and order 9 starts again at 2024-03-01. Dates therefore follow the import order only within such
// a run.
void insertScriptRevision(ProductionFile& file, const QString& uuid, const QString& episode,
                          qint64 importOrder, bool imported) {
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID, ImportOrder, Title, "
        "ImportDate) VALUES (?, ?, ?, ?, ?)",
        {uuid, episode, number(importOrder), QStringLiteral("Revision %1").arg(importOrder),
         imported ? QStringLiteral("2024-03-0%1 00:00:00").arg(importOrder % 9 + 1)
                  : QStringLiteral("0001-01-01 00:00:00")});
}

void insertScene(ProductionFile& file, const SceneRow& scene) {
    // Values are matched to columns by position alone: a column added here needs its question mark
    // and its value at the same place in the list.
    file.execute(
        "INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SceneNumber, SortOrder, "
        "CurrentVersionFlag, IncludedFlag, HasHeadingFlag, ScriptedEighths, IntExtUUID, "
        "SceneLocationUUID, DayNightUUID, ScriptDay, ScriptPageNumber, Act) VALUES (?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {scene.uuid, scene.revision, scene.number, number(scene.sortOrder), number(scene.current),
         number(scene.included), number(scene.hasHeading), number(scene.eighths), scene.intExt,
         scene.set, scene.dayNight, scene.scriptDay, scene.pageNumber, scene.act});
}

void insertScriptPart(ProductionFile& file, const QString& uuid, const QString& scene,
                      qint64 pageOrder, qint64 partType, const QString& text,
                      const QString& character, const QString& page) {
    file.execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, ScriptText, "
        "Character, PageNumber) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {uuid, scene, number(pageOrder), number(partType), text, character, page});
}

void insertCharacter(ProductionFile& file, const QString& uuid, const QString& characterNumber,
                     const QString& name, const QString& episode) {
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, EpisodeUUID) "
        "VALUES (?, ?, ?, ?)",
        {uuid, characterNumber, name, episode});
}

void linkCharacter(ProductionFile& file, const QString& uuid, const QString& scene,
                   const QString& character, qint64 kind) {
    file.execute(
        "INSERT INTO tblCharacterInScene (CharacterInSceneUUID, SceneUUID, CharacterUUID, "
        "CharacterInSceneType) VALUES (?, ?, ?, ?)",
        {uuid, scene, character, number(kind)});
}

// The strip's key also serves as its title.
void insertStripWithScenes(ProductionFile& file, const QString& strip, const QStringList& scenes) {
    file.execute("INSERT INTO tblStrip (StripUUID, Title) VALUES (?, ?)", {strip, strip});
    for (qsizetype index = 0; index < scenes.size(); ++index) {
        // The link's key is made of both keys and its order counts from 1: strip "S" with scenes
        // "a" and "b" gets "S-a" at 1 and "S-b" at 2. A scene listed twice would give the same key
        // twice.
        file.execute(
            "INSERT INTO tblStripScene (StripSceneUUID, StripUUID, SceneUUID, SceneSortOrder) "
            "VALUES (?, ?, ?, ?)",
            {QStringLiteral("%1-%2").arg(strip, scenes[index]), strip, scenes[index],
             number(index + 1)});
    }
}

}  // namespace tarvo::test
