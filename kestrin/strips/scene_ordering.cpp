#include "kestrin/strips/scene_ordering.h"

#include "kestrin/core/merge_sort.h"

#include "kestrin/core/date_utilities.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/type_lists/pick_list_ordering.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kEpisodeOfRevision(
    "SELECT EpisodeUUID FROM tblScriptRevision WHERE ScriptRevisionUUID = ? AND DeletedFlag = 0");

int compareIgnoringCase(const QString& first, const QString& second) {
    return compareSign(QString::compare(first, second, Qt::CaseInsensitive));
}

int compareCaseSensitive(const QString& first, const QString& second) {
    return compareSign(QString::compare(first, second, Qt::CaseSensitive));
}

bool isLetter(QChar character) {
    return character.isLetter() || character.isMark();
}

bool isDigit(QChar character) {
    return character.isDigit();
}

template <class Predicate>
QString trimmedOf(const QString& text, Predicate remove) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && remove(text.at(start))) {
        ++start;
    }
    while (end > start && remove(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

// The greater value sorts after.
int byValue(qint64 first, qint64 second) {
    return first > second ? 1 : -1;
}

template <class R>
std::shared_ptr<R> lookUp(const Scene& scene, const QString& key) {
    Production* production = scene.production();
    return production ? getRecordForUUID<R>(*production, key) : nullptr;
}

QString setTitle(const Scene& scene) {
    const auto set = lookUp<SceneLocation>(scene, scene.sceneLocationUUID());
    return set ? set->title() : QString();
}

QString intExtTitle(const Scene& scene) {
    const auto intExt = lookUp<IntExt>(scene, scene.intExtUUID());
    return intExt ? intExt->title() : QString();
}

qint64 intExtSortOrder(const Scene& scene) {
    const auto intExt = lookUp<IntExt>(scene, scene.intExtUUID());
    return intExt ? intExt->sortOrder() : 0;
}

qint64 importOrder(const Scene& scene) {
    const auto revision = lookUp<ScriptRevision>(scene, scene.scriptRevisionUUID());
    return revision ? revision->importOrder() : 0;
}

qint64 episodeSortOrder(const Scene& scene) {
    Production* production = scene.production();
    return production
               ? episodeSortOrderOfScriptRevisionUUID(*production, scene.scriptRevisionUUID())
               : 0;
}

// The smaller SortOrder first; equal ones answer 1.
int bySceneSortOrder(const Scene& first, const Scene& second) {
    return first.sortOrder() < second.sortOrder() ? -1 : 1;
}

struct SplitSceneNumber {
    QString prefix;
    QString number;
    QString suffix;
};

SplitSceneNumber splitSceneNumber(const QString& sceneNumber) {
    const QString core = trimmedOf(sceneNumber, isLetter);
    if (core.isEmpty()) {
        return {sceneNumber, QStringLiteral("0"), QString()};
    }
    const qsizetype at = sceneNumber.indexOf(core);
    return {sceneNumber.left(at), core, sceneNumber.mid(at + core.size())};
}

}  // namespace

int sortBySortOrder(const Scene& first, const Scene& second) {
    return bySceneSortOrder(first, second);
}

int sortBySceneNumberRevision(const Scene& first, const Scene& second) {
    const QString& a = first.sceneNumber();
    const QString& b = second.sceneNumber();
    if (a == b) {
        return importOrder(first) < importOrder(second) ? -1 : 1;
    }
    // An empty number has no first or last character to look at; it sorts last, as it does in
    // compareSceneNumber.
    if (a.isEmpty() || b.isEmpty()) {
        return a.isEmpty() ? 1 : -1;
    }
    const qint64 na = longLongValue(a);
    const qint64 nb = longLongValue(b);
    if (a == QString::number(na) && b == QString::number(nb)) {
        return byValue(na, nb);
    }
    const bool aStartsWithLetter = isLetter(a.front());
    const bool bStartsWithLetter = isLetter(b.front());
    if (aStartsWithLetter && bStartsWithLetter) {
        return compareIgnoringCase(a, b);
    }
    if (aStartsWithLetter) {
        return byValue(longLongValue(trimmedOf(a, isLetter)), nb);
    }
    if (bStartsWithLetter) {
        return byValue(na, longLongValue(trimmedOf(b, isLetter)));
    }
    if (isLetter(a.back()) && isLetter(b.back()) && na != nb) {
        return byValue(na, nb);
    }
    return compareIgnoringCase(a, b);
}

int compareSceneNumber(const Scene& first, const Scene& second) {
    const QString& a = first.sceneNumber();
    const QString& b = second.sceneNumber();
    if (a.isEmpty() != b.isEmpty()) {
        return a.isEmpty() ? 1 : -1;
    }
    const SplitSceneNumber sa = splitSceneNumber(a);
    const SplitSceneNumber sb = splitSceneNumber(b);
    const int va = intValue(sa.number);
    const int vb = intValue(sb.number);
    if (va != vb) {
        return byValue(va, vb);
    }
    if (sa.prefix.isEmpty() != sb.prefix.isEmpty()) {
        return sa.prefix.isEmpty() ? 1 : -1;
    }
    if (compareIgnoringCase(sa.prefix, sb.prefix) != 0) {
        return compareCaseSensitive(sa.prefix, sb.prefix);
    }
    if (sa.suffix.isEmpty() != sb.suffix.isEmpty()) {
        return sa.suffix.isEmpty() ? -1 : 1;
    }
    return compareCaseSensitive(sa.suffix, sb.suffix);
}

int sortByLocation(const Scene& first, const Scene& second) {
    const int titles = compareIgnoringCase(setTitle(first), setTitle(second));
    return titles != 0 ? titles : bySceneSortOrder(first, second);
}

int sortByIntExtSortOrder(const Scene& first, const Scene& second) {
    const auto a = lookUp<IntExt>(first, first.intExtUUID());
    const auto b = lookUp<IntExt>(second, second.intExtUUID());
    if (!a && !b) {
        return 0;
    }
    if (a && b && a->intExtUUID() == b->intExtUUID()) {
        return 0;
    }
    if (!b) {
        return 1;
    }
    if (!a) {
        return -1;
    }
    return sortBySortOrder(*a, *b);
}

int sortByScriptDay(const Scene& first, const Scene& second) {
    const QString& a = first.scriptDay();
    const QString& b = second.scriptDay();
    if (a.isEmpty() || b.isEmpty()) {
        return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
    }
    const QString la = trimmedOf(a, isDigit);
    const QString lb = trimmedOf(b, isDigit);
    const qint64 na = longLongValue(trimmedOf(a, isLetter));
    const qint64 nb = longLongValue(trimmedOf(b, isLetter));
    const auto byNumber = [&] {
        return na == nb ? bySceneSortOrder(first, second) : byValue(na, nb);
    };
    if (la.isEmpty() && lb.isEmpty()) {
        return byNumber();
    }
    const QString flashback = QStringLiteral("FB");
    if ((la == flashback) != (lb == flashback)) {
        return la == flashback ? -1 : 1;
    }
    if (la == flashback) {
        return byNumber();
    }
    const auto isDayOrNight = [](const QString& letters) {
        return letters == QLatin1String("D") || letters == QLatin1String("N");
    };
    if (isDayOrNight(la) && isDayOrNight(lb)) {
        if (na != nb) {
            return byValue(na, nb);
        }
        if (la == lb) {
            return bySceneSortOrder(first, second);
        }
        return la == QLatin1String("D") ? -1 : 1;
    }
    if (la == lb) {
        return byNumber();
    }
    return compareIgnoringCase(la, lb);
}

int sortByDayNight(const Scene& first, const Scene& second) {
    const auto a = lookUp<DayNight>(first, first.dayNightUUID());
    const auto b = lookUp<DayNight>(second, second.dayNightUUID());
    return compareIgnoringCase(a ? a->title() : QString(), b ? b->title() : QString());
}

namespace {

int compareEpisodeSortOrder(qint64 firstEpisode, const Scene& first, qint64 secondEpisode,
                            const Scene& second) {
    return firstEpisode != secondEpisode ? byValue(firstEpisode, secondEpisode)
                                         : bySceneSortOrder(first, second);
}

}  // namespace

qint64 episodeSortOrderOfScriptRevisionUUID(Production& production,
                                            const QString& scriptRevisionUUID) {
    const auto revision = getRecordForUUID<ScriptRevision>(production, scriptRevisionUUID);
    const auto episode =
        revision ? getRecordForUUID<Episode>(production, revision->episodeUUID()) : nullptr;
    return episode ? episode->sortOrder() : 0;
}

int sortByEpisodeSortOrder(const Scene& first, const Scene& second) {
    return compareEpisodeSortOrder(episodeSortOrder(first), first, episodeSortOrder(second),
                                   second);
}

void sortScenesByEpisodeSortOrder(RecordList<Scene>& scenes) {
    struct Key {
        qint64 episode;
        const Scene* scene;
    };
    QHash<QString, qint64> episodeOfRevision;
    mergeSortByKeys(
        scenes,
        [&episodeOfRevision](const ScenePtr& scene) {
            auto found = episodeOfRevision.find(scene->scriptRevisionUUID());
            if (found == episodeOfRevision.end()) {
                found =
                    episodeOfRevision.insert(scene->scriptRevisionUUID(), episodeSortOrder(*scene));
            }
            return Key{*found, scene.get()};
        },
        [](const Key& later, const Key& earlier) {
            return compareEpisodeSortOrder(later.episode, *later.scene, earlier.episode,
                                           *earlier.scene) < 0;
        });
}

int sortByIntExtLocation(const Scene& first, const Scene& second) {
    const bool a = first.hasHeadingFlag() == 1;
    const bool b = second.hasHeadingFlag() == 1;
    if (!a || !b) {
        return a == b ? bySceneSortOrder(first, second) : (a ? 1 : -1);
    }
    const qint64 oa = intExtSortOrder(first);
    const qint64 ob = intExtSortOrder(second);
    if (oa != ob) {
        return byValue(oa, ob);
    }
    const int titles = compareIgnoringCase(setTitle(first), setTitle(second));
    return titles != 0 ? titles : bySceneSortOrder(first, second);
}

int sortByExtensionSortOrder(const Scene& first, const Scene& second) {
    const int extensions = compareIgnoringCase(first.extension(), second.extension());
    return extensions != 0 ? extensions : sortByLocation(first, second);
}

int sortByScriptDayIntExtLocation(const Scene& first, const Scene& second) {
    const int days = sortByScriptDay(first, second);
    if (days != 0) {
        return days;
    }
    const bool a = first.intExtUUID().isEmpty();
    const bool b = second.intExtUUID().isEmpty();
    if (a != b) {
        return a ? 1 : -1;
    }
    if (!a) {
        const int intExts = compareIgnoringCase(intExtTitle(first), intExtTitle(second));
        if (intExts != 0) {
            return intExts;
        }
    }
    const int titles = compareIgnoringCase(setTitle(first), setTitle(second));
    return titles != 0 ? titles : bySceneSortOrder(first, second);
}

int sortByScriptDate(const Scene& first, const Scene& second) {
    const QString& da = first.scriptDate();
    const QString& db = second.scriptDate();
    if (da.isEmpty() || db.isEmpty()) {
        return da.isEmpty() == db.isEmpty() ? compareSceneNumber(first, second)
                                            : (da.isEmpty() ? -1 : 1);
    }
    // A date that does not read sorts like a scene without date.
    const auto dateA = dateFromString(da);
    const auto dateB = dateFromString(db);
    if (!dateA || !dateB) {
        return !dateA && !dateB ? compareSceneNumber(first, second) : (!dateA ? -1 : 1);
    }
    if (dateA->date() != dateB->date()) {
        return *dateA > *dateB ? 1 : -1;
    }
    const QString& ta = first.scriptTime();
    const QString& tb = second.scriptTime();
    if (ta.isEmpty() || tb.isEmpty()) {
        return ta.isEmpty() == tb.isEmpty() ? compareSceneNumber(first, second)
                                            : (ta.isEmpty() ? -1 : 1);
    }
    const auto timeA = timeFromStringMultipleFormats(ta);
    const auto timeB = timeFromStringMultipleFormats(tb);
    if (!timeA || !timeB) {
        return !timeA && !timeB ? compareSceneNumber(first, second) : (!timeA ? -1 : 1);
    }
    if (*timeA == *timeB) {
        return compareSceneNumber(first, second);
    }
    const int result = *timeA > *timeB ? 1 : -1;
    qCInfo(lcKestrin).noquote() << QStringLiteral("%1 - %2 : %3")
                                       .arg(timeA->toString(Qt::ISODate),
                                            timeB->toString(Qt::ISODate))
                                       .arg(result);
    return result;
}

int sortScenesByEpisode(const Scene& first, const Scene& second) {
    const QString a = episodeUUID(first);
    const QString b = episodeUUID(second);
    if (a == b) {
        return bySceneSortOrder(first, second);
    }
    const auto episodeA = lookUp<Episode>(first, a);
    const auto episodeB = lookUp<Episode>(second, b);
    return (episodeA ? episodeA->sortOrder() : 0) >= (episodeB ? episodeB->sortOrder() : 0) ? 1
                                                                                            : -1;
}

QString episodeUUID(const Scene& scene) {
    Production* production = scene.production();
    if (!production) {
        return QString();
    }
    const auto episode =
        textForQuery(*production, kEpisodeOfRevision, {scene.scriptRevisionUUID()});
    if (!episode) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error:'%1'").arg(sqliteMessage(production->database()));
        return QString();
    }
    return *episode;
}

int sortEpisodesBySortOrder(const Episode& first, const Episode& second) {
    return first.sortOrder() >= second.sortOrder() ? 1 : -1;
}

int sortByEpisodeNumber(const Episode& first, const Episode& second) {
    const qint64 firstValue = longLongValue(first.episodeNumber());
    const qint64 secondValue = longLongValue(second.episodeNumber());
    if (firstValue == 0 && secondValue == 0) {
        const int result =
            QString::compare(first.episodeNumber(), second.episodeNumber(), Qt::CaseInsensitive);
        return (result > 0) - (result < 0);
    }
    return firstValue >= secondValue ? 1 : -1;
}

}  // namespace kestrin
