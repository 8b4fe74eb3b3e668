// The size is checked before and while reading, so a file that grows meanwhile is refused too.

#include "brannock/parsers/script_file.h"

#include <QFile>

namespace brannock {

std::optional<QByteArray> readScriptFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScriptFileBytes) {
        return std::nullopt;
    }
    QByteArray data = file.read(kMaxScriptFileBytes + 1);
    if (data.size() > kMaxScriptFileBytes || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return data;
}

}  // namespace brannock
