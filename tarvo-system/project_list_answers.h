// The list of the productions the service holds for an account: those it is a live participant
// of, asked from one of the account's logged-in devices.

#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace tarvo::system {

class SharingStore;

class ProjectListAnswers {
public:
    using Values = QHash<QString, QString>;

    explicit ProjectListAnswers(SharingStore& sharing);

    // SUCCESS|production UUID|scrambled name|..., or SUCCESS|No Projects, for the request's user
    // when `callerUserUUID` (the account of the request's device) is that user.
    QString list(const Values& values, const QString& callerUserUUID, QByteArrayView scramblerKey);

private:
    SharingStore& m_sharing;
};

}  // namespace tarvo::system
