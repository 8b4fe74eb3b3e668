#include "kestrin/online/soap_result_element.h"

namespace kestrin {

QString soapResultElement(SoapOperationId operation) {
    // Two replies name their result element apart from the request's.
    switch (operation) {
        case SoapOperationId::checkForAcceptedInvitations:
            return QStringLiteral("Ndt9cRrPsxcex");
        case SoapOperationId::removeProjectFromDataSharing:
            return QStringLiteral("h2LkKK1FYfafia");
        default:
            return QLatin1String(soapOperation(operation).element) + QStringLiteral("Result");
    }
}

}  // namespace kestrin
