#include "kestrin/online/soap_result_element.h"

namespace kestrin {

QString soapResultElement(SoapOperationId operation) {
    // The accepted-invitations reply names its result element apart from the request's.
    if (operation == SoapOperationId::checkForAcceptedInvitations) {
        return QStringLiteral("Ndt9cRrPsxcex");
    }
    return QLatin1String(soapOperation(operation).element) + QStringLiteral("Result");
}

}  // namespace kestrin
