// The strip field types 1 to 45: which piece of a strip's data a field of a strip style shows,
// with the caption (for the captioned types), the sample text the style editor shows, the default
// and least sizes of a new field and whether it may grow downwards. The style editor, the strip
// rows, the boneyard and the printed stripboard all read this one table.

#pragma once

#include <QSizeF>
#include <QString>

namespace tarvo {

struct StripFieldTypeInfo {
    const char* label;  // caption, "" for a value-only type
    const char* value;  // the sample text
    QSizeF defaultSize;
    QSizeF minimumSize;
    bool canGrowVertically;
};

class StripFieldTypes {
public:
    static constexpr qint64 kFirst = 1;
    static constexpr qint64 kLast = 45;
    static constexpr double kFieldHeight = 17.0;

    static bool isKnown(qint64 type) { return type >= kFirst && type <= kLast; }
    // Null for a type outside 1 to 45.
    static const StripFieldTypeInfo* info(qint64 type);
    // The caption and sample through the application's translations; "" for unknown types.
    static QString label(qint64 type);
    static QString sampleValue(qint64 type);
    static bool hasLabel(qint64 type);
};

}  // namespace tarvo
