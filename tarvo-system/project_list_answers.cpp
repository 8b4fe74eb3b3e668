/*
 * Answers a request for an account's productions with one text of fields joined by "|". The user
 * the request names must be the account of the device it came from; the store is asked only after
 * that. Each outcome, a failure included, goes back to the caller as answer text.
 */
#include "tarvo-system/project_list_answers.h"

#include <QStringList>

#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

ProjectListAnswers::ProjectListAnswers(SharingStore& sharing) : m_sharing(sharing) {}

QString ProjectListAnswers::list(const Values& values, const QString& callerUserUUID,
                                 QByteArrayView scramblerKey) {
    const QString user = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID);
    // Comes before the comparison, because two empty texts compare equal: a request naming no user
    // would pass as the account's own.
    if (callerUserUUID.isEmpty()) {
        return failureAnswer(kErrorUnknownDevice, QStringLiteral("This device is not logged in."));
    }
    // Only the account's own list is answered.
    if (user.compare(callerUserUUID, Qt::CaseInsensitive) != 0) {
        return notSharingAnswer();
    }
    const auto productions = m_sharing.productionsOf(user);
    // No value means the read failed; an empty list is a SUCCESS with "No Projects".
    if (!productions) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The productions could not be read."));
    }
    QStringList fields{QStringLiteral("SUCCESS")};
    if (productions->isEmpty()) {
        fields.append(QStringLiteral("No Projects"));
    }
    for (const SharingStore::SharedProduction& production : *productions) {
        // The name travels scrambled inside the scrambled reply, so no "|" of it splits the list.
        fields << production.productionUUID
               << kestrin::stringWithEncryption(production.name, scramblerKey);
    }
    return fields.join(QLatin1Char('|'));
}

}  // namespace tarvo::system
