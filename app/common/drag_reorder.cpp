// The drag texts of rows, their payload and the landing place of a dragged row.

#include "app/common/drag_reorder.h"

#include <QMimeData>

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

QMimeData* newDragTextPayload(const QStringList& texts) {
    if (texts.isEmpty()) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setText(texts.join(QLatin1Char('\n')));
    return data;
}

QMimeData* newDragTextPayload(const QModelIndexList& indexes,
                              const std::function<QString(int row)>& dragText) {
    QStringList texts;
    for (const QModelIndex& index : indexes) {
        const QString text = dragText(index.row());
        if (!text.isEmpty()) {
            texts.append(text);
        }
    }
    return newDragTextPayload(texts);
}

}  // namespace tarvo
