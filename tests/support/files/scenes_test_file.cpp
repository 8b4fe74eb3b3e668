// The production file of the scenes window's tests.

#include "support/files/scenes_test_file.h"

#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/character.h"

#include <gtest/gtest.h>

namespace tarvo::test {

ScenesTestFile::ScenesTestFile(qint64 productionType) {
    EXPECT_TRUE(file.isOpen());
    // Both the row and the open object get the type, so SQL and code asking the production see the
    // same value.
    file.execute("UPDATE tblProduction SET ProductionType = ?", {QString::number(productionType)});
    production().setProductionType(productionType);
    // The user must be the owner whose participant ProductionFile created, hence the shared
    // constant.
    EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        production(), QString::fromLatin1(ProductionFile::kOwnerUserUUID)));
    // The document gives every production an episode "1" when it opens.
    if (firstEpisode().isEmpty()) {
        insertEpisode(file, QStringLiteral("episode-1"), QStringLiteral("1"), 1);
    }
}

// Gives the lowest SortOrder among episodes not marked deleted, or "" without one, which is how
// the constructor knows to add its own.
QString ScenesTestFile::firstEpisode() {
    return file.queryText(
        "SELECT EpisodeUUID FROM tblEpisode WHERE DeletedFlag = 0 ORDER BY SortOrder LIMIT 1");
}

// An unknown title gives "" and does not fail the test here.
QString ScenesTestFile::intExt(const QString& title) {
    return file.queryText("SELECT IntExtUUID FROM tblIntExt WHERE Title = ? AND DeletedFlag = 0",
                          {title});
}

QString ScenesTestFile::dayNight(const QString& title) {
    return file.queryText(
        "SELECT DayNightUUID FROM tblDayNight WHERE Title = ? AND DeletedFlag = 0", {title});
}

// Returns the key it was given, so the call can stand as the `set` argument of addScene().
QString ScenesTestFile::addSet(const QString& key, const QString& title) {
    file.execute("INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES (?, ?)",
                 {key, title});
    return key;
}

void ScenesTestFile::addScene(const QString& key, const QString& revision, const QString& number,
                              qint64 sortOrder, const QString& set, const QString& dayNight,
                              const QString& intExt) {
    SceneRow row(key, revision, number, sortOrder);
    row.set = set;
    row.dayNight = dayNight;
    row.intExt = intExt;
    insertScene(file, row);
}

// An empty `number` leaves the character's number as it is; it does not clear it.
void ScenesTestFile::changeCharacter(const QString& key, const QString& name,
                                     const QString& number) {
    const auto character = kestrin::getRecordForUUID<kestrin::Character>(production(), key);
    ASSERT_TRUE(character);
    character->setCharacterName(name);
    if (!number.isEmpty()) {
        character->setCharacterNumber(number);
    }
    // A failed save returns here, so no signal announces a change the file does not hold.
    ASSERT_TRUE(character->save());
    auto& cast = production().changes<kestrin::CastChanges>();
    // One signal goes out, never both: a name alone sends characterChanged, while a name with
    // number "7" sends characterNumberChanged, even if the number was 7 before.
    if (number.isEmpty()) {
        Q_EMIT cast.characterChanged(key);
    } else {
        Q_EMIT cast.characterNumberChanged(key);
    }
}

}  // namespace tarvo::test
