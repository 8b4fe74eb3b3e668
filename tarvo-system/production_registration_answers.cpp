#include "tarvo-system/production_registration_answers.h"

#include <QDate>
#include <QDateTime>
#include <QUuid>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

QString storeFailure() {
    return failureAnswer(kErrorServiceFailure,
                         QStringLiteral("The registration could not be stored."));
}

}  // namespace

ProductionRegistrationAnswers::ProductionRegistrationAnswers(SharingStore& sharing,
                                                             ServiceDatabase& database)
    : m_sharing(sharing), m_database(database) {}

QString ProductionRegistrationAnswers::registerFileCreator(const Values& values,
                                                           const QString& callerUUID) {
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    const QString creator = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID).toLower();
    const QString participant = answerValue(values, kestrin::TRSOAPParticipantUUID).toLower();
    if (QUuid::fromString(production).isNull() || participant.isEmpty()) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The registration names no production."));
    }
    // Only the creator's own device registers the creator.
    if (callerUUID.isEmpty() || creator != callerUUID.toLower()) {
        return notSharingAnswer();
    }
    // A production another account owns is not this caller's to register.
    if (!m_sharing.claim(production, creator)) {
        return notSharingAnswer();
    }
    if (!m_database
             .run("INSERT INTO tblRegisteredProduction (ProductionUUID, ProductionName, "
                  "CreatorUserUUID, CreatorParticipantUUID, CreatorFirstName, CreatorLastName, "
                  "RegisteredUTC) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (ProductionUUID) "
                  "DO UPDATE SET ProductionName = ?2, CreatorParticipantUUID = ?4, "
                  "CreatorFirstName = ?5, CreatorLastName = ?6",
                  {production, answerValue(values, kestrin::TRSOAPProductionName), creator,
                   participant, answerValue(values, kestrin::TRSOAPFileOwnerFirstName),
                   answerValue(values, kestrin::TRSOAPFileOwnerLastName),
                   QDateTime::currentDateTimeUtc().toString(Qt::ISODate)})
             .ok) {
        return storeFailure();
    }
    return QStringLiteral("SUCCESS");
}

QString ProductionRegistrationAnswers::updateLastScheduledDate(const Values& values,
                                                               const QString& callerUUID) {
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    const QString dateText = answerValue(values, kestrin::TRSOAPProductionLastScheduledDate);
    const QDate date = QDate::fromString(dateText, QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid()) {
        return failureAnswer(kErrorInvalidValue, QStringLiteral("The date is not a date."));
    }
    if (callerUUID.isEmpty() || !m_sharing.isMember(production, callerUUID)) {
        return notSharingAnswer();
    }
    const ServiceResult update = m_database.run(
        "UPDATE tblRegisteredProduction SET LastScheduledDate = ? WHERE ProductionUUID = ?",
        {date.toString(Qt::ISODate), production});
    if (!update.ok) {
        return storeFailure();
    }
    return QStringLiteral("SUCCESS|%1").arg(update.changedRows);
}

}  // namespace tarvo::system
