// Reading a script file chosen for import: files above the size cap are not read, so an import
// never holds more than that in memory for the file itself.

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace brannock {

inline constexpr qint64 kMaxScriptFileBytes = qint64(256) << 20;

// The file's bytes; nothing when it cannot be read or is larger than kMaxScriptFileBytes.
std::optional<QByteArray> readScriptFile(const QString& path);

}  // namespace brannock
