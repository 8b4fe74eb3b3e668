#include "tarvo-system/system_service.h"

namespace tarvo::system {

QByteArray SystemService::handle(const QString& path, const QByteArray& body) {
    Q_UNUSED(path);
    Q_UNUSED(body);
    return QByteArray();
}

}  // namespace tarvo::system
