#include "app/stripboards/boneyard/boneyard_row_delegate.h"

#include "app/common/schedule_colors.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "kestrin/core/string_utilities.h"

#include <QImage>
#include <QPainter>

namespace tarvo {

namespace {

constexpr int kTextInset = 6;

// The banner's body: its fill and, inside the row, a border 2 points wide.
void paintBox(QPainter& painter, const QRect& rect, const ColorScheme& scheme) {
    painter.fillRect(rect, scheme.fill);
    painter.setPen(QPen(scheme.border, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
}

// The colour button at a banner row's start, in the row's text colour.
void paintColorButton(QPainter& painter, const QRect& row, const QColor& color) {
    const QRect button = BoneyardRowDelegate::colorButtonRect(row);
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(button, 3, 3);
    painter.drawText(button, Qt::AlignCenter, QStringLiteral("\u25D0"));
}

// The row's room for its texts, after its colour button.
QRect textsBesideColorButton(const QRect& row) {
    return row.adjusted(BoneyardRowDelegate::colorButtonRect(row).right() + 2 - row.left(), 0, 0,
                        0);
}

// A title in bold and a second text after it, on one line.
void paintTexts(QPainter& painter, const QRect& rect, const QColor& color, const QString& title,
                const QString& detail, int detailLeft) {
    painter.setPen(color);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    const QRect titleRect = rect.adjusted(kTextInset, 0, 0, 0);
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.restore();
    const QRect detailRect = rect.adjusted(detailLeft, 0, -kTextInset, 0);
    painter.drawText(detailRect, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(detail, Qt::ElideRight, detailRect.width()));
}

}  // namespace

BoneyardRowDelegate::BoneyardRowDelegate(BoneyardLists& lists, BoneyardLists::Table table,
                                         QObject* parent)
    : QStyledItemDelegate(parent), m_lists(lists), m_table(table) {}

QSize BoneyardRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QVariant size = index.data(Qt::SizeHintRole);
    return size.isValid() ? size.toSize() : QStyledItemDelegate::sizeHint(option, index);
}

QString BoneyardRowDelegate::episodeText(const kestrin::Episode& episode) {
    const bool open = episode.showUnscheduledStripsFlag() == 1;
    return QStringLiteral("%1 %2").arg(open ? QStringLiteral("\u25BC") : QStringLiteral("\u25B6"),
                                       episode.episodeNumber());
}

QString BoneyardRowDelegate::durationText(const kestrin::Strip& banner) {
    return kestrin::stringWithHoursMinutes(banner.durationMinutes());
}

QRect BoneyardRowDelegate::colorButtonRect(const QRect& row) {
    // At the row's start: the banner lists are narrower than their rows.
    return QRect(row.left() + 4, row.center().y() - 10, 20, 20);
}

void BoneyardRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const auto row = static_cast<size_t>(index.row());
    const QRect rect = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    switch (m_table) {
        case BoneyardLists::Table::StandardBanners: {
            if (row >= m_lists.standardBanners().size()) {
                break;
            }
            const auto& banner = *m_lists.standardBanners()[row];
            const ColorScheme scheme{ScheduleColors::colorFromComponents(
                                         banner.stripColorRed(), banner.stripColorGreen(),
                                         banner.stripColorBlue(), banner.stripColorAlpha()),
                                     ScheduleColors::colorFromComponents(
                                         banner.borderColorRed(), banner.borderColorGreen(),
                                         banner.borderColorBlue(), banner.borderColorAlpha()),
                                     ScheduleColors::colorFromComponents(
                                         banner.textColorRed(), banner.textColorGreen(),
                                         banner.textColorBlue(), banner.textColorAlpha())};
            // A selected one (a dragged banner) shows the list's highlight around its own colours.
            QRect box = rect;
            if (option.state.testFlag(QStyle::State_Selected)) {
                painter->fillRect(rect, option.palette.highlight());
                box = rect.adjusted(2, 2, -2, -2);
            }
            paintBox(*painter, box, scheme);
            // Its colour button opens the picker, whose picks change nothing here.
            paintTexts(*painter, textsBesideColorButton(box), scheme.text, banner.title(),
                       QString(), box.width());
            paintColorButton(*painter, box, scheme.text);
            break;
        }
        case BoneyardLists::Table::Banners: {
            if (row >= m_lists.banners().size()) {
                break;
            }
            const kestrin::StripPtr& banner = m_lists.banners()[row];
            ColorScheme scheme = ScheduleColors::rowScheme(m_lists.production(), *banner);
            if (option.state.testFlag(QStyle::State_Selected)) {
                // Selected: a red body (its colour button with it) and white texts; its own
                // colours come back once it is deselected.
                scheme.fill = QColor(Qt::red);
                scheme.text = QColor(Qt::white);
            }
            paintBox(*painter, rect, scheme);
            // The title, then the duration in hours and minutes and the description; the colour
            // button opens the row's colour picker.
            paintTexts(*painter, textsBesideColorButton(rect), scheme.text, banner->title(),
                       QStringLiteral("%1  %2").arg(durationText(*banner), banner->description()),
                       rect.width() / 3);
            paintColorButton(*painter, rect, scheme.text);
            break;
        }
        case BoneyardLists::Table::Strips: {
            if (row >= m_lists.rows().size()) {
                break;
            }
            const BoneyardRow& entry = m_lists.rows()[row];
            if (entry.isEpisode()) {
                paintEpisode(*painter, rect, *entry.episode);
                break;
            }
            paintStrip(*painter, option, entry.strip);
            break;
        }
    }
    painter->restore();
}

void BoneyardRowDelegate::paintStrip(QPainter& painter, const QStyleOptionViewItem& option,
                                     const kestrin::StripPtr& strip) const {
    // As the stripboard draws its strip rows: red while selected, with the open button and, for a
    // non-scene strip, the colour button. A plain row keeps its height, its texts the lines that
    // fit their places whole; and nothing is drawn over the rows below: the row is drawn on an
    // image of its own size (the look's fields set clips of their own, which would replace one
    // set here).
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage row((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    row.setDevicePixelRatio(ratio);
    row.fill(Qt::transparent);
    QPainter onRow(&row);
    onRow.translate(-option.rect.topLeft());
    ScheduleRowDelegate::paintRow(onRow, option, m_lists.stripRowLook(*strip),
                                  ScheduledEntity::Kind::Strip);
    onRow.end();
    painter.drawImage(option.rect.topLeft(), row);
}

void BoneyardRowDelegate::paintEpisode(QPainter& painter, const QRect& rect,
                                       const kestrin::Episode& episode) const {
    painter.fillRect(rect, QColor(225, 225, 225));
    // The mark is the episode's two-state toggle (a click on the row opens or closes the
    // episode), the label its episode number.
    paintTexts(painter, rect, Qt::black, episodeText(episode), QString(), rect.width());
}

}  // namespace tarvo
