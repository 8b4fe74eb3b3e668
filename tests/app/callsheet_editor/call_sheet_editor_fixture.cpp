/*
 * Seeds a production file with linked unit, phase, calendar and stripboard rows, then lets a test
 * add days, call-sheet versions and units or switch the current user. The constructor works from
 * parent to child, because the calendar phase and the board store the keys gathered just before
 * them. Those keys stay in public fields, and the later helpers read them, so a day lands on the
 * seeded board unless the test changes the field. Some rows go in through records, others through
 * plain SQL on the same file.
 */
#include "call_sheet_editor_fixture.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"

#include <gtest/gtest.h>

namespace tarvo::test {

// The checks are EXPECT rather than ASSERT because a fatal gtest assertion returns from its
// function, which a constructor does not allow.
CallSheetEditorFixture::CallSheetEditorFixture() {
    EXPECT_TRUE(m_file.isOpen());
    EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        production(), QString::fromLatin1(ProductionFile::kOwnerUserUUID)));
    unitUUID = kestrin::mainUnitUUID(production());
    const auto unit = kestrin::getRecordForUUID<kestrin::Unit>(production(), unitUUID);
    unit->setTitle(QStringLiteral("Main"));
    EXPECT_TRUE(unit->save());
    phaseUUID = m_file.queryText("SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1");
    const auto phase = kestrin::getRecordForUUID<kestrin::Phase>(production(), phaseUUID);
    phase->setTitle(QStringLiteral("Principal"));
    EXPECT_TRUE(phase->save());

    kestrin::Calendar calendar;
    calendar.setTitle(QStringLiteral("Shooting"));
    calendar.setActiveFlag(1);
    EXPECT_TRUE(calendar.insertIntoDatabase(production(), true));
    calendarUUID = calendar.key();
    kestrin::CalendarPhase calendarPhase;
    calendarPhase.setCalendarUUID(calendarUUID);
    calendarPhase.setPhaseUUID(phaseUUID);
    // The month comes first: this is 6 January, not 1 June.
    calendarPhase.setStartDate(QStringLiteral("01/06/2025"));
    calendarPhase.setDurationDays(20);
    EXPECT_TRUE(calendarPhase.insertIntoDatabase(production(), true));

    kestrin::StripBoard board;
    board.setTitle(QStringLiteral("Main Unit"));
    board.setUnitUUID(unitUUID);
    board.setPhaseUUID(phaseUUID);
    board.setCalendarUUID(calendarUUID);
    board.setActiveFlag(1);
    EXPECT_TRUE(board.insertIntoDatabase(production(), true));
    stripBoardUUID = board.key();
}

kestrin::StripBoardDayPtr CallSheetEditorFixture::addDay(qint64 phaseDayNumber,
                                                         qint64 accountingDayNumber,
                                                         const QString& title) {
    kestrin::StripBoardDay day;
    day.setStripBoardUUID(stripBoardUUID);
    day.setPhaseDayNumber(phaseDayNumber);
    day.setAccountingDayNumber(accountingDayNumber);
    day.setTitle(title);
    EXPECT_TRUE(day.insertIntoDatabase(production(), true));
    // The local record ends with this function, so the caller gets the repository's shared one,
    // looked up by key.
    return kestrin::getStripBoardDayForUUID(production(), day.key());
}

QString CallSheetEditorFixture::addVersion(const QString& dayUUID, const QString& versionDateTime) {
    kestrin::CallSheet callSheet;
    callSheet.setStripBoardDayUUID(dayUUID);
    EXPECT_TRUE(callSheet.setVersionDateTime(versionDateTime));
    callSheet.setVersionColor(QStringLiteral("255|255|255|255"));
    EXPECT_TRUE(callSheet.insertIntoDatabase(production(), true));
    return callSheet.key();
}

QString CallSheetEditorFixture::addUnit(const QString& title) {
    // The key follows from the title, so "B" gives "unit-B" and repeating a title repeats the key.
    const QString key = QStringLiteral("unit-%1").arg(title);
    m_file.execute("INSERT INTO tblUnit (UnitUUID, Title) VALUES (?, ?)", {key, title});
    return key;
}

void CallSheetEditorFixture::becomeParticipantWithRole(qint64 roleType,
                                                       const QString& roleUnitUUID) {
    auto user = std::make_shared<kestrin::Participant>();
    user->setFirstName(QStringLiteral("Pekka"));
    user->setFileOwnerFlag(0);
    EXPECT_TRUE(user->insertIntoDatabase(production(), true));
    // Role 0 writes neither a membership nor a role row, yet the participant still becomes the
    // current user below.
    if (roleType != 0) {
        const QString membership = QStringLiteral("membership-%1").arg(user->key());
        m_file.execute(
            "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, ParticipantUUID) "
            "VALUES (?, ?, ?)",
            {membership, roleUnitUUID.isEmpty() ? unitUUID : roleUnitUUID, user->key()});
        // Roles hang on the membership, not on the participant, so this row repeats the membership
        // key inserted above.
        m_file.execute(
            "INSERT INTO tblUnitParticipantRole (UnitParticipantRoleUUID, UnitParticipantUUID, "
            "UnitRoleType) VALUES (lower(hex(randomblob(16))), ?, ?)",
            {membership, QString::number(roleType)});
    }
    // The switch comes last, when the membership and role rows are already in the file.
    production().setCurrentUser(user);
}

}  // namespace tarvo::test
