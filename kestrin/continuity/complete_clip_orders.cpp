/*
 * Compares complete clip rows and sorts lists of them on values taken from the records each row
 * hangs on. Pick-list orders must be read from the production: sortRowsByPickList collects the
 * rows' keys, reads the sort orders once and sorts on prepared keys, while sortByPickList reads
 * anew for its two rows at every call. Both decide through comparePickListKeys, so they agree when
 * the rows belong to the production passed in. The other comparisons start from record pointers
 * that may be null, and sortRowsBy runs them over a list.
 */
#include "kestrin/continuity/complete_clip_orders.h"

#include "kestrin/continuity/slate_order.h"

#include "kestrin/continuity/roll_order.h"
#include "kestrin/core/keyed_sort.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/records/camera_mode_type.h"
#include "kestrin/records/f_or_t_stop_type.h"
#include "kestrin/records/frame_rate_type.h"
#include "kestrin/records/select_type.h"
#include "kestrin/records/shot_look_type.h"
#include "kestrin/records/shutter_angle_type.h"

#include <QHash>
#include <QSet>

namespace kestrin {

namespace {

// QString::compare promises only the sign of its result, not its size. This maps -7 to -1 and 32
// to 1, so the text comparisons answer with -1, 0 or 1.
int signOf(int comparison) {
    return (comparison > 0) - (comparison < 0);
}

int caseInsensitive(const QString& first, const QString& second) {
    return signOf(QString::compare(first, second, Qt::CaseInsensitive));
}

// A row without the record that would name the entry gets the empty key, which the callers leave
// out of their reads.
QString pickListKey(ClipRowPickList list, const CompleteClip& row) {
    const CameraSetting* setting = row.cameraSetting.get();
    switch (list) {
        case ClipRowPickList::ShotLook:
            return setting ? setting->shotLookTypeUUID() : QString();
        case ClipRowPickList::Select:
            return row.clip ? row.clip->selectTypeUUID() : QString();
        case ClipRowPickList::FOrTStop:
            return setting ? setting->fOrTStopTypeUUID() : QString();
        case ClipRowPickList::FrameRate:
            return setting ? setting->frameRateTypeUUID() : QString();
        case ClipRowPickList::ShutterAngle:
            return setting ? setting->shutterAngleTypeUUID() : QString();
        case ClipRowPickList::CameraMode:
            return row.camera ? row.camera->cameraModeTypeUUID() : QString();
    }
    return QString();
}

// The sort orders of the list's live entries of these keys, read in one statement.
template <class R>
QHash<QString, qint64> entryOrders(Production& production, const QStringList& keys) {
    // The records are held only while their numbers are copied out. The returned hash owns its
    // keys and orders and stays usable after the records are released; a key without a live entry
    // has no item in it.
    RetainedRecords<R> entries(production);
    retainRecordsForKeys(production, entries.list(), keys);
    QHash<QString, qint64> orders;
    for (const auto& entry : entries) {
        orders.insert(entry->key(), entry->sortOrder());
    }
    return orders;
}

QHash<QString, qint64> pickListOrders(Production& production, ClipRowPickList list,
                                      const QStringList& keys) {
    switch (list) {
        case ClipRowPickList::ShotLook:
            return entryOrders<ShotLookType>(production, keys);
        case ClipRowPickList::Select:
            return entryOrders<SelectType>(production, keys);
        case ClipRowPickList::FOrTStop:
            return entryOrders<FOrTStopType>(production, keys);
        case ClipRowPickList::FrameRate:
            return entryOrders<FrameRateType>(production, keys);
        case ClipRowPickList::ShutterAngle:
            return entryOrders<ShutterAngleType>(production, keys);
        case ClipRowPickList::CameraMode:
            // CameraMode leaves the switch for the last return, which gives the function a value
            // on every path. A new list without its own case would be read as camera modes.
            break;
    }
    return entryOrders<CameraModeType>(production, keys);
}

// The sort order of the row's entry of the list, looked up in the row's production; none when
// the row names none or no live entry has its key.
std::optional<qint64> pickListOrder(ClipRowPickList list, const CompleteClip& row) {
    const QString key = pickListKey(list, row);
    if (!row.production || key.isEmpty()) {
        return std::nullopt;
    }
    const QHash<QString, qint64> orders = pickListOrders(*row.production, list, {key});
    const auto found = orders.constFind(key);
    return found == orders.constEnd() ? std::nullopt : std::optional<qint64>(*found);
}

struct PickListKey {
    std::optional<qint64> order;
    ClipRowKey start;
};

// Orders 2 and 5 give -1, 2 and none give -1, none and 2 give 1. Orders 2 and 2, or none on both
// sides, go on to the starts.
int comparePickListKeys(const PickListKey& receiver, const PickListKey& other) {
    if (receiver.order && other.order && *receiver.order != *other.order) {
        return *receiver.order < *other.order ? -1 : 1;
    }
    if (receiver.order.has_value() != other.order.has_value()) {
        return receiver.order ? -1 : 1;
    }
    return compareClipStarts(receiver.start, other.start);
}

int startRule(const CompleteClip& receiver, const CompleteClip& other) {
    return sortByStartDateTime(receiver, other);
}

const QString& settingText(ClipRowSettingText text, const CameraSetting& setting) {
    switch (text) {
        case ClipRowSettingText::Lens:
            return setting.lens();
        case ClipRowSettingText::LensHeight:
            return setting.lensHeight();
        case ClipRowSettingText::CharacterDistance:
            return setting.characterDistance();
        case ClipRowSettingText::Filter:
            break;
    }
    return setting.filter();
}

// The text with the characters that pass `cut` taken off both ends.
template <class Cut>
QString trimmedBy(const QString& text, Cut cut) {
    // With digits cut, A002 becomes A, and 1A2B3 becomes A2B because digits between letters stay.
    // The second loop stops at begin, so a text of nothing but digits ends as the empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && cut(text.at(begin))) {
        ++begin;
    }
    while (end > begin && cut(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

}  // namespace

int sortByPickList(ClipRowPickList list, const CompleteClip& receiver, const CompleteClip& other) {
    return comparePickListKeys({pickListOrder(list, receiver), clipStartRowKey(receiver)},
                               {pickListOrder(list, other), clipStartRowKey(other)});
}

void sortRowsByPickList(Production& production, CompleteClips& rows, ClipRowPickList list) {
    QStringList keys;
    QSet<QString> seen;
    for (const CompleteClipPtr& row : rows) {
        const QString key = pickListKey(list, *row);
        // Empty and repeated keys stay out of the read: 300 rows that share four entries ask for
        // four keys.
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    }
    const QHash<QString, qint64> orders = pickListOrders(production, list, keys);
    sortByKeys(
        rows,
        [&](const CompleteClipPtr& row) {
            const auto found = orders.constFind(pickListKey(list, *row));
            return PickListKey{
                found == orders.constEnd() ? std::nullopt : std::optional<qint64>(*found),
                clipStartRowKey(*row)};
        },
        &comparePickListKeys);
}

int sortBySettingText(ClipRowSettingText text, const CompleteClip& receiver,
                      const CompleteClip& other) {
    if (!receiver.cameraSetting || !other.cameraSetting) {
        // At least one side is null here, so equal pointers mean that both are.
        if (receiver.cameraSetting.get() == other.cameraSetting.get()) {
            return startRule(receiver, other);
        }
        return receiver.cameraSetting ? -1 : 1;
    }
    const int byText = caseInsensitive(settingText(text, *receiver.cameraSetting),
                                       settingText(text, *other.cameraSetting));
    return byText != 0 ? byText : startRule(receiver, other);
}

int sortByVFXStartDateTime(const CompleteClip& receiver, const CompleteClip& other) {
    const qint64 first = receiver.cameraSetting ? receiver.cameraSetting->vFXFlag() : 0;
    const qint64 second = other.cameraSetting ? other.cameraSetting->vFXFlag() : 0;
    // The flag is compared as a number, the larger first: 1 against a row without a setting, which
    // counts as 0, gives -1.
    if (first != second) {
        return first > second ? -1 : 1;
    }
    return startRule(receiver, other);
}

int sortByClipNumberStartDateTime(const CompleteClip& receiver, const CompleteClip& other) {
    const QString first = receiver.clip ? receiver.clip->clipNumber() : QString();
    const QString second = other.clip ? other.clip->clipNumber() : QString();
    // Only exact equality reaches the start-time rule: a7 and A7 go on to the text comparison and
    // get 0. That comparison goes character by character, so 10 sorts before 9, and the empty
    // number of a row without a clip sorts before any non-empty one.
    if (first == second) {
        return startRule(receiver, other);
    }
    return caseInsensitive(first, second);
}

int sortByClipStatusStartDateTime(const CompleteClip& receiver, const CompleteClip& other) {
    // The empty status sorts before any non-empty one, so rows without a clip come ahead of those
    // with a status.
    return caseInsensitive(receiver.clip ? receiver.clip->clipStatus() : QString(),
                           other.clip ? other.clip->clipStatus() : QString());
}

int sortByCameraRoll(const CompleteClip& receiver, const CompleteClip& other) {
    if (!receiver.cameraRoll || !other.cameraRoll) {
        // Two rows without a roll stop at 0 here and do not go on to their start times.
        if (!receiver.cameraRoll && !other.cameraRoll) {
            return 0;
        }
        return receiver.cameraRoll ? -1 : 1;
    }
    const QString& first = receiver.cameraRoll->rollNumber();
    const QString& second = other.cameraRoll->rollNumber();
    const auto isDigit = [](QChar character) {
        return character >= QLatin1Char('0') && character <= QLatin1Char('9');
    };
    // B7 and b012 have the same letters when case is ignored, so their numbers decide, 7 before
    // 12. With A9 and B1 the letters decide and the numbers are not read.
    if (const int byLetters =
            caseInsensitive(trimmedBy(first, isDigit), trimmedBy(second, isDigit))) {
        return byLetters;
    }
    const qint64 firstNumber = rollNumberValue(first);
    const qint64 secondNumber = rollNumberValue(second);
    if (firstNumber != secondNumber) {
        return firstNumber < secondNumber ? -1 : 1;
    }
    return startRule(receiver, other);
}

int sortBySoundRoll(const CompleteClip& receiver, const CompleteClip& other) {
    const QString first = receiver.clip ? receiver.clip->soundRoll() : QString();
    const QString second = other.clip ? other.clip->soundRoll() : QString();
    // A missing clip and an empty sound roll count alike: roll 12 against either gives -1, and two
    // such rows go by their start times.
    if (first.isEmpty() || second.isEmpty()) {
        if (first.isEmpty() && second.isEmpty()) {
            return startRule(receiver, other);
        }
        return first.isEmpty() ? 1 : -1;
    }
    const qint64 firstValue = rollNumberValue(first, false);
    const qint64 secondValue = rollNumberValue(second, false);
    if (firstValue != secondValue) {
        return firstValue < secondValue ? -1 : 1;
    }
    return startRule(receiver, other);
}

namespace {

QString slateOf(const CompleteClip& row) {
    return row.shot ? row.shot->slates() : QString();
}

qint64 takeNumberOf(const CompleteClip& row) {
    return row.take ? row.take->takeNumber() : 0;
}

}  // namespace

int sortBySlate(const CompleteClip& receiver, const CompleteClip& other) {
    // The QString arguments select the overload of the slate numbering. Passing the rows
    // themselves would call this function again without end.
    return kestrin::sortBySlate(slateOf(receiver), slateOf(other));
}

int sortBySlateTake(const CompleteClip& receiver, const CompleteClip& other) {
    return kestrin::sortBySlateTake(slateOf(receiver), takeNumberOf(receiver), slateOf(other),
                                    takeNumberOf(other));
}

int sortBySlateCameraTakeStart(const CompleteClip& receiver, const CompleteClip& other) {
    if (const int slates = sortBySlate(receiver, other); slates != 0) {
        return slates;
    }
    // The keys are built only once the slates tie, which spares their look-ups for rows the slate
    // already orders.
    const ClipRowKey receiverKey = clipRowKey(receiver);
    const ClipRowKey otherKey = clipRowKey(other);
    // The presence of a camera is not asked here: a row without one has 0 and so comes before a
    // camera type with sort order 1, while the log report orders put it last.
    if (receiverKey.cameraTypeSortOrder != otherKey.cameraTypeSortOrder) {
        return compareSign(receiverKey.cameraTypeSortOrder - otherKey.cameraTypeSortOrder);
    }
    if (receiverKey.takeNumber != otherKey.takeNumber) {
        return compareSign(receiverKey.takeNumber - otherKey.takeNumber);
    }
    return compareClipStarts(receiverKey, otherKey);
}

// The parameter type picks the row overload when a name such as sortBySlate is passed. Comparisons
// that take a list or text as first argument do not fit it; a setting text needs a function or
// captureless lambda that fixes the text.
void sortRowsBy(CompleteClips& rows, int (*compare)(const CompleteClip&, const CompleteClip&)) {
    sortWithComparison(rows, compare);
}

}  // namespace kestrin
