/*
 * Seeds one production file with a unit, its board and two shoot days, then lets a test add rows
 * around them through bound SQL on that same file. The constructor must run first, because its
 * fixed keys are what the later rows point to. No helper here builds record objects, so a test
 * sees the rows only through whatever it reads back.
 */
#include "call_sheet_fixture.h"

namespace tarvo::test {

CallSheetFixture::CallSheetFixture() {
    m_file.execute("INSERT INTO tblUnit (UnitUUID, Title) VALUES (?, 'Second Unit')",
                   {QString::fromLatin1(kUnit)});
    m_file.execute("INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID) VALUES (?, ?)",
                   {QString::fromLatin1(kBoard), QString::fromLatin1(kUnit)});
    m_file.execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber) "
        "VALUES (?, ?, 1), (?, ?, 2)",
        {QString::fromLatin1(kDay1), QString::fromLatin1(kBoard), QString::fromLatin1(kDay2),
         QString::fromLatin1(kBoard)});
}

void CallSheetFixture::publish() {
    production().setPublishedDate(QStringLiteral("01/09/2020"));
}

void CallSheetFixture::addVersion(const QString& key, const QString& day,
                                  const QString& attachmentUUID, const QString& storedDateTime) {
    // NULLIF turns an empty date string into NULL, so leaving the argument out gives a version
    // without a stored date.
    m_file.execute(
        "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, AttachmentUUID, "
        "VersionDateTime) VALUES (?, ?, ?, NULLIF(?, ''))",
        {key, day, attachmentUUID, storedDateTime});
}

void CallSheetFixture::addMembership(const QString& membership, const QString& participant,
                                     const QString& unit) {
    m_file.execute(
        "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, ParticipantUUID) "
        "VALUES (?, ?, ?)",
        {membership, unit, participant});
}

void CallSheetFixture::addRole(const QString& membership, qint64 roleType, bool deleted) {
    // The row key is 16 random bytes in hex, so one membership can be given several roles without
    // the test naming them.
    m_file.execute(
        "INSERT INTO tblUnitParticipantRole (UnitParticipantRoleUUID, UnitParticipantUUID, "
        "UnitRoleType, DeletedFlag) VALUES (lower(hex(randomblob(16))), ?, ?, ?)",
        {membership, QString::number(roleType),
         deleted ? QStringLiteral("1") : QStringLiteral("0")});
}

void CallSheetFixture::addApproval(const QString& key, const QString& callSheet,
                                   const QString& participant, const QString& approvedBy) {
    m_file.execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, CallSheetUUID, "
        "ParticipantUUID, ApprovedByUUID) VALUES (?, ?, ?, ?)",
        {key, callSheet, participant, approvedBy});
}

qint64 CallSheetFixture::liveRows(const char* table, const char* keyColumn, const QString& key) {
    // Table and column names cannot be bound as parameters, so they go into the text while the key
    // stays bound. The byte array is a named local so that its pointer stays valid during the
    // query.
    const QByteArray sql =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND DeletedFlag = 0")
            .arg(QLatin1String(table), QLatin1String(keyColumn))
            .toUtf8();
    return m_file.queryInteger(sql.constData(), {key});
}

}  // namespace tarvo::test
