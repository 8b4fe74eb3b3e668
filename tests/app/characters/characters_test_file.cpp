// The production file of the character views' tests.

#include "characters_test_file.h"

#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace tarvo::test {

// Prepares a production in a known state for the character tests and offers helpers that write
// rows to it by SQL and read them back. The constructor sets the production type both in the table
// and on the loaded production, so the two agree, then empties the character types and episodes so
// that row positions depend on what a test adds. It makes the file's owner the current user last;
// setRights later changes the flags of that same user. Rows written by SQL have to be in place
// before a view is refreshed to show them.
CharactersTestFile::CharactersTestFile(qint64 productionType) {
    EXPECT_TRUE(file.isOpen());
    file.execute("UPDATE tblProduction SET ProductionType = ?", {QString::number(productionType)});
    production().setProductionType(productionType);
    file.execute("DELETE FROM tblCharacterType");
    file.execute("DELETE FROM tblEpisode");
    EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        production(), QString::fromLatin1(ProductionFile::kOwnerUserUUID)));
}

void CharactersTestFile::addType(const QString& key, const QString& title, qint64 sortOrder,
                                 qint64 firstNumber, const QString& suffix) {
    file.execute(
        "INSERT INTO tblCharacterType (CharacterTypeUUID, Title, FirstNumber, Suffix, SortOrder, "
        "DeletedFlag) VALUES (?, ?, ?, ?, ?, 0)",
        {key, title, QString::number(firstNumber), suffix, QString::number(sortOrder)});
}

void CharactersTestFile::addEpisode(const QString& key, const QString& number, qint64 sortOrder) {
    insertEpisode(file, key, number, sortOrder);
}

void CharactersTestFile::addCharacter(const QString& key, const QString& number,
                                      const QString& name, const QString& type,
                                      const QString& episode, bool locked) {
    // The key, type and episode are stored as given, with no check that the type or episode
    // exists, so add those under the same keys. Every character starts undeleted, with no actor
    // and no AKA; a test that needs them updates the row afterwards.
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, "
        "CharacterTypeUUID, EpisodeUUID, NumberLockedFlag, Gender, ActorUUID, AKA, DeletedFlag) "
        "VALUES (?, ?, ?, ?, ?, ?, 'U', '', '', 0)",
        {key, number, name, type, episode, locked ? QStringLiteral("1") : QStringLiteral("0")});
}

QString CharactersTestFile::number(const QString& key) {
    return file.queryText("SELECT CharacterNumber FROM tblCharacter WHERE CharacterUUID = ?",
                          {key});
}

void CharactersTestFile::setRights(bool fileOwner, bool scriptManager) {
    const auto user = production().currentUser();
    // A failed ASSERT leaves just this helper, not the calling test, which would go on with the
    // old rights.
    ASSERT_TRUE(user);
    // The flags are set on the loaded user and not saved here, so a window that is already open
    // has to be told through configureForCurrentUser().
    user->setFileOwnerFlag(fileOwner ? 1 : 0);
    user->setScriptManagerFlag(scriptManager ? 1 : 0);
}

void addEditorCharacters(CharactersTestFile& test) {
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Day Players"), 2, 100, QStringLiteral("X"));
    test.addCharacter(QStringLiteral("anna"), QStringLiteral("1"), QStringLiteral("ANNA"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("ben"), QStringLiteral("2"), QStringLiteral("BEN"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("new"), QString(), QStringLiteral("NEW"), QString());
}

QStringList rowTexts(const CharacterRows& rows, bool numbers) {
    QStringList texts;
    for (int row = 0; row < rows.count(); ++row) {
        // The order of the questions matters: a row that is neither an episode heading nor a type
        // is taken to be a character and dereferenced unchecked.
        if (const auto episode = rows.episodeAt(row)) {
            texts << QStringLiteral("E:") + episode->episodeNumber();
        } else if (const auto type = rows.typeAt(row)) {
            texts << QStringLiteral("T:") + type->title();
        } else {
            const auto character = rows.characterAt(row);
            // With numbers, ANNA of addEditorCharacters reads "anna=1", and NEW, which has no
            // number, reads "new=".
            texts << (numbers ? character->characterUUID() + QLatin1Char('=') +
                                    character->characterNumber()
                              : character->characterName());
        }
    }
    return texts;
}

}  // namespace tarvo::test
