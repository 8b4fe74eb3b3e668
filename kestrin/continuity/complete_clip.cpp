/*
 * Orders complete clip rows for the log reports and gives their scene text. Each order reduces a
 * row to a ClipRowKey of plain values (numbers, presence flags, camera type order, start in
 * seconds), and a compare function ranks two keys. The row comparisons build both keys on the
 * spot, while the list sorts pass a key function and the compare function to sortByKeys. Keys with
 * a camera type order need a record lookup, so sortRowsByKey holds the rows' camera types before
 * it sorts; the start-time order needs no lookup. A comparison of 0 leaves the two rows equal in
 * that order.
 */
#include "kestrin/continuity/complete_clip.h"

#include "kestrin/core/keyed_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/camera_type.h"

#include <QDate>
#include <QSet>
#include <QTime>

namespace kestrin {

namespace {

const FinderText kLiveEpisodes("SELECT COUNT(*) FROM tblEpisode WHERE DeletedFlag = 0");
// The live scene's number and the number of the live episode of its live script revision.
const FinderText kSceneAndEpisodeNumbers(
    "SELECT tblScene.SceneNumber, tblEpisode.EpisodeNumber FROM tblScene LEFT JOIN "
    "tblScriptRevision ON tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID AND "
    "tblScriptRevision.DeletedFlag = 0 LEFT JOIN tblEpisode ON tblEpisode.EpisodeUUID = "
    "tblScriptRevision.EpisodeUUID AND tblEpisode.DeletedFlag = 0 WHERE tblScene.SceneUUID = ? "
    "AND tblScene.DeletedFlag = 0");

// "MM/dd/yyyy HH:mm:ss" read field by field: the same wall-clock order as the dates it names,
// whatever the machine's time zone.
std::optional<qint64> wallClockSeconds(const QString& text) {
    static constexpr qsizetype kLength = 19;
    // The length test must come first: it keeps the fixed positions read here and below inside the
    // text. Text of any other shape has no start.
    if (text.size() != kLength || text.at(2) != u'/' || text.at(5) != u'/' || text.at(10) != u' ' ||
        text.at(13) != u':' || text.at(16) != u':') {
        return std::nullopt;
    }
    const auto number = [&text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype at = from; at < from + length; ++at) {
            const QChar digit = text.at(at);
            // isDigit also accepts the digits of other scripts, and the subtraction below holds
            // only for '0' to '9'.
            if (!digit.isDigit() || digit.unicode() > u'9') {
                return -1;
            }
            value = value * 10 + (digit.unicode() - u'0');
        }
        return value;
    };
    const QDate date(number(6, 4), number(0, 2), number(3, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    // Whole days plus the seconds of the day give one number that runs on across midnight:
    // "01/02/2024 00:00:10" comes out 11 above "01/01/2024 23:59:59" (86400 + 10 - 86399).
    return date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000;
}

// The smaller first: -1, 1, or 0 when equal (and the next key decides).
int smallerFirst(qint64 receiver, qint64 other) {
    return compareSign(receiver - other);
}

}  // namespace

// Ranks in three tiers: rows with a readable start, earliest first, then rows whose clip has no
// readable start, then rows without a clip. Two rows in the same one of the last two tiers are
// equal. Both presence tests come before the subtraction, which needs both starts.
int compareClipStarts(const ClipRowKey& receiver, const ClipRowKey& other) {
    if (!receiver.hasClip || !other.hasClip) {
        return receiver.hasClip == other.hasClip ? 0 : (receiver.hasClip ? -1 : 1);
    }
    if (!receiver.start || !other.start) {
        return receiver.start.has_value() == other.start.has_value() ? 0
                                                                     : (receiver.start ? -1 : 1);
    }
    return smallerFirst(*receiver.start, *other.start);
}

namespace {

// Camera presence: 0 for two rows without one (the comparison ends there), a row without one last,
// and nothing to say (nullopt) when both have one.
std::optional<int> cameraPresence(const ClipRowKey& receiver, const ClipRowKey& other) {
    if (receiver.hasCamera && other.hasCamera) {
        return std::nullopt;
    }
    return receiver.hasCamera == other.hasCamera ? 0 : (receiver.hasCamera ? -1 : 1);
}

// The keys in order: the first that is not 0 decides.
template <class... Comparisons>
int firstDifference(Comparisons... comparisons) {
    // The fold runs left to right and calls a comparison only while the result is still 0, so
    // later keys cost nothing once an earlier one has decided.
    int result = 0;
    ((result = result != 0 ? result : comparisons()), ...);
    return result;
}

// Builds both keys anew on each call, each with its own camera type lookup, so it suits comparing
// a single pair; lists go through sortRowsByKey.
int compareKeysOfRows(const CompleteClip& receiver, const CompleteClip& other,
                      int (*compare)(const ClipRowKey&, const ClipRowKey&)) {
    return compare(clipRowKey(receiver), clipRowKey(other));
}

}  // namespace

// Each row built this way gets a fresh key of its own, so two rows holding the same clip can still
// be told apart.
CompleteClip::CompleteClip() : completeClipUUID(stringWithUUID()) {}

// Joins the scene numbers in the order of the row's links, adding the episode only when the
// production has two or more live episodes: "12 (3), 14" where scene 14 has no live episode, "12,
// 14" in a production with one. Runs one query per link.
QString scenes(const CompleteClip& row) {
    if (!row.production || row.shotScenes.empty()) {
        return QStringLiteral("");
    }
    Production& production = *row.production;
    // A count that can't be read is taken as 0, which leaves the episodes out.
    const bool withEpisodes = integerForQuery(production, kLiveEpisodes).value_or(0) >= 2;
    QStringList parts;
    for (const ShotScenePtr& link : row.shotScenes) {
        const auto numbers = rowsForQuery(production, kSceneAndEpisodeNumbers, {link->sceneUUID()});
        // A link whose scene is deleted or can't be read adds nothing, not even a separator.
        if (!numbers || numbers->empty()) {
            continue;
        }
        QString part = numbers->front().at(0);
        if (withEpisodes && !numbers->front().at(1).isEmpty()) {
            part += QStringLiteral(" (%1)").arg(numbers->front().at(1));
        }
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// Empty both for a row without a clip and for a clip whose start text can't be read; hasClip in
// the key tells the two apart.
std::optional<qint64> clipStartKey(const CompleteClip& row) {
    return row.clip ? wallClockSeconds(row.clip->startDateTime()) : std::nullopt;
}

// Fills only the two fields compareClipStarts reads, so it does no camera type lookup. Its keys
// don't suit the other compare functions, which would find the numbers and camera fields unset.
ClipRowKey clipStartRowKey(const CompleteClip& row) {
    ClipRowKey key;
    key.hasClip = row.clip != nullptr;
    key.start = clipStartKey(row);
    return key;
}

int sortByStartDateTime(const CompleteClip& receiver, const CompleteClip& other) {
    return compareClipStarts(clipStartRowKey(receiver), clipStartRowKey(other));
}

// Missing records become values that still compare: no take or no shot counts as number 0, ahead
// of numbers from 1 up.
ClipRowKey clipRowKey(const CompleteClip& row) {
    ClipRowKey key;
    key.takeNumber = row.take ? row.take->takeNumber() : 0;
    key.shotNumber = row.shot ? row.shot->shotNumber() : 0;
    key.hasCamera = row.camera != nullptr;
    key.hasClip = row.clip != nullptr;
    if (row.camera && row.production) {
        const auto type =
            getRecordForUUID<CameraType>(*row.production, row.camera->cameraTypeUUID());
        // A camera whose type isn't found ranks with the types of sort order 0; hasCamera stays
        // true, so it still precedes the rows without a camera.
        key.cameraTypeSortOrder = type ? type->sortOrder() : 0;
    }
    key.start = clipStartKey(row);
    return key;
}

// Take number leads, so take 1 on a type of order 5 precedes take 2 on a type of order 1. Rows
// without a camera close their own take and are equal to each other there, whatever their clips.
int compareForLogReport(const ClipRowKey& receiver, const ClipRowKey& other) {
    if (const int byTake = smallerFirst(receiver.takeNumber, other.takeNumber)) {
        return byTake;
    }
    if (const auto presence = cameraPresence(receiver, other)) {
        return *presence;
    }
    return firstDifference(
        [&] { return smallerFirst(receiver.cameraTypeSortOrder, other.cameraTypeSortOrder); },
        [&] { return compareClipStarts(receiver, other); });
}

// Camera type leads here, so take 2 on a type of order 1 precedes take 1 on a type of order 5.
// Rows without a camera go to the end of the whole list, and among them not even the take number
// counts.
int compareForLogReportByCamera(const ClipRowKey& receiver, const ClipRowKey& other) {
    if (const auto presence = cameraPresence(receiver, other)) {
        return *presence;
    }
    return firstDifference(
        [&] { return smallerFirst(receiver.cameraTypeSortOrder, other.cameraTypeSortOrder); },
        [&] { return smallerFirst(receiver.takeNumber, other.takeNumber); },
        [&] { return compareClipStarts(receiver, other); });
}

// Shot and take numbers are settled before camera presence, so a row without a camera comes last
// within its take and not at the end of the list.
int compareByShotTakeCameraClip(const ClipRowKey& receiver, const ClipRowKey& other) {
    if (const int byNumbers =
            firstDifference([&] { return smallerFirst(receiver.shotNumber, other.shotNumber); },
                            [&] { return smallerFirst(receiver.takeNumber, other.takeNumber); })) {
        return byNumbers;
    }
    if (const auto presence = cameraPresence(receiver, other)) {
        return *presence;
    }
    if (const int byType = smallerFirst(receiver.cameraTypeSortOrder, other.cameraTypeSortOrder)) {
        return byType;
    }
    // Clip presence, then the start-time rule, which begins with it.
    return compareClipStarts(receiver, other);
}

// Camera presence is not tested, so a row without a camera is ranked by whatever sort order its
// key holds. Takes play no part: clips of one camera type run purely by start.
int compareByCameraStartDateTime(const ClipRowKey& receiver, const ClipRowKey& other) {
    return firstDifference(
        [&] { return smallerFirst(receiver.cameraTypeSortOrder, other.cameraTypeSortOrder); },
        [&] { return compareClipStarts(receiver, other); });
}

int sortForLogReport(const CompleteClip& receiver, const CompleteClip& other) {
    return compareKeysOfRows(receiver, other, &compareForLogReport);
}

int sortForLogReportByCamera(const CompleteClip& receiver, const CompleteClip& other) {
    return compareKeysOfRows(receiver, other, &compareForLogReportByCamera);
}

int sortByShotTakeCameraClip(const CompleteClip& receiver, const CompleteClip& other) {
    return compareKeysOfRows(receiver, other, &compareByShotTakeCameraClip);
}

int sortByCameraStartDateTime(const CompleteClip& receiver, const CompleteClip& other) {
    return compareKeysOfRows(receiver, other, &compareByCameraStartDateTime);
}

// Asks for each type once, in the order first met: cameras of types A, B, A give the keys A, B.
// Rows without a camera or with an empty type key add none. The caller must keep the returned
// holder for as long as it needs the types held.
RetainedRecords<CameraType> holdCameraTypesOfRows(Production& production,
                                                  const CompleteClips& rows) {
    QStringList keys;
    QSet<QString> seen;
    for (const CompleteClipPtr& row : rows) {
        if (row->camera && !row->camera->cameraTypeUUID().isEmpty() &&
            !seen.contains(row->camera->cameraTypeUUID())) {
            seen.insert(row->camera->cameraTypeUUID());
            keys << row->camera->cameraTypeUUID();
        }
    }
    RetainedRecords<CameraType> types(production);
    retainRecordsForKeys(production, types.list(), keys);
    return types;
}

// For a caller that already keeps the result of holdCameraTypesOfRows, such as one sorting several
// lists under one hold.
void sortRowsByKeyWithTypesHeld(CompleteClips& rows,
                                int (*compare)(const ClipRowKey&, const ClipRowKey&)) {
    sortByKeys(
        rows, [](const CompleteClipPtr& row) { return clipRowKey(*row); }, compare);
}

void sortRowsByKey(Production& production, CompleteClips& rows,
                   int (*compare)(const ClipRowKey&, const ClipRowKey&)) {
    // Looks unused but must stay a named local: a discarded result would be destroyed before the
    // sort begins, and the types would not be held while the keys are built.
    const RetainedRecords<CameraType> types = holdCameraTypesOfRows(production, rows);
    sortRowsByKeyWithTypesHeld(rows, compare);
}

// Takes no production, because its keys never touch camera types and there is nothing to hold.
void sortRowsByStartDateTime(CompleteClips& rows) {
    sortByKeys(
        rows, [](const CompleteClipPtr& row) { return clipStartRowKey(*row); }, &compareClipStarts);
}

}  // namespace kestrin
