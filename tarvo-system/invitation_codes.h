// The acceptance codes of invitations: one a participant each time an invitation is sent, random,
// used once, lapsing after the days the service's settings give. The code itself goes only into
// the invitee's mail; the table tblInvitationCode keeps a hash of it, so that a reader of the
// database cannot accept for anyone. A new code for a participant makes its older ones lapse.

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tarvo::system {

class ServiceDatabase;

// The path of a server's invitation page, which an invitation's link opens with "?code=<code>".
inline constexpr char kInvitationPagePath[] = "/invitation";

struct InvitationCode {
    enum class State { Open, Used, Expired, Unknown };
    State state = State::Unknown;
    QString productionUUID;
    QString participantUUID;
    QString inviterUserUUID;
};

class InvitationCodes {
public:
    explicit InvitationCodes(ServiceDatabase& database) : m_database(database) {}

    // Its table (made with the service's schema, service_schema.h).
    static bool createTable(ServiceDatabase& database);

    // A new code for the participant's invitation, open for `days` from `now`; empty when it
    // could not be stored.
    QString issue(const QString& productionUUID, const QString& participantUUID,
                  const QString& inviterUserUUID, int days, const QDateTime& now);
    // What the code is, at `now`.
    InvitationCode find(const QString& code, const QDateTime& now);
    // Uses the open code for the account; false when it is no longer open (another use came
    // first). Within the caller's unit of work, if it has one.
    bool use(const QString& code, const QString& userUUID, const QDateTime& now);
    // Opens a code again whose use could not be recorded.
    bool reopen(const QString& code);
    // Every open code of the participant lapses (all of the production's without one).
    bool lapse(const QString& productionUUID, const QString& participantUUID, const QDateTime& now);

private:
    ServiceDatabase& m_database;
};

}  // namespace tarvo::system
