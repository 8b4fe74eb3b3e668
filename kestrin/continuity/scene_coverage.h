// One coverage line of a scene on a lined-script page: what the drawing of one camera line needs
// (shot, slate, take, camera type, line colour, zone and the line's parts), and the page-layout
// state that the drawing client fills and reads itself. Never stored.

#pragma once

#include "kestrin/records/camera_line_part.h"

#include <QString>
#include <optional>
#include <vector>

namespace kestrin {

struct SceneCoverage {
    QString sceneUUID = QStringLiteral("");
    QString shotUUID = QStringLiteral("");
    QString slate = QStringLiteral("");
    QString shotLookDescription = QStringLiteral("");
    QString cameraLineUUID = QStringLiteral("");
    qint64 zone = 0;
    QString takeUUID = QStringLiteral("");
    qint64 takeNumber = 0;
    QString cameraTypeUUID = QStringLiteral("");
    QString cameraTypeDescription = QStringLiteral("");
    qint64 cameraTypeSortOrder = 0;
    // The line's parts in this scene, and all of them: the camera line's own part objects.
    std::vector<CameraLinePartPtr> cameraLineParts;
    std::vector<CameraLinePartPtr> allCameraLineParts;
    bool isWildTrack = false;
    // The camera's line colour; none until the builder sets it.
    std::optional<QString> lineColor;

    // Page-layout state of the drawing client.
    float lineAt = 0;
    QString prevSceneUUIDInShot = QStringLiteral("");
    QString nextSceneUUIDInShot = QStringLiteral("");
    float sceneTop = 0;
    float sceneHeight = 0;
    QString firstVisibleScriptPartUUIDInScene = QStringLiteral("");
    QString lastVisibleScriptPartUUIDInScene = QStringLiteral("");
    bool addedToReport = false;
    bool locked = false;
    bool lineStartsHigherOnPage = false;
    bool lineStartsBeforeThisPage = false;
    bool lineEndsAfterThisPage = false;
    qint64 topOfLine = 0;
    qint64 bottomOfLine = 0;
    CameraLinePartPtr firstCameraLinePartOnPage;
    CameraLinePartPtr lastCameraLinePartOnPage;
    bool slateDrawn = false;
    float startY = 0;
};

// By zone, then slate (case-insensitive), then camera type sort order, then take number: -1 when
// the receiver sorts first, else 1; lines equal in all four answer 1 both ways.
int sortByShotIDCamera(const SceneCoverage& receiver, const SceneCoverage& other);

}  // namespace kestrin
