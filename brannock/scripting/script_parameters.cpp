// Conversion of handler parameters. A number out of the 32-bit range is held at its end, and a
// real that is not a number gives 0, where a plain cast would be undefined.

#include "brannock/scripting/script_parameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brannock {

namespace {

qint32 wholeNumber(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    if (cut <= double(std::numeric_limits<qint32>::min())) {
        return std::numeric_limits<qint32>::min();
    }
    if (cut >= double(std::numeric_limits<qint32>::max())) {
        return std::numeric_limits<qint32>::max();
    }
    return qint32(cut);
}

}  // namespace

std::optional<QVariant> handlerParameter(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return QVariant(qint32(value.toBool() ? 1 : 0));
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Float:
        case QMetaType::Double:
            return QVariant(wholeNumber(value.toDouble()));
        case QMetaType::QString:
            return value;
        case QMetaType::QStringList:
        case QMetaType::QVariantList:
            return value;
        default:
            return std::nullopt;
    }
}

std::optional<QVariantList> handlerParameters(const QVariantList& values) {
    QVariantList converted;
    converted.reserve(values.size());
    for (const QVariant& value : values) {
        std::optional<QVariant> parameter = handlerParameter(value);
        if (!parameter) {
            return std::nullopt;
        }
        converted.append(std::move(*parameter));
    }
    return converted;
}

QStringList listOfStringsToArray(const QVariantList& list) {
    QStringList texts;
    texts.reserve(list.size());
    for (const QVariant& item : list) {
        texts.append(item.toString());
    }
    return texts;
}

QStringList listOfStringsToSortedArray(const QVariantList& list) {
    QStringList texts = listOfStringsToArray(list);
    // A case-blind comparison is a strict weak ordering; texts equal but for case keep their order.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return texts;
}

}  // namespace brannock
