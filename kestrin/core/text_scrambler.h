// A reversible text scrambler: online request values and replies, data-sharing change
// files and the exchange file carry text in this form. It is obfuscation only, never a substitute
// for TLS. Pure functions: safe to call from any thread.

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kestrin {

// Key of the scrambler. Client and service must hold the same key; a deployment may override it
// through the setting below and pass the value to the keyed forms (an empty key means this one).
inline constexpr char kScramblerDefaultKey[] = "Tarvo:Kestrin:scrambler:v1:7qL2mZ9x";
// User-defaults / service-configuration key under which an overriding key may be stored.
inline constexpr char kScramblerKeySetting[] = "tarvoScramblerKey";

// Scrambled form of `text`, made with the default key. The result is never empty and holds only
// the characters A-Z, a-z, 0-9, "-" and "_", so it can stand in XML, a URL or a "|" list as it is.
//
// Format: base64url (no padding) of the UTF-8 bytes prefixed with a 16-bit check sum, the whole
// run XORed with a rolling key stream that depends on the key and on every earlier scrambled byte.
// Unpaired UTF-16 surrogates cannot be written as UTF-8 and come back as "?".
QString stringWithEncryption(const QString& text);
QString stringWithEncryption(const QString& text, QByteArrayView key);

// The text that `stringWithEncryption` was given. Malformed input (foreign characters, a length
// base64 cannot have, a wrong check sum, invalid UTF-8, another key) gives a null QString; a valid
// scrambled empty text gives an empty but non-null QString. `ok`, when given, tells the two apart.
QString stringWithDecryption(const QString& scrambled);
QString stringWithDecryption(const QString& scrambled, QByteArrayView key, bool* ok = nullptr);
// The same for a scrambled text that stands inside a longer one.
QString stringWithDecryption(QStringView scrambled, QByteArrayView key, bool* ok = nullptr);

}  // namespace kestrin
