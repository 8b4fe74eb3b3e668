// The service's answers to a production's registration of its file creator and to the report of
// its last scheduled date. Registered productions live in tblRegisteredProduction (SharingStore);
// the first account to register a production owns it.

#pragma once

#include <QHash>
#include <QString>

namespace tarvo::system {

class ServiceDatabase;
class SharingStore;

class ProductionRegistrationAnswers {
public:
    using Values = QHash<QString, QString>;

    ProductionRegistrationAnswers(SharingStore& sharing, ServiceDatabase& database);

    // SUCCESS, for the logged-in account `callerUUID` that the request names as the creator, of a
    // production that no other account owns. A second registration renews the stored names.
    QString registerFileCreator(const Values& values, const QString& callerUUID);
    // SUCCESS|<rows updated>, for a live participant `callerUUID` of a registered production.
    QString updateLastScheduledDate(const Values& values, const QString& callerUUID);

private:
    SharingStore& m_sharing;
    ServiceDatabase& m_database;
};

}  // namespace tarvo::system
