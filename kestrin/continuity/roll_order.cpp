/*
 * Turns roll numbers written as text into integers and orders rolls by them. Both sorts rest on
 * rollNumberValue: camera rolls are read with the letters at both ends stripped, sound rolls
 * without, so a sound roll "A12" counts as having no number.
 */
#include "kestrin/continuity/roll_order.h"

#include "kestrin/continuity/slate_text.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera_type.h"

#include <QHash>
#include <limits>

namespace kestrin {

namespace {

qint64 cameraTypeSortOrder(Production& production, const QString& cameraTypeUUID) {
    const auto cameraType = getRecordForUUID<CameraType>(production, cameraTypeUUID);
    return cameraType ? cameraType->sortOrder() : 0;
}

}  // namespace

qint64 rollNumberValue(const QString& text, bool lettersAtEnds) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Letters go before white space is skipped, so "A 12" gives 12, but " A12" gives 0: the
    // leading space ends the letter loop and the A then ends the digit loop.
    if (lettersAtEnds) {
        while (begin < end && isLetterOrMark(text.at(begin))) {
            ++begin;
        }
        while (end > begin && isLetterOrMark(text.at(end - 1))) {
            --end;
        }
    }
    while (begin < end && text.at(begin).isSpace()) {
        ++begin;
    }
    bool negative = false;
    if (begin < end && (text.at(begin) == QLatin1Char('-') || text.at(begin) == QLatin1Char('+'))) {
        negative = text.at(begin) == QLatin1Char('-');
        ++begin;
    }
    constexpr qint64 kLimit = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (; begin < end && text.at(begin) >= QLatin1Char('0') && text.at(begin) <= QLatin1Char('9');
         ++begin) {
        // Capping at each digit keeps the product far inside 64 bits however long the text is. The
        // cap is one above the 32-bit maximum so that a negative text can reach -2147483648; the
        // return brings a positive one down to 2147483647.
        value = std::min(value * 10 + (text.at(begin).unicode() - u'0'), kLimit + 1);
    }
    return negative ? -std::min(value, kLimit + 1) : std::min(value, kLimit);
}

void sortByCameraThenRoll(Production& production, std::vector<CameraRollPtr>& rolls) {
    // Filled before the sort, so comparisons read this map and not the records.
    QHash<QString, qint64> typeOrders;
    for (const CameraRollPtr& roll : rolls) {
        if (!typeOrders.contains(roll->cameraTypeUUID())) {
            typeOrders.insert(roll->cameraTypeUUID(),
                              cameraTypeSortOrder(production, roll->cameraTypeUUID()));
        }
    }
    mergeSort(rolls, [&typeOrders](const CameraRollPtr& later, const CameraRollPtr& earlier) {
        const qint64 laterType = typeOrders.value(later->cameraTypeUUID());
        const qint64 earlierType = typeOrders.value(earlier->cameraTypeUUID());
        if (laterType != earlierType) {
            return laterType < earlierType;
        }
        return rollNumberValue(later->rollNumber()) < rollNumberValue(earlier->rollNumber());
    });
}

int sortBySoundRoll(const SoundRoll& receiver, const SoundRoll& other) {
    const qint64 first = rollNumberValue(receiver.soundRoll(), false);
    const qint64 second = rollNumberValue(other.soundRoll(), false);
    // Zero stands for no number, so a sound roll "0" sorts among the texts.
    if (first == 0 && second == 0) {
        const int byText = QString::compare(receiver.soundRoll(), other.soundRoll());
        return byText == 0 ? 0 : (byText < 0 ? -1 : 1);
    }
    if (first == 0 || second == 0) {
        return first == 0 ? -1 : 1;
    }
    return first < second ? -1 : 1;
}

}  // namespace kestrin
