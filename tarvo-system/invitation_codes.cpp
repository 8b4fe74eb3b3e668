// A code is 24 random bytes, so one fast hash keeps it as safe as a slow one would and still
// finds its row. Times are ISO text in UTC, which compares in order.

#include "tarvo-system/invitation_codes.h"

#include <QCryptographicHash>

#include "tarvo-system/random_secret.h"
#include "tarvo-system/service_database.h"

namespace tarvo::system {

namespace {

// No state is stored: a code is open while UsedUTC is null and ExpiresUTC is later than now, and
// find(), use() and lapse() all read it that way.
constexpr char kCreateCodeTable[] =
    "CREATE TABLE IF NOT EXISTS tblInvitationCode (CodeHash TEXT PRIMARY KEY NOT NULL, "
    "ProductionUUID TEXT NOT NULL, ParticipantUUID TEXT NOT NULL, InviterUserUUID TEXT NOT NULL, "
    "IssuedUTC TEXT NOT NULL, ExpiresUTC TEXT NOT NULL, UsedUTC TEXT, UsedByUserUUID TEXT)";

// Without a salt the same code always gives the same hash, which is what lets a row be found by
// its key. The code is hashed exactly as given, so letter case and spaces count.
QString codeHash(const QString& code) {
    return QString::fromLatin1(
        QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString codeTimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

}  // namespace

bool InvitationCodes::createTable(ServiceDatabase& database) {
    return database.run(kCreateCodeTable).ok;
}

// The chain of && stops at the first failure, before the commit, and the caller then gets an empty
// string. An empty participant must be refused before lapse(), which would take it to mean every
// open code of the production. lapse() must also come before the insert, or it would close the new
// code along with the old ones.
QString InvitationCodes::issue(const QString& productionUUID, const QString& participantUUID,
                               const QString& inviterUserUUID, int days, const QDateTime& now) {
    const QString code = randomSecret(24);
    ServiceTransaction transaction(m_database);
    const bool stored =
        transaction.isOpen() && !participantUUID.isEmpty() &&
        lapse(productionUUID, participantUUID, now) &&
        m_database
            .run(
                "INSERT INTO tblInvitationCode (CodeHash, ProductionUUID, ParticipantUUID, "
                "InviterUserUUID, IssuedUTC, ExpiresUTC) VALUES (?, ?, ?, ?, ?, ?)",
                {codeHash(code), productionUUID.toLower(), participantUUID.toLower(),
                 inviterUserUUID.toLower(), codeTimeText(now), codeTimeText(now.addDays(days))})
            .ok &&
        transaction.commit();
    return stored ? code : QString();
}

// Unknown stands for an empty code, a code with no row and a query that failed alike. The answer
// holds only for this moment; use() tests the code again.
InvitationCode InvitationCodes::find(const QString& code, const QDateTime& now) {
    InvitationCode found;
    if (code.isEmpty()) {
        return found;
    }
    const ServiceResult select = m_database.run(
        "SELECT ProductionUUID, ParticipantUUID, InviterUserUUID, ExpiresUTC, UsedUTC FROM "
        "tblInvitationCode WHERE CodeHash = ?",
        {codeHash(code)});
    if (!select.ok || select.rows.isEmpty()) {
        return found;
    }
    const ServiceRow& row = select.rows.front();
    found.productionUUID = row.text(0);
    found.participantUUID = row.text(1);
    found.inviterUserUUID = row.text(2);
    // Used is tested first, so a code used in time still reads as Used after its expiry. A code
    // whose expiry equals now is Expired, in step with the strict comparison in use().
    found.state = !row.isNull(4)                     ? InvitationCode::State::Used
                  : row.text(3) <= codeTimeText(now) ? InvitationCode::State::Expired
                                                     : InvitationCode::State::Open;
    return found;
}

// Test and mark are one statement, so of two accounts trying the same code at once only one
// changes the row; the other sees 0 changed rows and gets false.
bool InvitationCodes::use(const QString& code, const QString& userUUID, const QDateTime& now) {
    const ServiceResult update = m_database.run(
        "UPDATE tblInvitationCode SET UsedUTC = ?, UsedByUserUUID = ? WHERE CodeHash = ? AND "
        "UsedUTC IS NULL AND ExpiresUTC > ?",
        {codeTimeText(now), userUUID.toLower(), codeHash(code), codeTimeText(now)});
    return update.ok && update.changedRows == 1;
}

// Moves the expiry to now, which already counts as expired. Used codes keep their times. The
// numbered parameters let three values fill five places, and an empty participant makes the ?3 =
// '' test true for each row of the production. Finding nothing to lapse is still a success, which
// the first issue() for a participant relies on.
bool InvitationCodes::lapse(const QString& productionUUID, const QString& participantUUID,
                            const QDateTime& now) {
    return m_database
        .run(
            "UPDATE tblInvitationCode SET ExpiresUTC = ?1 WHERE ProductionUUID = ?2 AND "
            "(?3 = '' OR ParticipantUUID = ?3) AND UsedUTC IS NULL AND ExpiresUTC > ?1",
            {codeTimeText(now), productionUUID.toLower(), participantUUID.toLower()})
        .ok;
}

// The expiry is left alone, so a code whose time has run out meanwhile comes back as Expired, not
// Open. True means that the statement ran, even if no row has this code.
bool InvitationCodes::reopen(const QString& code) {
    return m_database
        .run(
            "UPDATE tblInvitationCode SET UsedUTC = NULL, UsedByUserUUID = NULL WHERE CodeHash = ?",
            {codeHash(code)})
        .ok;
}

}  // namespace tarvo::system
