// A production file with the continuity tables, and plain inserts of the rows a clip hangs on:
// shots, takes, cameras and their types, camera settings, take camera settings, clips, rolls,
// slates, shoot days and shot-scene links. Dates are given in their stored form
// ("yyyy-MM-dd HH:mm:ss").

#pragma once

#include "kestrin/core/repository.h"
#include "support/files/production_file.h"
#include "support/files/record_keys.h"

#include <QString>
#include <QStringList>

namespace tarvo::test {

struct ShotRow {
    const char* key;
    const char* slates;
    const char* type = "Regular";
    const char* day = "";
    const char* episode = "";
    int number = 0;
    int deleted = 0;
};

class ContinuityFile : public ProductionFile {
public:
    ContinuityFile();

    void shot(const ShotRow& row);
    void take(const char* key, const char* shot, int number, const char* start = "",
              int deleted = 0);
    void cameraType(const char* key, const char* title, int sortOrder, int deleted = 0);
    void camera(const char* key, const char* shot, const char* type, const char* slate = "");
    void slate(const char* key, const char* shot, const char* text);
    void cameraSetting(const char* key, const char* camera);
    void takeCameraSetting(const char* key, const char* take, const char* cameraSetting,
                           int deleted = 0);
    void clip(const char* key, const char* takeCameraSetting, const char* start,
              const char* status = "Active", const char* roll = "", int deleted = 0);
    void shotScene(const char* key, const char* shot, const char* scene, int order,
                   int deleted = 0);
    void day(const char* key, int reportGroup = 0, const char* stripBoard = "board-1");

    // Gives the production setting the value, making its row when missing.
    void setting(const char* key, const QString& value);

    // A take with one camera setting of a camera and one clip starting at `start`: the usual
    // shape of a filmed take, its keys made from `name` (take-<name>, clip-<name> ...).
    void filmedTake(const char* name, const char* shot, int number, const char* camera,
                    const char* start);
};

}  // namespace tarvo::test
