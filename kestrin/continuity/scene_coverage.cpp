/*
 * Orders coverage lines by comparing one field at a time, going on to the next only on a tie.
 */
#include "kestrin/continuity/scene_coverage.h"

namespace kestrin {

int sortByShotIDCamera(const SceneCoverage& receiver, const SceneCoverage& other) {
    if (receiver.zone != other.zone) {
        return receiver.zone > other.zone ? 1 : -1;
    }
    // Slates "12a" and "12A" tie here and go on to the camera type.
    const int bySlate = QString::compare(receiver.slate, other.slate, Qt::CaseInsensitive);
    if (bySlate != 0) {
        return bySlate > 0 ? 1 : -1;
    }
    if (receiver.cameraTypeSortOrder != other.cameraTypeSortOrder) {
        return receiver.cameraTypeSortOrder > other.cameraTypeSortOrder ? 1 : -1;
    }
    return receiver.takeNumber < other.takeNumber ? -1 : 1;
}

}  // namespace kestrin
