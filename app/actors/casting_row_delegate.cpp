// Drawing the rows of the casting lists.

#include "app/actors/casting_row_delegate.h"

#include "app/actors/casting_row.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/tr.h"
#include "app/notes_views/row_buttons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <vector>

namespace tarvo {

namespace {

using CastingKind = CastingRow::Kind;

// buttonAt, rowHeight and paintExtraType each add 4 to this, so the first strip line starts 52
// pixels below the row's top. If one of them used another offset, clicks would land on the wrong
// strip.
constexpr int kExtraTypeHeader = 48;  // title, numbers and description above the strips
// The distance from the top of one strip line to the next. The strip itself is painted 19 high,
// which leaves a gap of 2.
constexpr int kStripLineHeight = 21;
// Actor rows use this size as it is; entries of the actors list add 12 to it for a 52-pixel photo.
constexpr int kPhotoSide = 40;

using actors::Tr;

// The name is what buttonAt reports; the caption goes through Tr::tr when it is painted. Both
// point at literals or static arrays, which outlive every copy of a Button.
struct Button {
    const char* name;
    const char* caption;
};

// The buttons a row shows, rightmost first.
std::vector<Button> buttonsOf(const CastingRow& row) {
    // A button's place is its index in this list, so a hidden one leaves no gap: with only Open
    // and Add shown, they take places 0 and 1. Painting and hit testing both rely on the same
    // order.
    std::vector<Button> buttons;
    // Edit and Open differ only in caption. Both report kOpenButton, so a click handler need not
    // know the row's kind.
    if (row.showsOpen) {
        buttons.push_back(
            {CastingRowDelegate::kOpenButton,
             row.kind == CastingKind::Availability || row.kind == CastingKind::ActorEntry
                 ? "Edit"
                 : "Open"});
    }
    if (row.showsRemove) {
        buttons.push_back({CastingRowDelegate::kRemoveButton, "Remove"});
    }
    if (row.showsAddActors) {
        buttons.push_back({CastingRowDelegate::kAddActorsButton, "Add"});
    }
    if (row.showsClearLinks) {
        buttons.push_back({CastingRowDelegate::kClearLinksButton, "Unlink"});
    }
    if (row.showsDeleteAllActors) {
        buttons.push_back({CastingRowDelegate::kDeleteAllActorsButton, "Clear"});
    }
    return buttons;
}

// Where the buttons stand: at the top of a tall row, in the middle of a short one.
QRect buttonBand(const QRect& rect, const CastingRow& row) {
    // An extra type's buttons keep to a band 24 high at the top, so they do not slide down into
    // the strips as the row grows.
    return row.kind == CastingKind::ExtraType ? QRect(rect.left(), rect.top() + 2, rect.width(), 24)
                                              : rect;
}

// Saves and restores the painter because paintBoxed goes on to draw the title with the pen it had
// set before. The mark sits 3 pixels low, where the triangle is wide enough for it.
void paintCaution(QPainter* painter, const QRect& at) {
    QPolygon triangle;
    triangle << QPoint(at.center().x(), at.top()) << at.bottomLeft() << at.bottomRight();
    painter->save();
    painter->setBrush(QColor(255, 204, 0));
    painter->setPen(Qt::black);
    painter->drawPolygon(triangle);
    painter->drawText(at.adjusted(0, 3, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
    painter->restore();
}

// Lays the first line out from the right: the space for the buttons, then ownColorText, the
// scheduled text and the caution icon. The title gets what is left, so it is the title that is
// elided when the row is narrow.
void paintBoxed(QPainter* painter, const QStyleOptionViewItem& option, const CastingRow& row,
                int buttonsWidth) {
    const QRect box = option.rect.adjusted(2, 2, -2, -2);
    painter->setPen(QPen(row.border.isValid() ? row.border : Qt::gray, 2));
    painter->setBrush(row.fill.isValid() ? row.fill : option.palette.base().color());
    painter->drawRect(box);
    painter->setPen(row.text.isValid() ? row.text : option.palette.text().color());
    int left = box.left() + 6;
    // This tick is the record's own selected flag, not the view's current selection, which paint
    // does not highlight on boxed rows.
    if (row.selected) {
        painter->drawText(QRect(left, box.top(), 14, 20), Qt::AlignCenter,
                          QStringLiteral("\u2713"));
        left += 16;
    }
    int right = box.right() - buttonsWidth - 4;
    const QFontMetrics metrics(option.font);
    if (!row.ownColorText.isEmpty()) {
        const int ownWidth = metrics.horizontalAdvance(row.ownColorText) + 8;
        // The text pen is put back afterwards, so the scheduled text and the title keep the
        // strip's text colour.
        const QPen pen = painter->pen();
        painter->setPen(option.palette.text().color());
        painter->drawText(QRect(right - ownWidth, box.top() + 2, ownWidth, 18),
                          Qt::AlignRight | Qt::AlignVCenter, row.ownColorText);
        painter->setPen(pen);
        right -= ownWidth;
    }
    const int scheduledWidth =
        row.scheduled.isEmpty() ? 0 : metrics.horizontalAdvance(row.scheduled) + 8;
    if (!row.scheduled.isEmpty()) {
        painter->drawText(QRect(right - scheduledWidth, box.top() + 2, scheduledWidth, 18),
                          Qt::AlignRight | Qt::AlignVCenter, row.scheduled);
    }
    if (!row.caution.isEmpty()) {
        paintCaution(painter, QRect(right - scheduledWidth - 20, box.top() + 3, 16, 15));
    }
    // The 24 pixels are the icon's 16 with 4 on either side. They are kept free even without a
    // caution, so titles end at the same distance from the date in both cases.
    const int width = right - scheduledWidth - 24 - left;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->drawText(QRect(left, box.top() + 2, width, 18), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(row.title, Qt::ElideRight, width));
    painter->setFont(option.font);
    int top = box.top() + 20;
    // A line that would cross the bottom of the box is dropped. A strip row 60 high has its box
    // bottom at 57, so lines at 22 and 39 both fit; in a day row 26 high the bottom is at 23 and
    // neither does. An empty description lets the scene heading move up into its place.
    for (const QString& line : {row.description, row.sceneHeading}) {
        if (!line.isEmpty() && top + 16 <= box.bottom()) {
            painter->drawText(QRect(left, top, right - left, 16), Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(line, Qt::ElideRight, right - left));
            top += 17;
        }
    }
}

// Draws the outline, the title beside the buttons, the numbers line and then one bar for each
// strip line. The bars follow stripLines alone, while the row's height comes from stripsHeight, so
// the two must agree or bars will run out of the row.
void paintExtraType(QPainter* painter, const QStyleOptionViewItem& option, const CastingRow& row,
                    int buttonsWidth) {
    const QRect box = option.rect.adjusted(2, 2, -2, -2);
    painter->setPen(option.palette.mid().color());
    painter->drawRect(box);
    painter->setPen(option.palette.text().color());
    const int left = box.left() + 6;
    const int right = box.right() - buttonsWidth - 4;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->drawText(QRect(left, box.top() + 2, right - left, 20),
                      Qt::AlignLeft | Qt::AlignVCenter, row.title);
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const QString numbers =
        Tr::tr("Needed: %1   Cast: %2").arg(row.needed).arg(row.cast) +
        (row.description.isEmpty() ? QString() : QStringLiteral("   ") + row.description);
    // A row without strips is short: its numbers stand closer under the title.
    const int numbersTop = row.stripLines.isEmpty() ? 19 : 24;
    // With strips the numbers start 26 pixels below the row's top, just under the button band, and
    // so may use the full width instead of stopping at the buttons.
    painter->drawText(QRect(left, box.top() + numbersTop, box.right() - left - 6, 18),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(numbers, Qt::ElideRight, box.right() - left - 6));
    int top = option.rect.top() + kExtraTypeHeader + 4;
    for (const CastingStripLine& line : row.stripLines) {
        // Each strip as on the stripboard: its fill, a 2-point border, its text colour.
        const QRect strip(left + 10, top, box.right() - left - 16, kStripLineHeight - 2);
        painter->save();
        painter->setBrush(line.fill.isValid() ? QBrush(line.fill) : option.palette.alternateBase());
        // An invalid border means no outline at all, whereas an invalid fill or text colour falls
        // back to the palette. The rectangle is drawn 1 pixel in so that the 2-pixel border stays
        // inside the bar.
        painter->setPen(line.border.isValid() ? QPen(line.border, 2) : QPen(Qt::NoPen));
        painter->drawRect(strip.adjusted(1, 1, -1, -1));
        painter->setPen(line.text.isValid() ? line.text : option.palette.text().color());
        painter->drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(line.title, Qt::ElideRight, strip.width() - 8));
        painter->restore();
        top += kStripLineHeight;
    }
}

// Serves the kinds without a painter of their own: Actor, Availability, ExtraTypeActor, Role and
// Heading. It draws with the pen that paint has chosen, so highlighted text and black heading text
// come from there.
void paintPerson(QPainter* painter, const QStyleOptionViewItem& option, const CastingRow& row,
                 int buttonsWidth) {
    int left = option.rect.left() + 6;
    if (row.kind == CastingKind::Actor) {
        const QRect photo(left, option.rect.top() + 4, kPhotoSide, kPhotoSide);
        if (!row.photo.isNull()) {
            painter->drawImage(photo, row.photo.scaled(photo.size(), Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
        } else {
            paintGenericUserImage(painter, photo, option);
        }
        left = photo.right() + 8;
    }
    const int right = option.rect.right() - buttonsWidth - 4;
    const QFontMetrics metrics(option.font);
    if (row.kind == CastingKind::Availability) {
        if (row.unavailable) {
            // The pen stays red for the title too, so the label and the dates of an unavailable
            // window match.
            painter->setPen(Qt::red);
        }
        const int labelWidth = metrics.horizontalAdvance(row.typeLabel) + 8;
        painter->drawText(QRect(left, option.rect.top(), labelWidth, option.rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, row.typeLabel);
        left += labelWidth;
    }
    // Without a phone the title is centred in the whole height. With one, the two lines meet at
    // the middle: in an actor row 48 high the name ends at 24 and the phone starts at 25.
    if (row.phone.isEmpty()) {
        painter->drawText(QRect(left, option.rect.top(), right - left, option.rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(row.title, Qt::ElideRight, right - left));
        return;
    }
    const int middle = option.rect.top() + option.rect.height() / 2;
    painter->drawText(QRect(left, middle - 18, right - left, 18), Qt::AlignLeft | Qt::AlignBottom,
                      metrics.elidedText(row.title, Qt::ElideRight, right - left));
    painter->drawText(QRect(left, middle + 1, right - left, 18), Qt::AlignLeft | Qt::AlignTop,
                      row.phone);
}

// A row of the actors list: photo, name, contact facts, the state in its colour, and agent,
// notes and contract in the right-hand column.
void paintActorEntry(QPainter* painter, const QStyleOptionViewItem& option, const CastingRow& row,
                     int buttonsWidth) {
    // The photo is 52 square, set 6 from the top and left, and the text columns start to its
    // right.
    const QRect photo(option.rect.left() + 6, option.rect.top() + 6, kPhotoSide + 12,
                      kPhotoSide + 12);
    if (!row.photo.isNull()) {
        // Drawn from the corner at its scaled size, so a photo that is not square keeps its
        // proportions: 400 by 200 becomes 52 by 26.
        painter->drawImage(photo.topLeft(), row.photo.scaled(photo.size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
    } else {
        paintGenericUserImage(painter, photo, option);
    }
    const int left = photo.right() + 10;
    const int right = option.rect.right() - buttonsWidth - 4;
    // The space between the photo and the buttons is split in half: contact facts and state on the
    // left, agent, notes and contract on the right.
    const int middle = left + (right - left) / 2;
    const QFontMetrics metrics(option.font);
    // Lines start 22 below the row's top and are 17 apart. The last one, index 3, covers 73 to 90,
    // which fits the 92 that rowHeight gives this kind; a fifth line would need a taller row.
    const auto line = [&](int x, int width, int index, const QString& text) {
        painter->drawText(QRect(x, option.rect.top() + 22 + index * 17, width, 17),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(text, Qt::ElideRight, width));
    };
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->drawText(QRect(left, option.rect.top() + 4, right - left, 18),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(row.title, Qt::ElideRight, right - left));
    painter->setFont(option.font);
    line(left, middle - left - 6, 0, row.email);
    line(left, middle - left - 6, 1, row.phone);
    line(left, middle - left - 6, 2, row.method);
    // The state in its text colour; without one, in the row's.
    if (!row.status.isEmpty()) {
        painter->save();
        if (row.statusColor.isValid()) {
            painter->setPen(row.statusColor);
        }
        line(left, middle - left - 6, 3, row.status);
        painter->restore();
    }
    line(middle, right - middle, 0, row.agent);
    line(middle, right - middle, 1, row.notes);
    // The label is drawn even when the contract text is empty; only showsContract decides.
    if (row.showsContract) {
        line(middle, right - middle, 2, Tr::tr("Contract: %1").arg(row.contract));
    }
}

}  // namespace

// Repeats paint's geometry: the same button list, band and width of 52, so what is hit is what was
// drawn. Buttons are tried before strip lines, and a null string means the point is on neither.
QString CastingRowDelegate::buttonAt(const QModelIndex& index, const QRect& rect,
                                     const QPoint& point) {
    const auto row = index.data(CastingRowsModel::RowRole).value<CastingRow>();
    const std::vector<Button> buttons = buttonsOf(row);
    const QRect band = buttonBand(rect, row);
    for (size_t at = 0; at < buttons.size(); ++at) {
        if (rowButtonRect(band, static_cast<int>(at), 52).contains(point)) {
            return QString::fromLatin1(buttons[at].name);
        }
    }
    if (row.kind == CastingKind::ExtraType && point.y() >= rect.top() + kExtraTypeHeader + 4) {
        // A point 95 below the row's top gives (95 - 52) / 21 = 2, so "strip:2". The gap under a
        // bar belongs to that bar, and x is not looked at.
        const int line = (point.y() - rect.top() - kExtraTypeHeader - 4) / kStripLineHeight;
        // Space below the last bar belongs to no strip.
        if (line < row.stripLines.size()) {
            return QString::fromLatin1(kStripPrefix) + QString::number(line);
        }
    }
    return QString();
}

int CastingRowDelegate::rowHeight(const CastingRow& row) {
    // A height set on the row wins over its kind's, as for the board headings that ask for 30.
    if (row.height > 0) {
        return row.height;
    }
    switch (row.kind) {
        case CastingKind::Strip:
        case CastingKind::Location:
            return 60;
        case CastingKind::ExtraType:
            // With a stripsHeight of 63, the height of three lines, the row is 48 + 63 + 4 = 115
            // high.
            return kExtraTypeHeader + row.stripsHeight + 4;
        case CastingKind::Actor:
            return kPhotoSide + 8;
        case CastingKind::ActorEntry:
            return kPhotoSide + 52;
        case CastingKind::ExtraTypeActor:
            // The taller height makes room for the two lines paintPerson draws when there is a
            // phone.
            return row.phone.isEmpty() ? 26 : 40;
        case CastingKind::Heading:
            return 22;
        case CastingKind::Day:
        case CastingKind::Availability:
        case CastingKind::Role:
            return 26;
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new kind is left out.
    return 26;
}

// Hands the row to the painter for its kind, then draws the buttons over it. The outer save and
// restore return the view's painter as it came, since the kind painters change pen, brush and font
// without undoing it.
void CastingRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const auto row = index.data(CastingRowsModel::RowRole).value<CastingRow>();
    painter->save();
    // Boxed rows paint their own fill over the row, so they get no selection highlight.
    const bool boxed = row.kind == CastingKind::Strip || row.kind == CastingKind::Location ||
                       row.kind == CastingKind::Day;
    if (option.state.testFlag(QStyle::State_Selected) && !boxed) {
        painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.highlightedText().color());
    }
    const std::vector<Button> buttons = buttonsOf(row);
    // Each button takes 52 pixels and a gap of 4, so two buttons keep 112 free at the right. The
    // 52 must match the width passed to rowButtonRect below and in buttonAt.
    const int buttonsWidth = static_cast<int>(buttons.size()) * (52 + 4);
    if (boxed) {
        paintBoxed(painter, option, row, buttonsWidth);
    } else if (row.kind == CastingKind::ExtraType) {
        paintExtraType(painter, option, row, buttonsWidth);
    } else if (row.kind == CastingKind::ActorEntry) {
        paintActorEntry(painter, option, row, buttonsWidth);
    } else {
        // A stripboard heading on the band of its board's state.
        if (row.kind == CastingKind::Heading && row.fill.isValid()) {
            // This covers any selection highlight painted above, so the black pen has to replace
            // the highlighted text colour as well.
            painter->fillRect(option.rect, row.fill);
            painter->setPen(Qt::black);
        }
        paintPerson(painter, option, row, buttonsWidth);
    }
    painter->setPen(option.palette.buttonText().color());
    const QRect band = buttonBand(option.rect, row);
    // A strip row's buttons stand on the strip's fill.
    const bool onFill = row.kind == CastingKind::Strip && row.fill.isValid();
    for (size_t at = 0; at < buttons.size(); ++at) {
        const QRect button = rowButtonRect(band, static_cast<int>(at), 52);
        if (onFill) {
            paintRowButton(painter, option, button, Tr::tr(buttons[at].caption), row.fill);
        } else {
            paintRowButton(painter, option, button, Tr::tr(buttons[at].caption));
        }
    }
    painter->restore();
}

QSize CastingRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The rows span the list: no text is laid out for a width. The row is read in place.
    const auto* model = qobject_cast<const CastingRowsModel*>(index.model());
    if (model && index.row() >= 0 && static_cast<size_t>(index.row()) < model->rows().size()) {
        return QSize(option.rect.width(),
                     rowHeight(model->rows()[static_cast<size_t>(index.row())]));
    }
    // An index without data yields a default CastingRow, whose kind is Strip, and so a height of
    // 60.
    return QSize(option.rect.width(),
                 rowHeight(index.data(CastingRowsModel::RowRole).value<CastingRow>()));
}

}  // namespace tarvo
