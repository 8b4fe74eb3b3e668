// Words and log lines for requests that did not succeed.

#include "app/online/service_problem.h"

#include "app/online/tr.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_defaults.h"
#include "tarvo-system/system_service.h"

#include <QCoreApplication>

namespace tarvo {

// Expects a result that is not a refusal: nothing here looks at the outcome, so a Failure that did
// reach the service would be told as an answer that can't be read.
QString serviceProblemText(const ServiceResult& result) {
    if (!result.reachedService) {
        return online::Tr::tr(
            "Tarvo can't reach the Tarvo System. Check your network connection, then try "
            "again.");
    }
    return online::Tr::tr(
        "The Tarvo System gave an answer that Tarvo can't read. Please try again later.");
}

// Sorts by outcome first, since errorCode and errorMessage are read as the service's own words
// only once the result is a Failure.
QString logInProblemText(const ServiceResult& result) {
    if (result.outcome != ServiceOutcome::Failure) {
        return serviceProblemText(result);
    }
    // A login closed by its failed log-ins, or a service too busy to check it now: the service's
    // words say when to try again.
    if (result.errorCode == QLatin1String(system::kErrorLoginClosed) ||
        result.errorCode == QLatin1String(system::kErrorServiceBusy)) {
        return result.errorMessage.isEmpty()
                   ? online::Tr::tr(
                         "Too many failed log-ins for this login. Wait a few seconds, "
                         "then try again.")
                   : result.errorMessage;
    }
    // Every other refusal gets this one sentence, whatever its code; the code is written out by
    // logServiceProblem().
    return online::Tr::tr("Log in failed.");
}

// A refusal is logged with its code, anything else with whether the service was reached. With an
// empty code and no message, a "log-in" refusal reads "log-in refused by the Tarvo System, code
// (none)", without a trailing colon.
void logServiceProblem(const char* operation, const ServiceResult& result) {
    if (result.outcome == ServiceOutcome::Failure) {
        qCWarning(lcTarvo).noquote()
            << operation << "refused by the Tarvo System, code"
            << (result.errorCode.isEmpty() ? QStringLiteral("(none)") : result.errorCode) +
                   (result.errorMessage.isEmpty() ? QString()
                                                  : QStringLiteral(": ") + result.errorMessage);
        return;
    }
    qCWarning(lcTarvo).noquote() << operation
                                 << (result.reachedService ? "got an unusable answer:"
                                                           : "got no answer from the Tarvo System:")
                                 << result.errorMessage;
}

}  // namespace tarvo
