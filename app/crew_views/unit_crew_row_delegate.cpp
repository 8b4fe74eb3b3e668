// Drawing a row of the units window.

#include "app/crew_views/unit_crew_row_delegate.h"

#include "app/crew_views/tr.h"
#include "app/crew_views/unit_crew_model.h"
#include "app/notes_views/row_buttons.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

using crew_views::Tr;

// Shared by the hit test and the drawing; two different widths would make clicks miss the button
// seen.
constexpr int kButtonWidth = 52;

// The name is one of the delegate's fixed constants, which callers can compare in any language;
// the caption is the translated text that is drawn.
struct RowButton {
    const char* name;
    QString caption;
};

// The buttons the row offers, from the right-hand edge.
std::vector<RowButton> buttonsOf(const QModelIndex& index) {
    // A button's place in this list is its place in the row, counted from the right. A member who
    // may be notified gives Edit at 0 and Notify at 1.
    const auto texts = index.data(UnitCrewModel::kTextsRole).value<UnitCrewRowTexts>();
    const bool notify = index.data(UnitCrewModel::kNotifyRole).toBool();
    std::vector<RowButton> buttons;
    switch (texts.kind) {
        case UnitCrewRowTexts::Kind::Unit:
            break;
        case UnitCrewRowTexts::Kind::Department:
            if (index.data(UnitCrewModel::kAddRole).toBool()) {
                buttons.push_back({UnitCrewRowDelegate::kAddButton, Tr::tr("Add")});
            }
            break;
        case UnitCrewRowTexts::Kind::Member:
            buttons.push_back({UnitCrewRowDelegate::kEditButton, Tr::tr("Edit")});
            break;
    }
    // Notify goes in last, so its coming and going never shifts Add or Edit.
    if (notify) {
        buttons.push_back({UnitCrewRowDelegate::kNotifyButton, Tr::tr("Notify")});
    }
    return buttons;
}

}  // namespace

QString UnitCrewRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                      const QPoint& point) {
    const std::vector<RowButton> buttons = buttonsOf(index);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Must be the rectangle that paint() uses for the same position; both take the list from
        // buttonsOf(), so the positions agree.
        if (rowButtonRect(row, static_cast<int>(i), kButtonWidth).contains(point)) {
            return QString::fromLatin1(buttons[i].name);
        }
    }
    return QString();
}

void UnitCrewRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const auto texts = index.data(UnitCrewModel::kTextsRole).value<UnitCrewRowTexts>();
    const std::vector<RowButton> buttons = buttonsOf(index);
    // The painter serves the other rows too, so the pen and font set below are undone by restore()
    // at the end.
    painter->save();
    if (texts.kind == UnitCrewRowTexts::Kind::Department) {
        painter->fillRect(option.rect, option.palette.alternateBase());
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        // Without this the title and count would be drawn in the colour of the line.
        painter->setPen(option.palette.color(QPalette::Text));
    } else {
        paintRowSelection(painter, option);
    }
    const int left = option.rect.left() + 6;
    // Room for the two buttons a crew row may offer, so that the columns of every row line up.
    const int reserved =
        texts.kind == UnitCrewRowTexts::Kind::Unit ? static_cast<int>(buttons.size()) : 2;
    // With a right edge of 399, a crew row reserves 2 * (52 + 4) = 112 and its texts end at 399 -
    // 4 - 112 = 283, however many buttons it shows. A unit row without a notify button reserves
    // nothing and ends at 395.
    const int right = option.rect.right() - 4 - reserved * (kButtonWidth + 4);
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics metrics(option.font);
    // A text's own width, with the slack its drawing may need beyond the measure.
    const auto widthOf = [](const QFontMetrics& measure, const QString& value) {
        return measure.horizontalAdvance(value) + 4;
    };
    // A value wider than its rectangle is cut with an ellipsis, so it does not run into the next
    // column.
    const auto text = [&](const QRect& rect, const QFont& font, const QString& value) {
        painter->setFont(font);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(value, Qt::ElideRight, rect.width()));
    };
    switch (texts.kind) {
        case UnitCrewRowTexts::Kind::Unit:
            text(QRect(left, option.rect.top(), right - left, option.rect.height()), option.font,
                 texts.name);
            break;
        case UnitCrewRowTexts::Kind::Department: {
            // The number of crew rows shown stands right of the title.
            const int countWidth = widthOf(metrics, texts.title) + 12;
            // The title gives way, not the count. With 300 between left and right and a count text
            // of 20, countWidth is 32 and the title gets at most 268; the count then starts at 280
            // and its text ends at 300.
            const int titleWidth =
                std::min(widthOf(boldMetrics, texts.name), right - left - countWidth);
            text(QRect(left, option.rect.top(), titleWidth, option.rect.height()), bold,
                 texts.name);
            text(QRect(left + titleWidth + 12, option.rect.top(), countWidth, option.rect.height()),
                 option.font, texts.title);
            break;
        }
        case UnitCrewRowTexts::Kind::Member: {
            // At the member height of 40 this gives two lines of (40 - 4) / 2 = 18, with 2 left
            // free above and below.
            const int lineHeight = (option.rect.height() - 4) / 2;
            const int top = option.rect.top() + 2;
            const int middle = left + (right - left) / 2;
            // The job title gets what the name leaves. With 140 between left and middle and a name
            // of 80, it starts at 88 and is 140 - 80 - 14 = 46 wide, ending 6 short of the middle.
            const int nameWidth = std::min(widthOf(boldMetrics, texts.name), middle - left - 6);
            text(QRect(left, top, nameWidth, lineHeight), bold, texts.name);
            text(QRect(left + nameWidth + 8, top, middle - left - nameWidth - 14, lineHeight),
                 option.font, texts.title);
            text(QRect(middle, top, right - middle, lineHeight), option.font, texts.email);
            const int second = top + lineHeight;
            // Both labels are drawn even when a date is empty.
            text(QRect(left, second, middle - left - 6, lineHeight), option.font,
                 Tr::tr("Hired: %1").arg(texts.hireDate) + QStringLiteral("   ") +
                     Tr::tr("Ends: %1").arg(texts.terminationDate));
            text(QRect(middle, second, right - middle, lineHeight), option.font, texts.phone);
            break;
        }
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        paintRowButton(painter, option,
                       rowButtonRect(option.rect, static_cast<int>(i), kButtonWidth),
                       buttons[i].caption);
    }
    painter->restore();
}

QSize UnitCrewRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QSize standard = QStyledItemDelegate::sizeHint(option, index);
    // Only the height depends on the kind; the width stays what the base class measured.
    switch (index.data(UnitCrewModel::kTextsRole).value<UnitCrewRowTexts>().kind) {
        case UnitCrewRowTexts::Kind::Department:
            return QSize(standard.width(), kDepartmentHeight);
        case UnitCrewRowTexts::Kind::Member:
            return QSize(standard.width(), kMemberHeight);
        case UnitCrewRowTexts::Kind::Unit:
            break;
    }
    // Room for the notify button.
    return QSize(standard.width(), std::max(standard.height(), 24));
}

}  // namespace tarvo
