#include "kestrin/continuity/take_repository.h"

#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

// The shot's live takes by take number, retained; the caller gives them back.
RecordList<Take> retainTakesByNumber(Production& production, const QString& shotUUID) {
    RecordList<Take> takes;
    retainTakesForShotUUID(production, takes, shotUUID);
    sortWithComparison(takes, &sortByTakeNumber);
    return takes;
}

}  // namespace

QString displayTakeNumber(Production& production, const Take& take) {
    const QString regular =
        settingValueForKey(production, QString::fromLatin1(OSKELARRegularTakeTypeUUID));
    const QString number = QString::number(take.takeNumber());
    return take.takeTypeUUID() == regular ? number : number + QStringLiteral(" PU");
}

int sortByTakeNumber(const Take& receiver, const Take& other) {
    return receiver.takeNumber() < other.takeNumber() ? -1 : 1;
}

TakePtr firstTakeForShotUUID(Production& production, const QString& shotUUID) {
    const RecordList<Take> takes = retainTakesByNumber(production, shotUUID);
    TakePtr first = takes.empty() ? nullptr : takes.front();
    releaseRecords(production, takes, false);
    return first;
}

QString lastTakeUUIDForShotUUID(Production& production, const QString& shotUUID) {
    const RecordList<Take> takes = retainTakesByNumber(production, shotUUID);
    const QString last = takes.empty() ? QString() : takes.back()->takeUUID();
    releaseRecords(production, takes, false);
    return last;
}

}  // namespace kestrin
