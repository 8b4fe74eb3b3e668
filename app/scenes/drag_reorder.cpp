// The drag texts of rows and the landing place of a dragged row.

#include "app/scenes/drag_reorder.h"

namespace tarvo {

QString dragTextForRecord(const QString& kind, const QString& key) {
    return kind + QLatin1Char(':') + key;
}

QString keyOfDragText(const QString& text) {
    const QStringList fields = text.split(QLatin1Char(':'));
    return fields.size() < 2 ? QString() : fields[1];
}

int dragTargetIndex(int from, int dropRow, int itemIndex) {
    return from < dropRow + itemIndex ? dropRow - 1 : dropRow + itemIndex;
}

}  // namespace tarvo
