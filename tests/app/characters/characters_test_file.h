// A production file for the character views' tests: a real new production (single or series)
// with the file owner as current user, whose seeded character types are replaced by the types a
// test adds, and characters with their type, episode, number and lock written by plain SQL.

#pragma once

#include "app/characters/character_rows.h"
#include "kestrin/core/production.h"
#include "support/files/production_file.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tarvo::test {

class CharactersTestFile {
public:
    explicit CharactersTestFile(qint64 productionType = 1);

    ProductionFile file;
    kestrin::Production& production() { return file.production(); }

    void addType(const QString& key, const QString& title, qint64 sortOrder, qint64 firstNumber = 1,
                 const QString& suffix = QString());
    void addEpisode(const QString& key, const QString& number, qint64 sortOrder);
    void addCharacter(const QString& key, const QString& number, const QString& name,
                      const QString& type, const QString& episode = QString(), bool locked = false);
    // The stored number of a character.
    QString number(const QString& key);
    QString column(const char* sql, const QString& key) { return file.queryText(sql, {key}); }
    // Makes the current user file owner and script manager or not.
    void setRights(bool fileOwner, bool scriptManager);
};

// Types "Principal" (t1, from 1) and "Day Players" (t2, from 100 with suffix X); ANNA (anna, 1)
// and BEN (ben, 2) of the first, and NEW (new) without type or number.
void addEditorCharacters(CharactersTestFile& test);

// The rows as short texts: "T:<title>", "E:<number>" ("E:" for the series-wide heading), and for
// a character "<key>=<number>" (with `numbers`) or its name.
QStringList rowTexts(const CharacterRows& rows, bool numbers);

}  // namespace tarvo::test
