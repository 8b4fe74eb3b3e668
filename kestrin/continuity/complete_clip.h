// A complete clip row: one clip, or a take or take camera setting without clips, flattened with
// every record it hangs on, for the continuity reports and lists. Rows are never stored; the
// clip list queries build them, sort them and give their records back. The layout fields belong
// to the report drawing of a client: the framework only holds them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"
#include "kestrin/records/camera_roll.h"
#include "kestrin/records/camera_setting.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/records/clip.h"
#include "kestrin/records/shot.h"
#include "kestrin/records/shot_scene.h"
#include "kestrin/records/slate.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/take.h"
#include "kestrin/records/take_camera_setting.h"

#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace kestrin {

struct CompleteClip {
    CompleteClip();

    // A new random key of the row object alone.
    const QString completeClipUUID;

    CameraPtr camera;
    CameraRollPtr cameraRoll;
    CameraSettingPtr cameraSetting;
    ClipPtr clip;
    StripBoardDayPtr shootDay;
    ShotPtr shot;
    std::vector<ShotScenePtr> shotScenes;
    SlatePtr slate;
    TakePtr take;
    TakeCameraSettingPtr takeCameraSetting;
    Production* production = nullptr;

    bool addedToFacingPage = false;
    QString addedToFacingPageForSceneUUID;
    bool countedInTotalPagesCalculation = false;
    QRectF reportRect;
    QString descriptionForReport = QStringLiteral("");
    QString cameraInfoForReport;
    qint64 setupNumber = 0;
    QString commentsForReport;
    QString vfxInfoForReport;
    QRectF cameraInfoRect;
    QRectF vfxInfoRect;
};

using CompleteClipPtr = std::shared_ptr<CompleteClip>;
using CompleteClips = std::vector<CompleteClipPtr>;

// The scene numbers of the shot's scenes in the row's order, ", " between them; each with its
// episode number in brackets (" (101)") when the production has two live episodes or more. A
// scene (or episode) that is not found is left out.
QString scenes(const CompleteClip& row);

// The start of a row's clip as one comparable number (seconds of the wall-clock date and time);
// none without a clip or a start that reads as "MM/dd/yyyy HH:mm:ss".
std::optional<qint64> clipStartKey(const CompleteClip& row);
// The start-time rule on two rows: no clip last, then no readable start, then the earlier first;
// 0 for equal starts and for two rows alike in lacking one.
int sortByStartDateTime(const CompleteClip& receiver, const CompleteClip& other);

// What the orders by take, camera and start read of a row, looked up once per sort.
struct ClipRowKey {
    qint64 takeNumber = 0;
    qint64 shotNumber = 0;
    bool hasCamera = false;
    bool hasClip = false;
    qint64 cameraTypeSortOrder = 0;  // 0 without a camera or a live camera type
    std::optional<qint64> start;     // clipStartKey
};
ClipRowKey clipRowKey(const CompleteClip& row);

// What the start-time rule reads of a row (its clip and start).
ClipRowKey clipStartRowKey(const CompleteClip& row);
// The start-time rule on the keys of two rows.
int compareClipStarts(const ClipRowKey& receiver, const ClipRowKey& other);

// The comparators by take, camera and start, on the keys of two rows and on the rows themselves.
// Rows without a camera sort last; two rows without one compare as 0 where camera presence comes.
int compareForLogReport(const ClipRowKey& receiver, const ClipRowKey& other);
int compareForLogReportByCamera(const ClipRowKey& receiver, const ClipRowKey& other);
int compareByShotTakeCameraClip(const ClipRowKey& receiver, const ClipRowKey& other);
int compareByCameraStartDateTime(const ClipRowKey& receiver, const ClipRowKey& other);
int sortForLogReport(const CompleteClip& receiver, const CompleteClip& other);
int sortForLogReportByCamera(const CompleteClip& receiver, const CompleteClip& other);
int sortByShotTakeCameraClip(const CompleteClip& receiver, const CompleteClip& other);
int sortByCameraStartDateTime(const CompleteClip& receiver, const CompleteClip& other);

// Sorts rows by one of the key comparisons above, each row's key looked up once and the rows'
// camera types read in one statement.
void sortRowsByKey(Production& production, CompleteClips& rows,
                   int (*compare)(const ClipRowKey&, const ClipRowKey&));
// The same, for a caller that holds the rows' camera types already (holdCameraTypesOfRows).
void sortRowsByKeyWithTypesHeld(CompleteClips& rows,
                                int (*compare)(const ClipRowKey&, const ClipRowKey&));
// The camera types of the rows' cameras, retained in one statement, so that look-ups by key find
// them cached while the caller holds them.
RetainedRecords<CameraType> holdCameraTypesOfRows(Production& production,
                                                  const CompleteClips& rows);
// Sorts rows by sortByStartDateTime, each start read once.
void sortRowsByStartDateTime(CompleteClips& rows);

}  // namespace kestrin
