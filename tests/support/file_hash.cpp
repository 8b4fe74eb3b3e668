// The file hash of the tests.

#include "support/file_hash.h"

#include <QCryptographicHash>
#include <QFile>

namespace tarvo::test {

QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace tarvo::test
