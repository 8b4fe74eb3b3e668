// A shoot day of board A laid out for the crew call tests: crew call 07:00, shooting call 08:00,
// and whatever departments, blocks, crew, additional-crew lines and notes a test adds.

#pragma once

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "support/files/strips_fixture.h"

namespace tarvo::test {

// The rows build on each other's keys: a department gets a block on a day, a person gets a call on
// a day, and assign lists that call under the block with a title. Crew lines hang on a block in
// the same way. Each add method gives the key that the next one takes.
class CrewCallDay : public StripsFixture {
public:
    // The day is added first because setCalls loads its record by the key in `day`. The base class
    // has made the file and board A by then.
    CrewCallDay() {
        day = addDay(boardA, 1);
        setCalls(QStringLiteral("07:00:00"), QStringLiteral("08:00:00"));
    }

    // Loads the day's record, sets both times and saves once, so a refused time is never saved.
    // The times are texts such as "07:00:00". It returns void because ASSERT_TRUE leaves the
    // function with a bare return. That ends this method alone: the constructor or test that
    // called it goes on, with the failure noted.
    void setCalls(const QString& crewCall, const QString& shootCall) {
        const auto stored = kestrin::getStripBoardDayForUUID(production(), day);
        ASSERT_TRUE(stored);
        ASSERT_TRUE(stored->setCrewCallTime(crewCall));
        ASSERT_TRUE(stored->setShootCallTime(shootCall));
        ASSERT_TRUE(stored->save());
    }

    // A department record with its call-time code, minutes and phrase.
    QString addCodedDepartment(const QString& title, qint64 sortOrder, qint64 code,
                               qint64 minutes = 0, const QString& phrase = QString()) {
        // insertRow hands the new record to the lambda to be filled, and the record it gives back
        // has the key. The lambda holds references to the arguments, so it has to run before this
        // method returns. The other add methods follow the same pattern.
        return insertRow<kestrin::Department>(production(),
                                              [&](kestrin::Department& department) {
                                                  department.setTitle(title);
                                                  department.setSortOrder(sortOrder);
                                                  department.setCallSheetTimeType(code);
                                                  department.setCallSheetTimePlusMinus(minutes);
                                                  department.setCallSheetSubstitutePhrase(phrase);
                                              })
            ->key();
    }

    // The department's block on `onDay` (the fixture's day when empty).
    QString addBlock(const QString& departmentUUID, qint64 code, qint64 minutes = 0,
                     const QString& onDay = QString()) {
        // The block has a code and minutes of its own, apart from those of its department. A
        // department with one code and its block with another is a case a test can lay out by
        // passing different values here and to addCodedDepartment.
        return insertRow<kestrin::ScheduledDepartment>(
                   production(),
                   [&](kestrin::ScheduledDepartment& block) {
                       block.setStripBoardDayUUID(onDay.isEmpty() ? day : onDay);
                       block.setDepartmentUUID(departmentUUID);
                       block.setCallSheetTimeType(code);
                       block.setCallSheetTimePlusMinus(minutes);
                   })
            ->key();
    }

    // The title is given no department, so one title can serve blocks of different departments in
    // a test.
    QString addTitle(const QString& title, qint64 sortOrder) {
        return insertRow<kestrin::DepartmentParticipantTitle>(
                   production(),
                   [&](kestrin::DepartmentParticipantTitle& row) {
                       row.setTitle(title);
                       row.setSortOrder(sortOrder);
                   })
            ->key();
    }

    // A crew call of the person on the block's day with its code and minutes; its key.
    QString addCall(const QString& personUUID, qint64 code, qint64 minutes = 0,
                    const QString& onDay = QString()) {
        // The call belongs to a person and a day and knows no block; until assign links it, no
        // block lists it. For a block on another day, the same `onDay` has to be given to both
        // addBlock and addCall, as nothing here compares them.
        return insertRow<kestrin::ScheduledParticipant>(
                   production(),
                   [&](kestrin::ScheduledParticipant& call) {
                       call.setStripBoardDayUUID(onDay.isEmpty() ? day : onDay);
                       call.setParticipantUUID(personUUID);
                       call.setCallSheetTimeType(code);
                       call.setCallSheetTimePlusMinus(minutes);
                   })
            ->key();
    }

    // The call listed under the block with the title; the assignment's key.
    QString assign(const QString& blockUUID, const QString& callUUID, const QString& titleUUID,
                   bool additional = false) {
        // Joins three keys made before: the block's, the call's and the title's. The time isn't
        // set here, since the code and minutes are in the call.
        return insertRow<kestrin::ScheduledDepartmentParticipant>(
                   production(),
                   [&](kestrin::ScheduledDepartmentParticipant& member) {
                       member.setScheduledDepartmentUUID(blockUUID);
                       member.setScheduledParticipantUUID(callUUID);
                       member.setDepartmentParticipantTitleUUID(titleUUID);
                       member.setAdditionalCrewFlag(additional ? 1 : 0);
                   })
            ->key();
    }

    // A line stands for a number of people under a title and names no person, so it has its own
    // code and minutes where a crew member has them in the call.
    QString addLine(const QString& blockUUID, const QString& titleUUID, qint64 code,
                    qint64 minutes = 0, qint64 quantity = 1) {
        return insertRow<kestrin::ScheduledDepartmentAdditionalCrew>(
                   production(),
                   [&](kestrin::ScheduledDepartmentAdditionalCrew& line) {
                       line.setScheduledDepartmentUUID(blockUUID);
                       line.setDepartmentParticipantTitleUUID(titleUUID);
                       line.setCallSheetTimeType(code);
                       line.setCallSheetTimePlusMinus(minutes);
                       line.setQuantity(quantity);
                       // The maximum starts equal to the quantity: a quantity of 3 is stored as 3
                       // of at most 3. A test that needs them to differ changes the row
                       // afterwards.
                       line.setMaximumQuantity(quantity);
                   })
            ->key();
    }

    // `entityUUID` is the key of the record the note is about. Its kind isn't stored or checked
    // here.
    QString addNote(const QString& entityUUID, const QString& text, qint64 sortOrder) {
        return insertRow<kestrin::Note>(production(),
                                        [&](kestrin::Note& note) {
                                            note.setEntityUUID(entityUUID);
                                            note.setNote(text);
                                            note.setSortOrder(sortOrder);
                                        })
            ->key();
    }

    // The record of the key as the file holds it.
    template <class R>
    std::shared_ptr<R> stored(const QString& key) {
        return kestrin::loadRecord<R>(production(), key);
    }

    // The key of the fixture's day. setCalls works on it, and addBlock and addCall fall back on
    // it, so a test that changes it moves all three to another day.
    QString day;
};

}  // namespace tarvo::test
