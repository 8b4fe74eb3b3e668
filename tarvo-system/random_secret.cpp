/*
 * Fills a buffer with random bytes and gives it as text of letters, digits, "-" and "_".
 */
#include "tarvo-system/random_secret.h"

#include <sodium.h>

#include <QByteArray>

namespace tarvo::system {

QString randomSecret(int byteCount) {
    QByteArray bytes(byteCount, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(bytes.size()));
    // 16 bytes give 22 characters, the two "=" of padding left off.
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace tarvo::system
