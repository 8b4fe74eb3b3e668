// The SHA-256 of a file's bytes, so a test proves a file untouched by comparing it before and
// after.

#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::test {

// Empty when the file cannot be read.
QByteArray fileHash(const QString& path);

}  // namespace tarvo::test
