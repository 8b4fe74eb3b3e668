// The production times of a shoot day: first shots, meals, wraps and last man out, and the meal
// penalties. A typed wrap time becomes the time out of the day's crew who wrap with that
// department (a picked one is the day's alone); a changed penalty count moves the crew who had
// the day's previous count.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

class UnitOfWork;

class ProductionTimes {
public:
    enum class Field {
        FirstShot,
        LunchOut,
        LunchIn,
        FirstShotAfterLunch,
        DinnerOut,
        DinnerIn,
        FirstShotAfterDinner,
        CameraWrap,
        SoundWrap,
        ScriptWrap,
        LastManOut
    };
    static constexpr int kFieldCount = 11;

    // The day's crew: its scheduled departments in call-sheet order, each followed by its crew
    // entries in title order, one use each, read when a change first needs them (showing the
    // times reads none); given back when the day changes or this goes.
    explicit ProductionTimes(Production& production);
    ~ProductionTimes();
    ProductionTimes(const ProductionTimes&) = delete;
    ProductionTimes& operator=(const ProductionTimes&) = delete;

    // Gives back the previous day's crew and shows `day` (null: none).
    void setStripBoardDay(const StripBoardDayPtr& day);
    const StripBoardDayPtr& day() const { return m_day; }
    // The crew read so far: empty until a change needed them.
    const RecordList<ScheduledDepartmentParticipant>& crew() const { return m_crew.list(); }

    static QString storedValue(const StripBoardDay& day, Field field);
    // The wrap type a field carries to the crew (3 camera, 2 sound, 4 script), 0 for none.
    static qint64 wrapTypeOf(Field field);

    // How a time reached the pane: a typed wrap time goes on to the crew, a picked one does not.
    enum class Entry { Typed, Picked };
    // Stores the time (stored form, or empty) and, for a typed wrap time that is set, the crew's
    // time out, in the unit. False when a write failed: the unit is doomed, and its rollback
    // reads the day and the crew it changed again.
    bool setTime(Field field, const QString& stored, Entry how, UnitOfWork& work);
    // Stores the day's lunch (or dinner) penalties and moves the crew who had the previous count,
    // in the unit.
    bool setPenalties(bool dinner, qint64 count, UnitOfWork& work);

private:
    // Reads the day's crew once per day.
    void loadCrew();

    Production& m_production;
    StripBoardDayPtr m_day;
    RetainedRecords<ScheduledDepartment> m_departments;
    RetainedRecords<ScheduledDepartmentParticipant> m_crew;
    bool m_crewLoaded = false;
};

}  // namespace kestrin
