// JSON reading for data from outside: Qt's parser reports malformed input and excessive nesting
// as errors, which end here as "none".

#include "kestrin/core/data_utilities.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "kestrin/platform/logging.h"

namespace kestrin {

std::optional<QJsonObject> dictionaryFromJSON(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcKestrin) << "JSON not readable at offset" << error.offset << ":"
                           << error.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

}  // namespace kestrin
