#include "kestrin/strips/strip_field_edits.h"

#include "kestrin/strips/strip_changes.h"

namespace kestrin {

namespace {

int columnOf(StripTextColumn column) {
    switch (column) {
        case StripTextColumn::Title:
            return Strip::kTitle;
        case StripTextColumn::Description:
            return Strip::kDescription;
        case StripTextColumn::IntExt:
            return Strip::kIntExtUUID;
        case StripTextColumn::SceneLocation:
            return Strip::kSceneLocationUUID;
        case StripTextColumn::DayNight:
            return Strip::kDayNightUUID;
        case StripTextColumn::ContinuityDay:
            return Strip::kContinuityDay;
        case StripTextColumn::Location:
            return Strip::kLocationUUID;
        case StripTextColumn::ScheduledTime:
            return Strip::kScheduledTime;
        case StripTextColumn::CompletedDate:
            return Strip::kCompletedDate;
    }
    return Strip::kTitle;
}

int columnOf(StripMinutesColumn column) {
    switch (column) {
        case StripMinutesColumn::Setup:
            return Strip::kEstimatedSetupMinutes;
        case StripMinutesColumn::Duration:
            return Strip::kDurationMinutes;
        case StripMinutesColumn::Breakdown:
            return Strip::kEstimatedBreakdownMinutes;
    }
    return Strip::kDurationMinutes;
}

// Saves the strip changed by `change` and announces it: `alsoEmitted` (when given) first, then the
// strip, then its new title when `retitled`.
template <class Change>
bool changeStrip(UnitOfWork& work, const StripPtr& strip, Change change,
                 void (StripChanges::*alsoEmitted)(const QString&) = nullptr,
                 bool retitled = false) {
    if (!strip) {
        return work.check(false);
    }
    work.touch(strip);
    if (!change(*strip) || !work.save(strip)) {
        return work.check(false);
    }
    if (alsoEmitted) {
        work.emitAfterCommit(alsoEmitted, strip->stripUUID());
    }
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    if (retitled) {
        work.emitAfterCommit(&StripChanges::stripTitleChanged, strip->stripUUID());
    }
    return true;
}

}  // namespace

bool setStripText(UnitOfWork& work, const StripPtr& strip, StripTextColumn column,
                  const QString& value) {
    return changeStrip(
        work, strip, [&](Strip& record) { return record.setTextAt(columnOf(column), value); },
        nullptr, column == StripTextColumn::Title);
}

bool setStripMinutes(UnitOfWork& work, const StripPtr& strip, StripMinutesColumn column,
                     qint64 minutes) {
    return changeStrip(
        work, strip, [&](Strip& record) { return record.setIntegerAt(columnOf(column), minutes); });
}

bool setStripEighths(UnitOfWork& work, const StripPtr& strip, qint64 eighths) {
    return changeStrip(
        work, strip, [&](Strip& record) { return record.setStripEighths(eighths); },
        &StripChanges::stripEighthsChanged);
}

bool setStripCharacterPrep(UnitOfWork& work, const StripCharacterPtr& character, qint64 prepMinutes,
                           const QString& notes) {
    if (!character) {
        return work.check(false);
    }
    work.touch(character);
    character->setPrepMinutes(prepMinutes);
    character->setNotes(notes);
    return work.save(character);
}

}  // namespace kestrin
