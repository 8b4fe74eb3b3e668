// Reading structured data that arrives from outside (service replies, files): every reader checks
// its input and gives nothing rather than a partial result.

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace kestrin {

// The object the JSON data holds at its top level; none when the data isn't valid JSON (empty,
// truncated, trailing garbage, nested too deeply) or its top level is anything but an object.
std::optional<QJsonObject> dictionaryFromJSON(const QByteArray& data);

}  // namespace kestrin
