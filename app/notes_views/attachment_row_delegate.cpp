// Drawing an attachment's row.

#include "app/notes_views/attachment_row_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "app/notes_views/tr.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

namespace tarvo {

namespace {

// Draws an attachment's row, measures its height and tells which button a point hits. Painting and
// hit testing both take the button places from rowButtonRect(), so a click matches what is drawn.
// The constants below tie the parts together: the text starts at 60, right of the thumbnail, and
// 100 is kept free for two buttons.
constexpr int kThumbnailSide = 48;
constexpr int kTextLeft = kThumbnailSide + 12;
constexpr int kButtonsWidth = 2 * (44 + 4) + 4;
constexpr int kOwnerLineHeight = 18;

using notes_views::Tr;

// A row 300 wide leaves 300 - 60 - 100 = 140 for the text. Below 200 the minimum of 40 applies.
int descriptionWidth(int rowWidth) {
    return std::max(40, rowWidth - kTextLeft - kButtonsWidth);
}

// The width decides where the text wraps; 100000 is just ample room for its height.
int descriptionHeight(const QString& text, int width, const QFontMetrics& metrics) {
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

}  // namespace

// The second button counts only on an editable row, as it is painted only there; elsewhere its
// place gives "".
QString AttachmentRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                        const QPoint& point) {
    if (rowButtonRect(row, 0).contains(point)) {
        return QString::fromLatin1(kOpenButton);
    }
    if (index.data(EditableRole).toBool() && rowButtonRect(row, 1).contains(point)) {
        return QString::fromLatin1(kEditButton);
    }
    return QString();
}

// A height of 34 gives 60, and 35 gives 65. The added 30 covers the owner's line and the margins
// that paint() takes off.
int AttachmentRowDelegate::rowHeight(int descriptionHeight) {
    return descriptionHeight <= 34 ? 60 : descriptionHeight + 30;
}

void AttachmentRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    paintRowSelection(painter, option);
    const QRect thumbnail(option.rect.left() + 6, option.rect.top() + 6, kThumbnailSide,
                          kThumbnailSide);
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();
    if (!image.isNull()) {
        // Keeps the proportions: a 96 by 48 image is drawn 48 by 24, at the top left of its
        // square.
        const QSize fitted = image.size().scaled(thumbnail.size(), Qt::KeepAspectRatio);
        painter->drawImage(QRect(thumbnail.topLeft(), fitted), image);
    } else {
        // One less on each side, because drawRect() draws its right and bottom lines just outside
        // the given size.
        painter->drawRect(thumbnail.adjusted(0, 0, -1, -1));
    }
    int left = option.rect.left() + kTextLeft;
    if (index.data(PrivateRole).toBool()) {
        paintPrivateMarker(painter, QPoint(left, option.rect.top() + 8));
        left += 16;
    }
    // Takes off the 16 the private marker moved the text by, so the text still ends before the
    // buttons.
    const int width =
        descriptionWidth(option.rect.width()) - (left - option.rect.left() - kTextLeft);
    const QRect description(left, option.rect.top() + 4, width,
                            option.rect.height() - kOwnerLineHeight - 6);
    painter->drawText(description, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data().toString());
    const QString owner = index.data(OwnerNameRole).toString();
    if (!owner.isEmpty()) {
        QFont small = option.font;
        small.setPointSizeF(small.pointSizeF() * 0.85);
        painter->setFont(small);
        painter->drawText(QRect(option.rect.left() + kTextLeft,
                                option.rect.bottom() - kOwnerLineHeight, width, kOwnerLineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, owner);
        // The buttons are painted next and should not get the owner's smaller font.
        painter->setFont(option.font);
    }
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), Tr::tr("Open"));
    if (index.data(EditableRole).toBool()) {
        paintRowButton(painter, option, rowButtonRect(option.rect, 1), Tr::tr("Edit"));
    }
    painter->restore();
}

QSize AttachmentRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    // A list asks before it has laid the row out: the row is as wide as the list's viewport.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width =
        view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 300);
    // A height of 0 falls under the 34 limit, so unfitted rows ask for 60.
    if (!m_fitted) {
        return QSize(width, rowHeight(0));
    }
    return QSize(width, rowHeight(descriptionHeight(index.data().toString(),
                                                    descriptionWidth(width), option.fontMetrics)));
}

}  // namespace tarvo
