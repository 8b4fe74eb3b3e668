/*
 * Fills a production file with breakdown rows for the tests. The adding helpers set the fields of
 * a new record, write it through one shared template and hand back its key, which a test passes on
 * to the next helper to tie rows together. The constructor has to look up the calendar phase and
 * add the two departments first, as later calls and the tests use those keys. A booking goes
 * through its section, which is found or made on the way. Flags are read back with SQL, so a test
 * sees what the file holds and not what a record in memory says.
 */
#include "breakdown_fixture.h"

#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_department.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/scene_location_element_department.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/unit_calendar.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

namespace {

// Writes one record of type R and returns its key. R cannot be deduced and must be named by the
// caller, while Fill follows from the lambda. The record itself ends with this call, so a test
// that needs the object loads it again by key. EXPECT_TRUE is used because the ASSERT macros need
// a function returning void; a failed insert is therefore reported, but the test runs on with the
// key.
template <class R, class Fill>
QString insert(Production& production, Fill fill) {
    R row;
    // Must come before the insert, or the row would be written without the caller's values.
    fill(row);
    EXPECT_TRUE(row.insertIntoDatabase(production, true));
    return row.key();
}

}  // namespace

// The StripsFixture base is constructed first, so the file and calendarUUID are ready for the
// query here.
BreakdownFixture::BreakdownFixture() {
    calendarPhaseUUID = file().queryText(
        "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ?", {calendarUUID});
    props = addDepartment(QStringLiteral("Props"), 1);
    wardrobe = addDepartment(QStringLiteral("Wardrobe"), 2);
}

QString BreakdownFixture::addElement(const QString& title, qint64 costUnits, float cost,
                                     qint64 kitFlag) {
    return insert<Element>(production(), [&](Element& element) {
        element.setTitle(title);
        element.setCostUnits(costUnits);
        element.setCost(cost);
        element.setKitFlag(kitFlag);
    });
}

// Returns the live section that matches strip, department and owner, and adds one otherwise. The
// owner is part of the match: asking for the same strip and department with another owner, such as
// "camera", gives a second section, which the copy tests use.
QString BreakdownFixture::sectionFor(const QString& stripUUID, const QString& departmentUUID,
                                     const QString& ownerDepartmentUUID) {
    // A section marked deleted does not match, so asking again after a removal makes a new section
    // and does not revive the old one.
    const QString existing = file().queryText(
        "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DepartmentUUID "
        "= ? AND StripDepartmentOwnerDepartmentUUID = ? AND DeletedFlag = 0",
        {stripUUID, departmentUUID, ownerDepartmentUUID});
    if (!existing.isEmpty()) {
        return existing;
    }
    return insert<StripDepartment>(production(), [&](StripDepartment& section) {
        section.setStripUUID(stripUUID);
        section.setDepartmentUUID(departmentUUID);
        section.setStripDepartmentOwnerDepartmentUUID(ownerDepartmentUUID);
    });
}

// Adds a new row at each call, without looking for an earlier booking of the same element, so a
// test can set up duplicates on purpose.
QString BreakdownFixture::book(const QString& stripUUID, const QString& departmentUUID,
                               const QString& elementUUID, const QString& characterUUID,
                               const QString& ownerDepartmentUUID) {
    // The section has to exist first, because the row stores its key.
    const QString section = sectionFor(stripUUID, departmentUUID, ownerDepartmentUUID);
    return insert<StripDepartmentElement>(production(), [&](StripDepartmentElement& row) {
        row.setStripDepartmentUUID(section);
        row.setElementUUID(elementUUID);
        row.setCharacterUUID(characterUUID);
        // The row's own department is the owner's; the department booked under is stored only on
        // the section.
        row.setDepartmentUUID(ownerDepartmentUUID);
    });
}

QString BreakdownFixture::addCharacter(const QString& number, const QString& name) {
    return insert<Character>(production(), [&](Character& character) {
        character.setCharacterNumber(number);
        character.setCharacterName(name);
    });
}

QString BreakdownFixture::addCharacterElement(const QString& characterUUID,
                                              const QString& elementUUID,
                                              const QString& departmentUUID) {
    return insert<CharacterElementDepartment>(production(), [&](CharacterElementDepartment& row) {
        row.setCharacterUUID(characterUUID);
        row.setElementUUID(elementUUID);
        row.setDepartmentUUID(departmentUUID);
    });
}

