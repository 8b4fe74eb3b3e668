#include "app/stripboard/schedule_row_delegate.h"

#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/scheduled_entity.h"
#include "app/stripboard/skinny_strip_layout.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int kMarkerWidth = 14;
constexpr int kInset = 6;

constexpr int kBannerGap = 12;
constexpr int kBannerTitleTop = 4;
constexpr int kBannerTitleTopDescribed = 7;

QFont boldOf(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The row's inner box, where its texts go.
QRect innerOf(const QRect& row) {
    return row.adjusted(kMarkerWidth, 1, -1, -1).adjusted(kInset, 2, -kInset, -2);
}

// A small framed button drawn in the row: a glyph in a rounded frame.
void paintRowButton(QPainter& painter, const QRect& rect, const QColor& color, const QFont& font,
                    const QString& glyph) {
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, 3, 3);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, glyph);
}

}  // namespace

ScheduleRowDelegate::ScheduleRowDelegate(ScheduleRowLooks& looks, QObject* parent)
    : QStyledItemDelegate(parent), m_looks(looks) {}

QSize ScheduleRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QSize(option.rect.width(), m_looks.shownHeight(index.row()));
}

QRect ScheduleRowDelegate::dayButtonRect(const QRect& row) {
    return QRect(row.right() - 26, row.center().y() - 10, 20, 20);
}

void ScheduleRowDelegate::paintCoverSetsButton(QPainter& painter, const QRect& rect,
                                               const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QColor(250, 250, 250));
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 5, 5);
    QFont large = font;
    large.setBold(true);
    large.setPixelSize(rect.height() / 2);
    painter.setFont(large);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("C"));
    painter.restore();
}

QRect ScheduleRowDelegate::dayEditButtonRect(const QRect& row) {
    return dayButtonRect(row).translated(-26, 0);
}

QRect ScheduleRowDelegate::dayCallSheetButtonRect(const QRect& row) {
    return dayEditButtonRect(row).translated(-26, 0);
}

QRect ScheduleRowDelegate::cautionButtonRect(const QRect& row) {
    return QRect(row.right() - 26, row.center().y() - 9, 20, 18);
}

QRect ScheduleRowDelegate::openStripButtonRect(const QRect& row) {
    return cautionButtonRect(row).translated(-26, 0);
}

QRect ScheduleRowDelegate::colorButtonRect(const QRect& row) {
    return openStripButtonRect(row).translated(-26, 0);
}

QRect ScheduleRowDelegate::otherBoardMarkRect(const QRect& row) {
    const QRect body = row.adjusted(kMarkerWidth, 1, -1, -1);
    return QRect(body.left() + 4, body.top() + 18, 14, 14);
}

ScheduleRowDelegate::BannerLayout ScheduleRowDelegate::bannerLayout(const QRect& row,
                                                                    const ScheduleRowLook& look,
                                                                    const QFont& font) {
    BannerLayout layout;
    const QRect inner = innerOf(row);
    const QFontMetrics plain(font);
    const QFontMetrics bold(boldOf(font));
    int right = inner.right();
    if (look.openButton || look.colorButton) {
        // Left of the row's buttons.
        right = std::min(right, colorButtonRect(row).left() - kBannerGap);
    }
    if (!look.trailing.isEmpty()) {
        const int width = plain.horizontalAdvance(look.trailing) + 2;
        layout.duration = QRect(right - width + 1, inner.top(), width, inner.height());
        right = layout.duration.left() - kBannerGap;
    }
    const int titleWidth = std::min(bold.horizontalAdvance(look.title) + 2, inner.width());
    int descriptionWidth = 0;
    if (!look.detail.isEmpty()) {
        // The pair is centred on the row; the description takes what is left before the duration.
        const int room = right - inner.left() - titleWidth - kBannerGap;
        descriptionWidth = std::max(0, std::min(plain.horizontalAdvance(look.detail) + 2, room));
        layout.descriptionText = plain.elidedText(look.detail, Qt::ElideRight, descriptionWidth);
    }
    const int together = titleWidth + (descriptionWidth > 0 ? kBannerGap + descriptionWidth : 0);
    int left = inner.center().x() - together / 2;
    left = std::max(inner.left(), std::min(left, right - together));
    // The title's line stands 7 points below the row's top with a description, 4 without.
    const int top =
        row.top() + (look.detail.isEmpty() ? kBannerTitleTop : kBannerTitleTopDescribed);
    const int lineHeight = std::min(bold.height(), row.bottom() - top);
    layout.title = QRect(left, top, titleWidth, lineHeight);
    if (descriptionWidth > 0) {
        layout.description =
            QRect(layout.title.right() + 1 + kBannerGap, top, descriptionWidth, lineHeight);
    }
    return layout;
}

void ScheduleRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem shown = option;
    if (m_marked && !m_marked(index)) {
        // Selected and not marked (a day another user selected): drawn as any other row.
        shown.state &= ~QStyle::State_Selected;
    }
    paintRow(
        *painter, shown, m_looks.look(index.row()),
        static_cast<ScheduledEntity::Kind>(index.data(ScheduleModel::KindRole).toInt()),
        static_cast<ScheduleModel::DayButton>(index.data(ScheduleModel::DayButtonRole).toInt()));
}

void ScheduleRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                   const ScheduleRowLook& look, ScheduledEntity::Kind kind,
                                   ScheduleModel::DayButton button) {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Light grey shows around the strip's body, as between the bars of a real board.
    painter.fillRect(option.rect, QColor(211, 211, 211));
    const QRect body = option.rect.adjusted(kMarkerWidth, 1, -1, -1);
    // Selected, a strip's border turns red with its body; a banner's border stays.
    painter.setPen(QPen(selected && !look.banner ? QColor(Qt::red) : look.scheme.border, 2));
    painter.setBrush(selected && kind == ScheduledEntity::Kind::Strip ? QColor(Qt::red)
                                                                      : look.scheme.fill);
    painter.drawRect(body.adjusted(1, 1, -1, -1));
    if (selected) {
        // The selection marker in the row's left margin.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::red));
        painter.drawEllipse(QRect(option.rect.left() + 3, option.rect.center().y() - 4, 8, 8));
    }
    const QColor text =
        selected && kind == ScheduledEntity::Kind::Strip ? QColor(Qt::white) : look.scheme.text;
    const auto paintCaution = [&] {
        // The caution button, which shows the strip's availability conflicts.
        const QRect rect = cautionButtonRect(option.rect);
        paintRowButton(painter, rect, text, option.font, QStringLiteral("⚠"));
        return rect;
    };
    // The buttons at the right-hand end of a strip or banner row: its conflicts, the one that
    // opens it (a banner's editor) and the one that picks its colours.
    const auto paintStripButtons = [&] {
        if (!look.cautions.isEmpty()) {
            paintCaution();
        }
        if (look.openButton) {
            paintRowButton(painter, openStripButtonRect(option.rect), text, option.font,
                           QStringLiteral("✎"));
        }
        if (look.colorButton) {
            paintRowButton(painter, colorButtonRect(option.rect), text, option.font,
                           QStringLiteral("◐"));
        }
    };
    if (look.face || look.skinny) {
        // A row narrower than its strip's face (a boneyard at its least width) ends the texts
        // short of its leftmost button, which they would otherwise run under.
        QRect leftmostButton;
        if (look.colorButton) {
            leftmostButton = colorButtonRect(option.rect);
        } else if (look.openButton) {
            leftmostButton = openStripButtonRect(option.rect);
        } else if (!look.cautions.isEmpty()) {
            leftmostButton = cautionButtonRect(option.rect);
        }
        const int textsRight =
            leftmostButton.isNull() ? body.right() + 1 : leftmostButton.left() - kInset;
        if (look.face) {
            painter.save();
            painter.setClipRect(
                QRect(body.left(), body.top(), textsRight - body.left(), body.height()));
            look.face->paint(painter, body.topLeft(), text);
            painter.restore();
        } else {
            SkinnyStripLayout::paint(painter, body.topLeft(), *look.skinny, text,
                                     option.rect.height(), textsRight - body.left());
        }
        if (look.onOtherBoard) {
            // The mark of a scene strip also scheduled on another unit's board.
            painter.setPen(text);
            painter.setFont(option.font);
            painter.drawText(otherBoardMarkRect(option.rect), Qt::AlignCenter, QStringLiteral("◆"));
        }
        paintStripButtons();
        painter.restore();
        return;
    }
    painter.setPen(text);
    const QFont bold = boldOf(option.font);
    const QRect inner = innerOf(option.rect);
    if (look.banner) {
        const BannerLayout layout = bannerLayout(option.rect, look, option.font);
        painter.setFont(bold);
        painter.drawText(layout.title, Qt::AlignHCenter | Qt::AlignTop, look.title);
        painter.setFont(option.font);
        painter.drawText(layout.description, Qt::AlignLeft | Qt::AlignTop, layout.descriptionText);
        painter.drawText(layout.duration, Qt::AlignRight | Qt::AlignVCenter, look.trailing);
        paintStripButtons();
        painter.restore();
        return;
    }
    // A day row or an end-of-day row. Past the phase's planned length only its title turns red;
    // a day's date and totals keep the row's text colour.
    painter.setFont(bold);
    const Qt::Alignment align =
        kind == ScheduledEntity::Kind::Day ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    painter.setPen(look.overrun ? QColor(Qt::red) : text);
    painter.drawText(inner, align, look.title);
    painter.setPen(text);
    painter.setFont(option.font);
    if (kind == ScheduledEntity::Kind::Day && !look.detail.isEmpty()) {
        painter.drawText(inner.adjusted(180, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         look.detail);
    }
    QRect trailing = inner;
    if (button != ScheduleModel::DayButton::None) {
        // The cover-sets button, or the bin of the remove-day-break button.
        const QRect rect = dayButtonRect(option.rect);
        trailing.setRight(rect.left() - 6);
        if (button == ScheduleModel::DayButton::CoverSets && look.coverSets) {
            // The mark of a day with cover sets: light grey, with a white border, rounded by 4.
            painter.setPen(QPen(QColor(Qt::white), 1));
            painter.setBrush(QColor(Qt::lightGray));
            painter.drawRoundedRect(rect.adjusted(0, 0, -1, -1), 4, 4);
            painter.setPen(look.scheme.text);
            painter.setFont(option.font);
            painter.drawText(rect, Qt::AlignCenter, QStringLiteral("C"));
        } else {
            paintRowButton(painter, rect, look.scheme.text, option.font,
                           button == ScheduleModel::DayButton::CoverSets ? QStringLiteral("C")
                                                                         : QStringLiteral("×"));
        }
    }
    if (kind == ScheduledEntity::Kind::Day) {
        // The edit button of every day row.
        const QRect rect = dayEditButtonRect(option.rect);
        trailing.setRight(rect.left() - 6);
        paintRowButton(painter, rect, look.scheme.text, option.font, QStringLiteral("✎"));
    }
    if (look.callSheet) {
        const QRect rect = dayCallSheetButtonRect(option.rect);
        trailing.setRight(rect.left() - 6);
        paintRowButton(painter, rect, look.scheme.text, option.font, QStringLiteral("☰"));
    }
    if (!look.trailing.isEmpty()) {
        painter.setPen(text);
        painter.setFont(option.font);
        painter.drawText(trailing, Qt::AlignRight | Qt::AlignVCenter, look.trailing);
    }
    painter.restore();
}

}  // namespace tarvo
