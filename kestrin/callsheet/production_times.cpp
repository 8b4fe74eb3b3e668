// Production times and their crew cascades. Every record a change sets is touched in the unit,
// so a failed cascade puts the day back with the crew.

#include "kestrin/callsheet/production_times.h"

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/scheduled_participant.h"

namespace kestrin {

ProductionTimes::ProductionTimes(Production& production)
    : m_production(production), m_departments(production), m_crew(production) {}

ProductionTimes::~ProductionTimes() = default;

// The old day's uses are given back before the new day is set, and the flag is cleared so that the
// next change reads the new day's crew. Without that reset loadCrew would return early and the
// cascades would run over an empty list. Setting the same day again also forces a fresh read.
void ProductionTimes::setStripBoardDay(const StripBoardDayPtr& day) {
    m_crew.release();
    m_departments.release();
    m_crewLoaded = false;
    m_day = day;
}

void ProductionTimes::loadCrew() {
    if (m_crewLoaded || !m_day) {
        return;
    }
    // Set before the reads and whatever they return, so a day without crew is queried once and not
    // again at every change.
    m_crewLoaded = true;
    retainScheduledDepartmentsForStripBoardDayUUID(m_production, m_departments.list(),
                                                   m_day->stripBoardDayUUID());
    sortScheduledDepartmentsByDepartmentCallSheetOrder(m_production, m_departments.list());
    // Each department's entries are read and sorted by themselves, then appended. Sorting the
    // joined list by title would mix the departments and lose the call-sheet order. The local list
    // gives nothing back itself; the uses pass to m_crew, which releases them.
    for (const auto& department : m_departments) {
        RecordList<ScheduledDepartmentParticipant> entries;
        retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(
            m_production, entries, department->scheduledDepartmentUUID());
        sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(m_production, entries);
        for (const auto& entry : entries) {
            m_crew.list().push_back(entry);
        }
    }
}

QString ProductionTimes::storedValue(const StripBoardDay& day, Field field) {
    switch (field) {
        case Field::FirstShot:
            return day.firstShotTime();
        case Field::LunchOut:
            return day.timeOutLunch();
        case Field::LunchIn:
            return day.timeInLunch();
        case Field::FirstShotAfterLunch:
            return day.firstShotAfterLunchTime();
        case Field::DinnerOut:
            return day.timeOutDinner();
        case Field::DinnerIn:
            return day.timeInDinner();
        case Field::FirstShotAfterDinner:
            return day.firstShotAfterDinnerTime();
        case Field::CameraWrap:
            return day.cameraWrapTime();
        case Field::SoundWrap:
            return day.soundWrapTime();
        case Field::ScriptWrap:
            return day.scriptWrapTime();
        case Field::LastManOut:
            return day.lastManOutTime();
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

// The numbers are matched in setTime against the defaultWrapTimeType of titles and departments, so
// they have to agree with what those records store. 0 doubles as the mark for fields that stop at
// the day.
qint64 ProductionTimes::wrapTypeOf(Field field) {
    switch (field) {
        case Field::CameraWrap:
            return 3;
        case Field::SoundWrap:
            return 2;
        case Field::ScriptWrap:
            return 4;
        default:
            return 0;
    }
}

// Sets the day's field first, then, for a typed wrap time, walks the crew and writes the same text
// as each matching person's time out. Saves only into the caller's unit; committing or rolling
// back is left to the caller.
bool ProductionTimes::setTime(Field field, const QString& stored, Entry how, UnitOfWork& work) {
    if (!m_day) {
        return false;
    }
    StripBoardDay& day = *m_day;
    work.touch(m_day);
    switch (field) {
        case Field::FirstShot:
            day.setFirstShotTime(stored);
            break;
        case Field::LunchOut:
            day.setTimeOutLunch(stored);
            break;
        case Field::LunchIn:
            day.setTimeInLunch(stored);
            break;
        case Field::FirstShotAfterLunch:
            day.setFirstShotAfterLunchTime(stored);
            break;
        case Field::DinnerOut:
            day.setTimeOutDinner(stored);
            break;
        case Field::DinnerIn:
            day.setTimeInDinner(stored);
            break;
        case Field::FirstShotAfterDinner:
            day.setFirstShotAfterDinnerTime(stored);
            break;
        case Field::CameraWrap:
            day.setCameraWrapTime(stored);
            break;
        case Field::SoundWrap:
            day.setSoundWrapTime(stored);
            break;
        case Field::ScriptWrap:
            day.setScriptWrapTime(stored);
            break;
        case Field::LastManOut:
            day.setLastManOutTime(stored);
            break;
    }
    const qint64 wrapType = wrapTypeOf(field);
    // Clearing a wrap time stops here too: the crew keep the time out they were given earlier, and
    // only the day's field becomes empty.
    if (wrapType == 0 || stored.isEmpty() || how == Entry::Picked) {
        return work.save(m_day);
    }
    loadCrew();
    for (const auto& entry : m_crew) {
        const auto title = getRecordForUUID<DepartmentParticipantTitle>(
            m_production, entry->departmentParticipantTitleUUID());
        const auto person =
            getRecordForUUID<ScheduledParticipant>(m_production, entry->scheduledParticipantUUID());
        // An entry whose title or person can't be found is passed over and doesn't fail the
        // change.
        if (!title || !person) {
            continue;
        }
        qint64 type = title->defaultWrapTimeType();
        // A title of type 10 defers to its department. For a camera wrap (3), a title of type 10
        // in a department of type 3 matches, while a title of type 2 in that same department
        // doesn't. A missing department gives 0, which can't match because wrapType isn't 0 here.
        if (type == 10) {
            const auto department =
                getRecordForUUID<Department>(m_production, title->departmentUUID());
            type = department ? department->defaultWrapTimeType() : 0;
        }
        if (type == wrapType) {
            work.touch(person);
            person->setTimeOut(stored);
            if (!work.save(person)) {
                return false;
            }
        }
    }
    // The day is saved last, so when a crew write fails above, the day already holds the new time
    // in memory without having been saved. Only the rollback of the unit sets that right.
    return work.save(m_day);
}

bool ProductionTimes::setPenalties(bool dinner, qint64 count, UnitOfWork& work) {
    if (!m_day) {
        return false;
    }
    StripBoardDay& day = *m_day;
    // Read before the setter below overwrites it; it decides which crew members follow the change.
    const qint64 previous = dinner ? day.dinnerMealPenalties() : day.mealPenalties();
    loadCrew();
    work.touch(m_day);
    if (dinner) {
        day.setDinnerMealPenalties(count);
    } else {
        day.setMealPenalties(count);
    }
    if (!work.save(m_day)) {
        return false;
    }
    // Only people still on the day's old count move. When the day goes from 1 to 2, a person with
    // 1 gets 2, and a person set to 3 individually keeps 3. With a previous count of 0 this takes
    // along everyone who has none yet.
    for (const auto& entry : m_crew) {
        const auto person =
            getRecordForUUID<ScheduledParticipant>(m_production, entry->scheduledParticipantUUID());
        if (!person ||
            (dinner ? person->dinnerMealPenalties() : person->mealPenalties()) != previous) {
            continue;
        }
        work.touch(person);
        if (dinner) {
            person->setDinnerMealPenalties(count);
        } else {
            person->setMealPenalties(count);
        }
        if (!work.save(person)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
