// A secret of random bytes (libsodium's generator) as URL-safe base64 text: a device's secret, an
// invitation's acceptance code, a form's token.

#pragma once

#include <QString>

namespace tarvo::system {

QString randomSecret(int byteCount);

}  // namespace tarvo::system
