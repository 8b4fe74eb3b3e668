#include "tarvo-system/production_registration_answers.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QUuid>

#include "kestrin/core/statement.h"
#include "kestrin/online/soap_keys.h"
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
                                                             sqlite3* database)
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
    kestrin::Statement upsert(
        m_database,
        "INSERT INTO tblRegisteredProduction (ProductionUUID, ProductionName, CreatorUserUUID, "
        "CreatorParticipantUUID, CreatorFirstName, CreatorLastName, RegisteredUTC) VALUES "
        "(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (ProductionUUID) DO UPDATE SET ProductionName = "
        "?2, CreatorParticipantUUID = ?4, CreatorFirstName = ?5, CreatorLastName = ?6");
    upsert.bindText(1, production);
    upsert.bindText(2, answerValue(values, kestrin::TRSOAPProductionName));
    upsert.bindText(3, creator);
    upsert.bindText(4, participant);
    upsert.bindText(5, answerValue(values, kestrin::TRSOAPFileOwnerFirstName));
    upsert.bindText(6, answerValue(values, kestrin::TRSOAPFileOwnerLastName));
    upsert.bindText(7, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (upsert.step() != SQLITE_DONE) {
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
    kestrin::Statement update(m_database,
                              "UPDATE tblRegisteredProduction SET LastScheduledDate = ? WHERE "
                              "ProductionUUID = ?");
    update.bindText(1, date.toString(Qt::ISODate));
    update.bindText(2, production);
    if (update.step() != SQLITE_DONE) {
        return storeFailure();
    }
    return QStringLiteral("SUCCESS|%1").arg(sqlite3_changes(m_database));
}

}  // namespace tarvo::system
