/*
 * Finds camera rolls by number or type, picks the last roll of each type, and tests by counting
 * rows whether a roll or a number is in use. The finders that return a roll retain a list, choose
 * from it and release it again, so the caller holds no use of what it gets. Which roll is last is
 * decided by sortByCameraThenRoll and not in SQL, because roll numbers are text.
 */
#include "kestrin/continuity/roll_finders.h"

#include "kestrin/continuity/roll_order.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kRollForNumber("SELECT CameraRollUUID FROM tblCameraRoll WHERE RollNumber = ?");
const FinderText kRollsForCameraType(
    "SELECT CameraRollUUID FROM tblCameraRoll WHERE CameraTypeUUID = ? AND DeletedFlag = 0");
const FinderText kClipsOnRoll(
    "SELECT COUNT(*) FROM tblClip WHERE CameraRollUUID = ? AND DeletedFlag = 0");
const FinderText kRollNumberTaken(
    "SELECT COUNT(*) FROM tblCameraRoll WHERE CameraTypeUUID = ? AND RollNumber = ? AND "
    "CameraRollUUID <> ? AND DeletedFlag = 0");

// The first or last of the retained list, given back before it is handed on.
CameraRollPtr releasedFirst(Production& production, const RecordList<CameraRoll>& rolls,
                            bool last) {
    // Picked while the list is still retained. The empty test must come first, since front() and
    // back() need an element.
    CameraRollPtr roll = rolls.empty() ? nullptr : (last ? rolls.back() : rolls.front());
    releaseRecords(production, rolls, false);
    return roll;
}

}  // namespace

CameraRollPtr cameraRollForRollNumber(Production& production, const QString& rollNumber) {
    RecordList<CameraRoll> rolls;
    retainRecords(production, rolls, Query(kRollForNumber, {rollNumber}));
    return releasedFirst(production, rolls, false);
}

void retainCameraRollsForCameraTypeUUID(Production& production, RecordList<CameraRoll>& list,
                                        const QString& cameraTypeUUID) {
    retainRecords(production, list, Query(kRollsForCameraType, {cameraTypeUUID}));
}

CameraRollPtr lastCameraRollForCameraType(Production& production, const QString& cameraTypeUUID) {
    RecordList<CameraRoll> rolls;
    retainCameraRollsForCameraTypeUUID(production, rolls, cameraTypeUUID);
    // All rolls here share one camera type, so only the roll number value decides: A9 sorts before
    // A10, where plain text order would put A9 last.
    sortByCameraThenRoll(production, rolls);
    return releasedFirst(production, rolls, true);
}

RecordList<CameraRoll> lastCameraRolls(Production& production) {
    RecordList<CameraRoll> all;
    retainRecordsAll(production, all);
    sortByCameraThenRoll(production, all);
    QStringList types;
    for (const CameraRollPtr& roll : all) {
        // Two types with the same SortOrder can alternate in the sorted list, so all types seen so
        // far are searched, not just the previous roll's.
        if (!types.contains(roll->cameraTypeUUID())) {
            types.append(roll->cameraTypeUUID());
        }
    }
    RecordList<CameraRoll> last;
    for (const QString& type : types) {
        if (CameraRollPtr roll = lastCameraRollForCameraType(production, type)) {
            last.push_back(roll);
        }
    }
    releaseRecords(production, all, false);
    return last;
}

bool cameraRollUsed(Production& production, const QString& cameraRollUUID) {
    return countOfRecordsIsPositive(production, CameraRoll::tableDef(), kClipsOnRoll,
                                    {cameraRollUUID});
}

bool cameraRollAlreadyUsed(Production& production, const QString& rollNumber,
                           const QString& cameraTypeUUID, const QString& ignoredCameraRollUUID) {
    // The values follow the placeholders, type before number, not the parameter order. The
    // excluded key lets a roll keep its own number.
    return countOfRecordsIsPositive(production, CameraRoll::tableDef(), kRollNumberTaken,
                                    {cameraTypeUUID, rollNumber, ignoredCameraRollUUID});
}

}  // namespace kestrin
