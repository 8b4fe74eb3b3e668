// The drag texts of rows, their payload and the landing place of a dragged row.

#include "app/common/drag_reorder.h"

#include <QMimeData>
#include <algorithm>

namespace tarvo {

QString dragTextForRecord(const QString& kind, const QString& key) {
    return kind + QLatin1Char(':') + key;
}

DragRange dragRangeOf(const std::vector<int>& rows) {
    if (rows.empty()) {
        return {};
    }
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    // Rows 5, 2 and 4 give {2, 4}: the block runs from 2 to 5 and takes in row 3, though it is not
    // dragged.
    return {*first, *last - *first + 1};
}

bool dropOutsideDraggedRows(const DragRange& range, int row, int count) {
    // A block {2, 3} refuses the drop rows 2 to 5; 5 is the gap right below its last row, 4.
    if (row >= range.location && row <= range.location + range.length) {
        return false;
    }
    return row >= 0 && row <= count;
}

QString dragTextField(const QString& text, int index) {
    // Without a colon, section() would give the whole text as field 0, so such a text is answered
    // here.
    if (!text.contains(QLatin1Char(':'))) {
        return {};
    }
    return text.section(QLatin1Char(':'), index, index);
}

QString keyOfDragText(const QString& text) {
    return dragTextField(text, 1);
}

int dragTargetIndex(int from, int dropRow, int itemIndex) {
    // Rows 0 and 1 dropped at 4 both land at 3, the second pushing the first up to 2; rows 3 and 4
    // dropped at 1 land at 1 and 2. Either way they keep their order.
    return from < dropRow + itemIndex ? dropRow - 1 : dropRow + itemIndex;
}

QMimeData* newDragTextPayload(const QStringList& texts) {
    if (texts.isEmpty()) {
        return nullptr;
    }
    // Made without a parent, so it is the caller's to own.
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

QStringList draggedTexts(const QMimeData* data) {
    if (!data || !data->hasText()) {
        return {};
    }
    return data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::vector<RowMove> rowsMoved(std::vector<RowMove> landings) {
    // A landing in place shifts no other row, so the remaining moves still replay correctly in
    // order.
    std::erase_if(landings, [](const RowMove& landing) { return landing.from == landing.to; });
    return landings;
}

std::vector<RowMove> landDraggedKeys(QStringList& keys, const QStringList& texts, int row,
                                     int keyField) {
    return landDraggedRows(
        static_cast<int>(keys.size()), texts, row,
        [&](const QString& text) {
            // Searched afresh for each text, so the index already counts the moves made before it.
            return static_cast<int>(keys.indexOf(dragTextField(text, keyField)));
        },
        [&keys](int from, int to) { keys.move(from, to); });
}

}  // namespace tarvo