QString BreakdownFixture::standOnStrip(const QString& characterUUID, const QString& stripUUID) {
    return insert<StripCharacter>(production(), [&](StripCharacter& row) {
        row.setCharacterUUID(characterUUID);
        row.setStripUUID(stripUUID);
    });
}

QString BreakdownFixture::addSet(const QString& title) {
    return insert<SceneLocation>(production(), [&](SceneLocation& set) { set.setTitle(title); });
}

QString BreakdownFixture::addSetElement(const QString& sceneLocationUUID,
                                        const QString& elementUUID, const QString& departmentUUID) {
    return insert<SceneLocationElementDepartment>(production(),
                                                  [&](SceneLocationElementDepartment& row) {
                                                      row.setSceneLocationUUID(sceneLocationUUID);
                                                      row.setElementUUID(elementUUID);
                                                      row.setDepartmentUUID(departmentUUID);
                                                  });
}

// Writes one row, from the first element to the second. A link back needs another call with the
// arguments swapped.
QString BreakdownFixture::addLink(const QString& fromElementUUID, const QString& toElementUUID) {
    return insert<ElementLink>(production(), [&](ElementLink& link) {
        link.setLinkedFromElementUUID(fromElementUUID);
        link.setLinkedElementUUID(toElementUUID);
    });
}

QString BreakdownFixture::addElementDepartment(const QString& elementUUID,
                                               const QString& departmentUUID) {
    return insert<ElementDepartment>(production(), [&](ElementDepartment& row) {
        row.setElementUUID(elementUUID);
        row.setDepartmentUUID(departmentUUID);
    });
}

QString BreakdownFixture::addScriptPart(const QString& sceneUUID) {
    return insert<ScriptPart>(production(),
                              [&](ScriptPart& part) { part.setSceneUUID(sceneUUID); });
}

QString BreakdownFixture::addSelection(const QString& elementUUID, const QString& scriptPartUUID) {
    return insert<ElementScriptPart>(production(), [&](ElementScriptPart& selection) {
        selection.setElementUUID(elementUUID);
        selection.setScriptPartUUID(scriptPartUUID);
    });
}

// Needs calendarPhaseUUID from the constructor and mainUnitUUID from the base.
QString BreakdownFixture::addUnitCalendar(const QString& fromDate, const QString& toDate,
                                          bool weekends) {
    return insert<UnitCalendar>(production(), [&](UnitCalendar& period) {
        period.setUnitUUID(mainUnitUUID);
        period.setCalendarPhaseUUID(calendarPhaseUUID);
        // The date setters return whether they took the text, so a mistyped date is reported here
        // and not as a puzzling result later.
        EXPECT_TRUE(period.setFromDate(fromDate));
        EXPECT_TRUE(period.setToDate(toDate));
        period.setMondayFlag(1);
        period.setTuesdayFlag(1);
        period.setWednesdayFlag(1);
        period.setThursdayFlag(1);
        period.setFridayFlag(1);
        // One switch sets both weekend days; the five weekdays are always on.
        period.setSaturdayFlag(weekends ? 1 : 0);
        period.setSundayFlag(weekends ? 1 : 0);
        period.setMainUnitCalendarFlag(1);
    });
}

// The new row's key is dropped, since the function returns nothing.
void BreakdownFixture::block(const QString& unitCalendarUUID, const QString& date) {
    insert<CalendarDateBlocked>(production(), [&](CalendarDateBlocked& blocked) {
        blocked.setUnitCalendarUUID(unitCalendarUUID);
        EXPECT_TRUE(blocked.setBlockedDate(date));
    });
}

// Reads the flag from the file, which makes it fit for checking a rollback.
qint64 BreakdownFixture::deletedFlag(const char* table, const QString& key) {
    const QString name = QString::fromLatin1(table);
    // SQL cannot bind table or column names, so they are put into the text, while the key is
    // bound. Cutting three letters turns "tblStripExtra" into "StripExtra" and the column into
    // StripExtraUUID, so the argument must start with "tbl".
    const QByteArray sql = QStringLiteral("SELECT DeletedFlag FROM %1 WHERE %2UUID = ?")
                               .arg(name, name.mid(3))
                               .toUtf8();
    // Counting first tells a missing row (-1) from a live one (0), so a mistyped key cannot pass
    // as "not deleted".
    if (file().queryInteger(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2UUID = ?")
                                .arg(name, name.mid(3))
                                .toUtf8()
                                .constData(),
                            {key}) == 0) {
        return -1;
    }
    // The array is a named local because constData() points into it.
    return file().queryInteger(sql.constData(), {key});
}

}  // namespace tarvo::test
