// A production file for the scenes window's tests: a real new production with episodes, script
// revisions, scenes, paragraphs and characters added by plain SQL, the file owner as the current
// user, episode "1" (as the document makes it), and the look-ups the tests need.

#pragma once

#include "kestrin/core/production.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <QString>
#include <QStringList>

namespace tarvo::test {

class ScenesTestFile {
public:
    explicit ScenesTestFile(qint64 productionType = 1);

    ProductionFile file;
    kestrin::Production& production() { return file.production(); }

    // The key of the production's first episode (a new production has "1").
    QString firstEpisode();
    // The key of the live INT/EXT, DAY/NIGHT entry with the title.
    QString intExt(const QString& title);
    QString dayNight(const QString& title);
    // A set with the title, inserted; answers its key.
    QString addSet(const QString& key, const QString& title);
    // A current scene of the revision with a heading.
    void addScene(const QString& key, const QString& revision, const QString& number,
                  qint64 sortOrder, const QString& set = QString(),
                  const QString& dayNight = QString(), const QString& intExt = QString());
    // The character given the name and the number (empty: kept) and saved, then announced as the
    // character window announces it: a number change as one, a name change as the other.
    void changeCharacter(const QString& key, const QString& name, const QString& number = {});
    qint64 integer(const char* sql, const QStringList& values = {}) {
        return file.queryInteger(sql, values);
    }
    QString text(const char* sql, const QStringList& values = {}) {
        return file.queryText(sql, values);
    }
};

}  // namespace tarvo::test
