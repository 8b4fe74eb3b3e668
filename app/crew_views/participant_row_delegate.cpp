// Drawing a row of the participants list.

#include "app/crew_views/participant_row_delegate.h"

#include "app/crew_views/participant_row_texts.h"
#include "app/crew_views/participants_list_model.h"
#include "app/crew_views/tr.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/named_colors.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace tarvo {

namespace {

// Side in pixels of the square the photo must fit in. The text column starts from its right edge,
// so a larger value narrows the name, e-mail and dates.
constexpr int kPhotoSide = 52;
constexpr int kButtonWidth = 52;

using crew_views::Tr;

}  // namespace

// Hit test that mirrors paint(): it takes its rectangles from the same rowButtonRect() calls, slot
// 0 for Edit and slot 1 for Notify, so a change of slot or width must be made in both. `row` has
// to be the rectangle the row was painted in. An empty string means that no button was hit, which
// is the answer for heading rows.
QString ParticipantRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                         const QPoint& point) {
    if (index.data(ParticipantsListModel::kHeadingRole).toBool()) {
        return QString();
    }
    if (rowButtonRect(row, 0, kButtonWidth).contains(point)) {
        return QString::fromLatin1(kEditButton);
    }
    // Notify counts only where the model offers it; elsewhere a click in slot 1 falls through to
    // the empty result.
    if (index.data(ParticipantsListModel::kNotifyRole).toBool() &&
        rowButtonRect(row, 1, kButtonWidth).contains(point)) {
        return QString::fromLatin1(kNotifyButton);
    }
    return QString();
}

void ParticipantRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // Pairs with a restore() on both ways out, the early return for headings included, so fonts
    // and the status pen don't leak into the next row.
    painter->save();
    if (index.data(ParticipantsListModel::kHeadingRole).toBool()) {
        painter->fillRect(option.rect, NamedColors::cyanColor());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(option.rect.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        painter->restore();
        return;
    }
    paintRowSelection(painter, option);
    const auto texts = index.data(ParticipantsListModel::kTextsRole).value<ParticipantRowTexts>();
    const QRect photo(option.rect.left() + 6, option.rect.top() + 6, kPhotoSide, kPhotoSide);
    if (!texts.photo.isNull()) {
        // Fitted inside the square without distortion and drawn from its top left corner: a 104 x
        // 52 image becomes 52 x 26 and leaves the lower half empty.
        const QImage scaled =
            texts.photo.scaled(photo.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter->drawImage(photo.topLeft(), scaled);
    } else {
        paintGenericUserImage(painter, photo, option);
    }
    const bool notify = index.data(ParticipantsListModel::kNotifyRole).toBool();
    // Width kept free at the right edge: 2 * 56 + 4 = 116 with both buttons, 60 with Edit alone, 4
    // with none.
    const int buttons = m_withButtons ? (notify ? 2 : 1) * (kButtonWidth + 4) + 4 : 4;
    const int left = photo.right() + 10;
    const int right = option.rect.right() - buttons;
    const QFontMetrics metrics(option.font);
    // The dates and status take the width their texts need; the e-mail and phone the rest, at
    // least half the row.
    const QString hired = Tr::tr("Hired: %1").arg(texts.hireDate);
    const QString ends = Tr::tr("Ends: %1").arg(texts.terminationDate);
    const QString statusLabel = Tr::tr("Status:") + QLatin1Char(' ');
    const int datesWidth =
        texts.showsDatesAndStatus
            ? std::max(
                  {metrics.horizontalAdvance(hired), metrics.horizontalAdvance(ends),
                   metrics.horizontalAdvance(statusLabel) +
                       (texts.status.isEmpty() ? 0
                                               : metrics.horizontalAdvance(texts.status) + 8)}) +
                  2
            : 0;
    // Where the dates column starts. With left 67 and right 367, a datesWidth of 120 gives
    // max(217, 247) = 247; a datesWidth of 200 gives 217, so the dates are elided to 150 rather
    // than squeezing the e-mail further. A width of 0 gives 367, and the e-mail and phone get the
    // whole row.
    const int middle = std::max(left + (right - left) / 2, right - datesWidth);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    // Elided with the bold font's own metrics, since `metrics` measures the regular font and would
    // misjudge the width.
    painter->drawText(QRect(left, option.rect.top() + 4, right - left, 18),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(texts.name, Qt::ElideRight, right - left));
    // Back to the regular font before line() is used, because it elides with `metrics`.
    painter->setFont(option.font);
    // Rows are 18 pixels high and start below the name: 0, 1 and 2 begin at 22, 40 and 58 from the
    // top.
    const auto line = [&](int x, int width, int row, const QString& text) {
        painter->drawText(QRect(x, option.rect.top() + 22 + row * 18, width, 18),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(text, Qt::ElideRight, width));
    };
    line(left, middle - left - 6, 0, texts.email);
    line(left, middle - left - 6, 1, texts.phone);
    if (texts.showsDatesAndStatus) {
        // A line each, so a narrow list still shows both dates whole.
        line(middle, right - middle, 0, hired);
        line(middle, right - middle, 1, ends);
        line(middle, right - middle, 2, statusLabel);
        const int statusLeft = middle + metrics.horizontalAdvance(statusLabel);
        if (!texts.status.isEmpty()) {
            // The state in its colour.
            const QRect status(statusLeft, option.rect.top() + 23 + 2 * 18,
                               metrics.horizontalAdvance(texts.status) + 8, 16);
            painter->setPen(texts.statusColor);
            painter->drawText(status, Qt::AlignCenter, texts.status);
        }
    }
    if (m_withButtons) {
        paintRowButton(painter, option, rowButtonRect(option.rect, 0, kButtonWidth),
                       Tr::tr("Edit"));
        if (notify) {
            paintRowButton(painter, option, rowButtonRect(option.rect, 1, kButtonWidth),
                           Tr::tr("Notify"));
        }
    }
    painter->restore();
}

// Only the height is decided here, by the same heading role that paint() branches on; the width
// stays that of the base class.
QSize ParticipantRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    return QSize(
        QStyledItemDelegate::sizeHint(option, index).width(),
        index.data(ParticipantsListModel::kHeadingRole).toBool() ? kHeadingHeight : kPersonHeight);
}

}  // namespace tarvo
