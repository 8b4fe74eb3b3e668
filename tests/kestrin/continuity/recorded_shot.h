// A production with the continuity tables and one shot recorded under scene "scene": two takes of
// one camera, their camera settings, clips, camera lines and parts (one a duplicate), a slate, a
// link to the scene, note, dialogue-change, scene-line and scene-arrow links, and photos; beside it
// a shot "other" whose take "o1" shares notes and changes with it. Tests read rows back with
// deletedFlagOf().

#pragma once

#include "support/files/production_file.h"

#include <QString>
#include <QStringList>

namespace kestrin::test {

class RecordedShot {
public:
    RecordedShot();

    tarvo::test::ProductionFile file;

    // DeletedFlag of the row of `table` whose key column `keyColumn` holds `key`; -1 without one.
    qint64 deletedFlagOf(const char* table, const char* keyColumn, const char* key);
    // The number of "D" change-log rows, and of the distinct delete groups they carry.
    qint64 deleteRows();
    qint64 deleteGroups();
    // The sum of DeletedFlag over every continuity table the fixture fills.
    qint64 deletedRowsEverywhere();
};

}  // namespace kestrin::test
