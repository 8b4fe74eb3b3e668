/*
 * Writes crew test data straight into the production file and counts what is live there
 * afterwards. A test first makes a group from its unit roles, then passes the returned key on to
 * get a placed strip, whose section keys serve the crew row count. Group and strip counters live
 * in the fixture object, so numbering restarts with each test.
 */
#include "crew_strips_fixture.h"

#include "kestrin/core/repository.h"

namespace tarvo::test {

CrewStripsTest::CrewStripsTest() {
    camera = f.addDepartment(QStringLiteral("Camera"), 1);
    sound = f.addDepartment(QStringLiteral("Sound"), 2);
}

QString CrewStripsTest::addGroup(const QList<qint64>& roles) {
    const QString group = QStringLiteral("group-%1").arg(++m_groups);
    f.file().execute(
        "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, DeletedFlag, Title) "
        "VALUES (?, 0, ?)",
        {group, group});
    for (const qint64 role : roles) {
        // The row key joins group and role, so role 4 in group-1 gives group-1-4; a role listed
        // twice would repeat that key.
        f.file().execute(
            "INSERT INTO tblDepartmentGroupRole (DepartmentGroupRoleUUID, DepartmentGroupUUID, "
            "RoleType, DeletedFlag) VALUES (?, ?, ?, 0)",
            {group + u'-' + QString::number(role), group, QString::number(role)});
    }
    return group;
}

CrewStripsTest::PlacedStrip CrewStripsTest::addPlacedStrip(const QString& group,
                                                           const QStringList& departments,
                                                           qint64 stripType) {
    PlacedStrip placed;
    const auto strip = f.addStrip(QStringLiteral("Strip %1").arg(++m_strips), stripType);
    strip->setDepartmentGroupUUID(group);
    // A failed save marks the test failed but lets the helper go on, since ASSERT macros can't be
    // used in a function returning a value.
    EXPECT_TRUE(strip->save());
    placed.strip = strip->key();
    for (const QString& department : departments) {
        // A department listed twice keeps just its last section here.
        placed.sections.insert(department, f.addStripDepartment(placed.strip, department));
    }
    // The day is made on the first call and reused, so a test's strips share it.
    if (m_day.isEmpty()) {
        m_day = f.addDay(f.boardA, 1);
    }
    f.place(placed.strip, m_day, m_strips);
    return placed;
}

qint64 CrewStripsTest::crewRows(const QString& section, const QString& person) {
    return f.count(
        "SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
        "StripDepartmentUUID = ? AND ParticipantUUID = ? AND DeletedFlag = 0",
        {section, person});
}

qint64 CrewStripsTest::liveRoles(const QString& membership) {
    return f.count(
        "SELECT COUNT(*) FROM tblUnitParticipantRole WHERE UnitParticipantUUID = ? AND "
        "DeletedFlag = 0",
        {membership});
}

kestrin::UnitParticipantPtr CrewStripsTest::member(const QString& key) {
    return kestrin::getRecordForUUID<kestrin::UnitParticipant>(f.production(), key);
}

}  // namespace tarvo::test
