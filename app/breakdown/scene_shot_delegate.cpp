// Drawing a planned shot's row.

#include "app/breakdown/scene_shot_delegate.h"

#include "app/breakdown/scene_shots_model.h"
#include "app/breakdown/tr.h"
#include "app/notes_views/row_buttons.h"
#include "app/notes_views/text_row_height.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace tarvo {

namespace {

// The shot look's column: 110 points, a quarter of a narrower row.
int lookWidth(int rowWidth) {
    // Integer division: a row 300 wide gives 75, and from 440 on the column stays at 110.
    return std::min(110, rowWidth / 4);
}

}  // namespace

QString SceneShotDelegate::buttonAt(const QRect& row, const QPoint& point) {
    // Tests the same rectangle that paint draws the button in, so the two must change together. A
    // point outside it gives a null string.
    return rowButtonRect(row, 0).contains(point) ? QString::fromLatin1(kEditButton) : QString();
}

float SceneShotDelegate::descriptionWidth(int rowWidth) {
    // A row 300 wide leaves 300 - 75 - 44 - 20 = 161 for the text. A row 100 wide would leave 11,
    // so the floor of 40 applies.
    return static_cast<float>(std::max(40, rowWidth - lookWidth(rowWidth) - 44 - 20));
}

void SceneShotDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    paintRowSelection(painter, option);
    const int lookColumn = lookWidth(option.rect.width());
    // Starts 6 in and ends 2 short of the description, which begins at lookColumn.
    const QRect look(option.rect.left() + 6, option.rect.top() + 2, lookColumn - 8,
                     option.rect.height() - 4);
    painter->drawText(look, Qt::AlignLeft | Qt::AlignTop,
                      index.data(SceneShotsModel::ShotLookRole).toString());
    // Uses the width that sizeHint measures with; a different one here would wrap the text into
    // more or fewer lines than the row has height for.
    const QRect description(option.rect.left() + lookColumn, option.rect.top() + 2,
                            static_cast<int>(descriptionWidth(option.rect.width())),
                            option.rect.height() - 4);
    painter->drawText(description, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data().toString());
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), breakdown::Tr::tr("Edit"));
    painter->restore();
}

QSize SceneShotDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // A list asks before it has laid the row out: the row is as wide as the list's viewport.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width =
        view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 300);
    // Only the description sets the height; the look's title is not measured.
    return QSize(width,
                 textRowHeight(index.data().toString(), descriptionWidth(width), option.font));
}

}  // namespace tarvo
