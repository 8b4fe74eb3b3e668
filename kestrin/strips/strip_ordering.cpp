#include "kestrin/strips/strip_ordering.h"

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"
#include "kestrin/type_lists/pick_list_ordering.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <unordered_map>

namespace kestrin {

namespace {

int ignoringCase(const QString& first, const QString& second) {
    return compareSign(first.compare(second, Qt::CaseInsensitive));
}

// "Lower first": -1 when the receiver's key is lower, else 1 (equal keys answer 1).
int lowerFirst(qint64 receiver, qint64 other) {
    return receiver < other ? -1 : 1;
}

// "Greater after": 1 when the receiver's key is greater, else -1 (equal keys answer -1).
int greaterAfter(qint64 receiver, qint64 other) {
    return receiver > other ? 1 : -1;
}

// The scenes side of a strip, read once per comparison.
struct StripScenes {
    RecordList<StripScene> links;  // in the order the database gave them
    ScenePtr firstScene;           // a stand-in (sort order 0, no set) when it is not found
    bool firstSceneFound = false;

    bool empty() const { return links.empty(); }
    bool sameFirstScene(const StripScenes& other) const {
        return firstSceneFound && other.firstSceneFound &&
               firstScene->sceneUUID() == other.firstScene->sceneUUID();
    }
};

// Finds the scene of the first of the links, or a stand-in.
void withFirstScene(Production& production, StripScenes& scenes) {
    if (!scenes.links.empty()) {
        scenes.firstScene = getRecordForUUID<Scene>(production, scenes.links.front()->sceneUUID());
        scenes.firstSceneFound = scenes.firstScene != nullptr;
    }
    if (!scenes.firstScene) {
        scenes.firstScene = std::make_shared<Scene>();
    }
}

StripScenes stripScenesOf(Production& production, const QString& stripUUID, bool byLinkOrder) {
    StripScenes scenes;
    {
        RetainedRecords<StripScene> links(production);
        retainStripScenesForStripUUID(production, links.list(), stripUUID);
        scenes.links = links.list();
    }
    if (byLinkOrder) {
        sortWithComparison(scenes.links, &sortBySceneSortOrder);
    }
    withFirstScene(production, scenes);
    return scenes;
}

StripScenes stripScenesOf(Production& production, const Strip& strip, bool byLinkOrder) {
    return stripScenesOf(production, strip.stripUUID(), byLinkOrder);
}

// A title equal to the decimal text of its own integer value (12, not 012, 12A or "").
bool isPlainNumberTitle(const QString& title) {
    return !title.isEmpty() && title == QString::number(intValue(title));
}

int titleRule(const QString& receiver, const QString& other) {
    if (isPlainNumberTitle(receiver) && isPlainNumberTitle(other)) {
        const int first = intValue(receiver);
        const int second = intValue(other);
        if (first != second) {
            return greaterAfter(first, second);
        }
    }
    return ignoringCase(receiver, other);
}

// The text without the characters at either end that `strip` accepts.
template <class Predicate>
QString trimmedEnds(const QString& text, Predicate strip) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && strip(text.at(start))) {
        ++start;
    }
    while (end > start && strip(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

// The letter part of a continuity day: the text without the decimal digits at either end.
QString letterPart(const QString& text) {
    return trimmedEnds(text, [](QChar c) { return c.isDigit(); });
}

// The number of a continuity day: the integer value of the text without letters at either end.
int numberPart(const QString& text) {
    return intValue(trimmedEnds(text, [](QChar c) { return c.isLetter(); }));
}

bool isDayOrNight(const QString& letters) {
    return letters == QLatin1String("D") || letters == QLatin1String("N");
}

// The steps the orders by first scene share: strips without scenes first (two of them by
// sortByStripTitle); on one first scene `onSameScene`; else the first scenes' SortOrder, lower
// first.
template <class OnSameScene>
int byFirstScene(const StripScenes& first, const StripScenes& second, const Strip& receiver,
                 const Strip& other, OnSameScene onSameScene) {
    if (first.empty() && second.empty()) {
        return sortByStripTitle(receiver, other);
    }
    if (first.empty() || second.empty()) {
        return first.empty() ? -1 : 1;
    }
    if (first.sameFirstScene(second)) {
        return onSameScene(first, second, receiver, other);
    }
    return lowerFirst(first.firstScene->sortOrder(), second.firstScene->sortOrder());
}

template <class OnSameScene>
int byFirstScene(Production& production, const Strip& receiver, const Strip& other,
                 OnSameScene onSameScene) {
    return byFirstScene(stripScenesOf(production, receiver, false),
                        stripScenesOf(production, other, false), receiver, other, onSameScene);
}

int linksSceneSortOrder(const StripScenes& first, const StripScenes& second, const Strip&,
                        const Strip&) {
    return lowerFirst(first.links.front()->sceneSortOrder(),
                      second.links.front()->sceneSortOrder());
}

}  // namespace

QString stripSceneHeadingShort(Production& production, const Strip& strip) {
    return stripSceneHeadingShort(production, strip.intExtUUID(), strip.sceneLocationUUID());
}

QString stripSceneHeadingShort(Production& production, const QString& intExtUUID,
                               const QString& sceneLocationUUID) {
    if (intExtUUID.isEmpty() && sceneLocationUUID.isEmpty()) {
        return QString();
    }
    QString heading;
    if (const auto intExt = getRecordForUUID<IntExt>(production, intExtUUID)) {
        heading += intExt->title();
    }
    // A title that ends in a full stop ("INT.", "INT./EXT.") needs only the space.
    if (heading.endsWith(QLatin1Char('.')) || sceneLocationUUID.isEmpty()) {
        heading += QLatin1Char(' ');
    } else {
        heading += QStringLiteral(". ");
    }
    if (const auto set = getRecordForUUID<SceneLocation>(production, sceneLocationUUID)) {
        heading += set->title();
    }
    return heading;
}

QString sceneNumberOrPlace(const Scene& scene) {
    return sceneNumberOrPlace(scene.sceneNumber(), scene.sortOrder());
}

QString sceneNumberOrPlace(const QString& sceneNumber, qint64 sortOrder) {
    return sceneNumber.isEmpty() ? QStringLiteral("#%1").arg(sortOrder) : sceneNumber;
}

QString stripTitleOrScenePlaces(Production& production, const Strip& strip) {
    if (!strip.title().isEmpty() || strip.stripType() != kSceneStrip) {
        return strip.title();
    }
    QStringList places;
    for (const auto& link : stripScenesOf(production, strip, true).links) {
        if (const auto scene = getRecordForUUID<Scene>(production, link->sceneUUID())) {
            places << sceneNumberOrPlace(*scene);
        }
    }
    return places.join(QLatin1Char(','));
}

QString episodeUUID(Production& production, const Strip& strip) {
    const StripScenes scenes = stripScenesOf(production, strip, false);
    if (!scenes.firstSceneFound) {
        return QString();
    }
    const auto revision =
        getRecordForUUID<ScriptRevision>(production, scenes.firstScene->scriptRevisionUUID());
    return revision ? revision->episodeUUID() : QString();
}

QString episodeNumber(Production& production, const Strip& strip) {
    const auto episode = getRecordForUUID<Episode>(production, episodeUUID(production, strip));
    return episode ? episode->episodeNumber() : QString();
}

int sortByStripTitle(const Strip& receiver, const Strip& other) {
    const QString& first = receiver.title();
    const QString& second = other.title();
    const QLatin1Char fullStop('.');
    const bool bothDotted = first.contains(fullStop) && second.contains(fullStop);
    const int firstNumber =
        intValue(bothDotted ? QStringView(first).mid(first.indexOf(fullStop) + 1) : first);
    const int secondNumber =
        intValue(bothDotted ? QStringView(second).mid(second.indexOf(fullStop) + 1) : second);
    if (firstNumber != secondNumber) {
        return greaterAfter(firstNumber, secondNumber);
    }
    const QLatin1String part("pt");
    if (first.contains(part) && second.contains(part)) {
        const float firstPart = floatValue(QStringView(first).mid(first.indexOf(part) + 2));
        const float secondPart = floatValue(QStringView(second).mid(second.indexOf(part) + 2));
        return firstPart >= secondPart ? 1 : -1;
    }
    return ignoringCase(first, second);
}

int sortByPhaseCompletedTitle(Production& production, const Strip& receiver, const Strip& other) {
    const qint64 firstPhase = sortOrderForPhaseUUID(production, receiver.phaseUUID());
    const qint64 secondPhase = sortOrderForPhaseUUID(production, other.phaseUUID());
    if (firstPhase != secondPhase) {
        return lowerFirst(firstPhase, secondPhase);
    }
    const QString& first = receiver.completedDate();
    const QString& second = other.completedDate();
    if (first.isEmpty() && second.isEmpty()) {
        return ignoringCase(receiver.title(), other.title());
    }
    if (first.isEmpty() || second.isEmpty()) {
        return first.isEmpty() ? -1 : 1;
    }
    const QDate firstDate = QDate::fromString(first, QStringLiteral("MM/dd/yyyy"));
    const QDate secondDate = QDate::fromString(second, QStringLiteral("MM/dd/yyyy"));
    if (firstDate != secondDate) {
        return firstDate < secondDate ? -1 : 1;
    }
    return ignoringCase(receiver.title(), other.title());
}

StripScheduleKey stripScheduleKey(Production& production, const Strip& strip,
                                  const ApprovedSchedule& schedule) {
    return stripScheduleKey(production, strip.stripUUID(), strip.title(), strip.phaseUUID(),
                            schedule);
}

StripScheduleKey stripScheduleKey(Production& production, const QString& stripUUID,
                                  const QString& title, const QString& phaseUUID,
                                  const ApprovedSchedule& schedule) {
    StripScheduleKey key;
    key.title = title;
    key.phaseSortOrder = sortOrderForPhaseUUID(production, phaseUUID);
    key.scheduledDate = schedule.latestDate;
    if (key.scheduledDate) {
        key.daySortOrder = schedule.firstSortOrder;
        return key;
    }
    const StripScenes scenes = stripScenesOf(production, stripUUID, false);
    if (scenes.firstSceneFound) {
        key.firstScene = scenes.firstScene;
    }
    return key;
}

int compareStripScheduleKeys(const StripScheduleKey& receiver, const StripScheduleKey& other) {
    if (receiver.phaseSortOrder != other.phaseSortOrder) {
        return lowerFirst(receiver.phaseSortOrder, other.phaseSortOrder);
    }
    const std::optional<QDate>& first = receiver.scheduledDate;
    const std::optional<QDate>& second = other.scheduledDate;
    if (first.has_value() != second.has_value()) {
        return first ? 1 : -1;
    }
    if (first && second) {
        if (*first != *second) {
            return *first < *second ? -1 : 1;
        }
        if (receiver.daySortOrder != other.daySortOrder) {
            return greaterAfter(receiver.daySortOrder, other.daySortOrder);
        }
        return titleRule(receiver.title, other.title);
    }
    if (receiver.firstScene && other.firstScene) {
        return sortBySortOrder(*receiver.firstScene, *other.firstScene);
    }
    return titleRule(receiver.title, other.title);
}

int sortByPhaseScheduledDateTitle(Production& production, const Strip& receiver,
                                  const Strip& other) {
    // Each side's placements read once for its date and its day's order.
    return compareStripScheduleKeys(
        stripScheduleKey(production, receiver,
                         approvedScheduleForStripUUID(production, receiver.key())),
        stripScheduleKey(production, other, approvedScheduleForStripUUID(production, other.key())));
}

int sortBySceneStripSortOrder(Production& production, const Strip& receiver, const Strip& other) {
    return byFirstScene(production, receiver, other, linksSceneSortOrder);
}

void sortStripsBySceneStripSortOrder(Production& production, RecordList<Strip>& strips) {
    // Every strip's links and first scenes read together, as stripScenesOf finds them one by one.
    QStringList stripUUIDs;
    stripUUIDs.reserve(static_cast<qsizetype>(strips.size()));
    for (const StripPtr& strip : strips) {
        stripUUIDs.append(strip->stripUUID());
    }
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUIDs(production, links.list(), stripUUIDs);
    QHash<QString, RecordList<StripScene>> linksOfStrip;
    QStringList firstSceneUUIDs;
    for (const auto& link : links) {
        RecordList<StripScene>& ofStrip = linksOfStrip[link->stripUUID()];
        if (ofStrip.empty()) {
            firstSceneUUIDs.append(link->sceneUUID());
        }
        ofStrip.push_back(link);
    }
    // Held while the strips look them up.
    RetainedRecords<Scene> firstScenes(production);
    retainRecordsForKeys(production, firstScenes.list(), firstSceneUUIDs);
    std::unordered_map<const Strip*, StripScenes> scenesOfStrip;
    for (const StripPtr& strip : strips) {
        StripScenes scenes;
        scenes.links = linksOfStrip.value(strip->stripUUID());
        withFirstScene(production, scenes);
        scenesOfStrip.emplace(strip.get(), std::move(scenes));
    }
    mergeSort(strips, [&scenesOfStrip](const StripPtr& later, const StripPtr& earlier) {
        return byFirstScene(scenesOfStrip.at(later.get()), scenesOfStrip.at(earlier.get()), *later,
                            *earlier, linksSceneSortOrder) < 0;
    });
}

int sortByLocation(Production& production, const Strip& receiver, const Strip& other) {
    const auto first = getRecordForUUID<Location>(production, receiver.locationUUID());
    const auto second = getRecordForUUID<Location>(production, other.locationUUID());
    if ((!first && !second) || (first && second && first->key() == second->key())) {
        return lowerFirst(receiver.sceneSortOrder(), other.sceneSortOrder());
    }
    if (!first || !second) {
        return first ? 1 : -1;
    }
    return ignoringCase(first->locationName(), second->locationName());
}

int sortByDayNight(Production& production, const Strip& receiver, const Strip& other) {
    const auto first = getRecordForUUID<DayNight>(production, receiver.dayNightUUID());
    const auto second = getRecordForUUID<DayNight>(production, other.dayNightUUID());
    if (!first && !second) {
        if (receiver.sceneSortOrder() != other.sceneSortOrder()) {
            return greaterAfter(receiver.sceneSortOrder(), other.sceneSortOrder());
        }
        return ignoringCase(receiver.title(), other.title());
    }
    if (first && second && first->key() == second->key()) {
        return lowerFirst(receiver.sceneSortOrder(), other.sceneSortOrder());
    }
    if (!first || !second) {
        return first ? 1 : -1;
    }
    return sortByTitle(*first, *second);
}

int sortBySceneLocation(Production& production, const Strip& receiver, const Strip& other) {
    const StripScenes first = stripScenesOf(production, receiver, false);
    const StripScenes second = stripScenesOf(production, other, false);
    if (first.empty() && second.empty()) {
        return ignoringCase(receiver.title(), other.title());
    }
    if (first.empty() || second.empty()) {
        return first.empty() ? -1 : 1;
    }
    return sortByLocation(*first.firstScene, *second.firstScene);
}

int sortByScriptDay(const Strip& receiver, const Strip& other) {
    const QString& first = receiver.continuityDay();
    const QString& second = other.continuityDay();
    const qint64 firstOrder = receiver.sceneSortOrder();
    const qint64 secondOrder = other.sceneSortOrder();
    if (first.isEmpty() && second.isEmpty()) {
        if (firstOrder != secondOrder) {
            return greaterAfter(firstOrder, secondOrder);
        }
        return ignoringCase(receiver.title(), other.title());
    }
    if (first.isEmpty() || second.isEmpty()) {
        return first.isEmpty() ? -1 : 1;
    }
    const QString firstLetters = letterPart(first);
    const QString secondLetters = letterPart(second);
    const int firstNumber = numberPart(first);
    const int secondNumber = numberPart(second);
    const QLatin1String flashback("FB");
    const int bySceneOrder = lowerFirst(firstOrder, secondOrder);
    if (firstLetters.isEmpty() && secondLetters.isEmpty()) {
        return firstNumber != secondNumber ? greaterAfter(firstNumber, secondNumber) : bySceneOrder;
    }
    if ((firstLetters == flashback) != (secondLetters == flashback)) {
        return firstLetters == flashback ? -1 : 1;
    }
    if (firstLetters == flashback) {
        return firstNumber != secondNumber ? greaterAfter(firstNumber, secondNumber) : bySceneOrder;
    }
    if (isDayOrNight(firstLetters) && isDayOrNight(secondLetters)) {
        if (firstNumber != secondNumber) {
            return greaterAfter(firstNumber, secondNumber);
        }
        if (firstLetters == secondLetters) {
            return bySceneOrder;
        }
        return firstLetters == QLatin1String("D") ? -1 : 1;
    }
    if (firstLetters == secondLetters) {
        return firstNumber != secondNumber ? greaterAfter(firstNumber, secondNumber) : bySceneOrder;
    }
    return ignoringCase(firstLetters, secondLetters);
}

int sortByScene(Production& production, const Strip& receiver, const Strip& other) {
    const StripScenes first = stripScenesOf(production, receiver, true);
    const StripScenes second = stripScenesOf(production, other, true);
    if (first.empty() && second.empty()) {
        return ignoringCase(receiver.title(), other.title());
    }
    if (first.empty() || second.empty()) {
        return first.empty() ? -1 : 1;
    }
    return sortBySortOrder(*first.firstScene, *second.firstScene);
}

int sortBySet(Production& production, const Strip& receiver, const Strip& other) {
    auto level = [](const std::shared_ptr<const Record>& first,
                    const std::shared_ptr<const Record>& second, const QString& firstTitle,
                    const QString& secondTitle) -> std::optional<int> {
        if (!first && !second) {
            return std::nullopt;
        }
        if (!first || !second) {
            return first ? 1 : -1;
        }
        const int order = ignoringCase(firstTitle, secondTitle);
        return order != 0 ? std::optional<int>(order) : std::nullopt;
    };
    const auto firstSet = getRecordForUUID<SceneLocation>(production, receiver.sceneLocationUUID());
    const auto secondSet = getRecordForUUID<SceneLocation>(production, other.sceneLocationUUID());
    if (auto order = level(firstSet, secondSet, firstSet ? firstSet->title() : QString(),
                           secondSet ? secondSet->title() : QString())) {
        return *order;
    }
    const auto firstIntExt = getRecordForUUID<IntExt>(production, receiver.intExtUUID());
    const auto secondIntExt = getRecordForUUID<IntExt>(production, other.intExtUUID());
    if (auto order =
            level(firstIntExt, secondIntExt, firstIntExt ? firstIntExt->title() : QString(),
                  secondIntExt ? secondIntExt->title() : QString())) {
        return *order;
    }
    const auto firstDayNight = getRecordForUUID<DayNight>(production, receiver.dayNightUUID());
    const auto secondDayNight = getRecordForUUID<DayNight>(production, other.dayNightUUID());
    if (auto order =
            level(firstDayNight, secondDayNight, firstDayNight ? firstDayNight->title() : QString(),
                  secondDayNight ? secondDayNight->title() : QString())) {
        return *order;
    }
    return 0;
}

int sortBySceneStripTitle(Production& production, const Strip& receiver, const Strip& other) {
    return byFirstScene(
        production, receiver, other,
        [](const StripScenes&, const StripScenes&, const Strip& first, const Strip& second) {
            return ignoringCase(first.title(), second.title());
        });
}

int sortByStripTitle(Production& production, const StripScene& receiver, const StripScene& other) {
    const auto first = getRecordForUUID<Strip>(production, receiver.stripUUID());
    const auto second = getRecordForUUID<Strip>(production, other.stripUUID());
    if (!first || !second) {
        return first ? 1 : (second ? -1 : 0);
    }
    return sortByStripTitle(*first, *second);
}

}  // namespace kestrin
