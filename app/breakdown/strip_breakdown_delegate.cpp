// Drawing and measuring the breakdown pane's rows.

#include "app/breakdown/strip_breakdown_delegate.h"

#include "app/breakdown/strip_breakdown.h"
#include "app/breakdown/strip_breakdown_model.h"
#include "app/breakdown/tr.h"
#include "app/notes_views/row_buttons.h"
#include "app/strip_editor/strip_breakdown_rows.h"
#include "kestrin/core/text_measuring.h"

#include <QFontMetrics>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>
#include <cmath>

namespace tarvo {

namespace {

using Kind = StripBreakdownRow::Kind;

// Doubled for characters, extras, elements, crew and equipment, so their text starts 16 pixels in,
// against 8 for headings and labels.
constexpr int kTextInset = 8;
// A row's text and its buttons keep this much room above and below.
constexpr int kRowPadding = 4;

// A row button holds its caption in the title font.
int buttonHeight() {
    // At least 20, otherwise the font's height plus 6: a font height of 13 gives 20, one of 18
    // gives 24.
    return std::max(20, QFontMetrics(StripBreakdownDelegate::titleFont()).height() + 6);
}

// The cast and extras headings' light cyan.
QColor dividerColor() {
    return QColor::fromRgbF(190.0F / 255.0F, 1.0F, 1.0F, 1.0F);
}

void paintCallSheetBox(QPainter* painter, const QStyleOptionViewItem& option, const QRect& slot,
                       bool checked) {
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    const QWidget* widget = option.widget;
    // The view's own style is used, or the application's when the option carries no widget.
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget));
    box.rect = QRect(QPoint(0, 0), size);
    // The slot has the size of a whole button, and the indicator keeps the style's size in its
    // middle. A click anywhere in the slot counts, since buttonAt() tests the slot.
    box.rect.moveCenter(slot.center());
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

QString caption(const QString& button) {
    // Buttons are known by their untranslated names, which buttonAt() answers and paint()
    // compares; the translation serves display and measuring. The temporary byte array lives until
    // the call has returned, so the pointer into it stays valid.
    return breakdown::Tr::tr(button.toUtf8().constData());
}

}  // namespace

QFont StripBreakdownDelegate::titleFont() {
    // The application's size, in which the window's other texts are: the breakdown's headings
    // and cast rows stand out by weight, not by size.
    return kestrin::systemFont(0, false);
}

QFont StripBreakdownDelegate::detailFont() {
    QFont font = titleFont();
    // A title of 13 points gives details of 11.
    font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
    return font;
}

int StripBreakdownDelegate::buttonWidth() {
    QStringList captions;
    // One width serves all buttons, so a button's place follows from its position alone. The call
    // sheet button is not measured because it is drawn as a box without a caption.
    for (const char* button :
         {kDeleteButton, kEditButton, kAddButton, kCrewButton, kEquipmentButton}) {
        captions.append(caption(QString::fromLatin1(button)));
    }
    return rowButtonWidth(captions, titleFont());
}

StripBreakdownDelegate::StripBreakdownDelegate(Buttons buttons, QObject* parent)
    : QStyledItemDelegate(parent), m_buttons(std::move(buttons)) {}

QString StripBreakdownDelegate::buttonAt(int row, const QRect& rect, const QPoint& point) const {
    // Without a callback a row has no buttons. The rectangles must be computed as in paint(), or
    // clicks would miss what is drawn; an empty answer means the point is on no button.
    const QStringList buttons = m_buttons ? m_buttons(row) : QStringList();
    for (int position = 0; position < buttons.size(); ++position) {
        if (rowButtonRect(rect, position, buttonWidth(), buttonHeight()).contains(point)) {
            return buttons[position];
        }
    }
    return QString();
}

QRect StripBreakdownDelegate::textRect(const QRect& rowRect, int buttonCount, bool indented) {
    // Room for the buttons, with 4 pixels for each gap, is kept on the right. In a row 400 wide
    // starting at 0, right() is 399; two buttons of 60 leave 399 - 2 * 64 - 4 = 267, and an
    // indented text is 267 - 16 = 251 wide.
    const int textRight = rowRect.right() - buttonCount * (buttonWidth() + 4) - 4;
    const int inset = indented ? 2 * kTextInset : kTextInset;
    return {rowRect.left() + inset, rowRect.top() + 4, textRight - rowRect.left() - inset,
            rowRect.height() - 8};
}

ElementRowTexts StripBreakdownDelegate::elementTexts(const QModelIndex& index) {
    // The values fill the struct by position. All four are strings, so a swapped pair would still
    // compile.
    return {index.data().toString(), index.data(StripBreakdownModel::DescriptionRole).toString(),
            index.data(StripBreakdownModel::NotesRole).toString(),
            index.data(StripBreakdownModel::CharacterNameRole).toString()};
}

int StripBreakdownDelegate::titleLineHeight() {
    // 24, or what the title and the buttons beside it need in a larger font.
    return std::max({kElementTitleLine, QFontMetrics(titleFont()).height() + kRowPadding,
                     buttonHeight() + kRowPadding});
}

StripBreakdownDelegate::ElementRowLayout StripBreakdownDelegate::elementRowLayout(
    const QRect& rowRect, const ElementRowTexts& texts, int buttonCount) {
    // Measuring and painting both come through here, so the row's height and the places of its
    // texts agree as long as both pass the same width and button count.
    ElementRowLayout layout;
    const QRect text = textRect(rowRect, buttonCount, true);
    // Several buttons in a narrow pane can leave a tiny or negative width; the texts are then laid
    // out as if they had 40.
    const int width = std::max(40, text.width());
    const QFont font = detailFont();
    const int notes = elementRowTextHeight(texts.notes, width, font);
    const int description = elementRowTextHeight(texts.description, width, font);
    // The added part is the excess over the standard title line: a line of 28 in place of 24 makes
    // the row 4 higher.
    layout.height = tarvo::elementRowHeight(texts, width, font, false) +
                    (titleLineHeight() - kElementTitleLine);
    // The title on the row's first line; the notes, the description and the character's line
    // stand above the row's bottom edge, from the bottom up.
    const int top = rowRect.top();
    // The bottom follows from the computed height, not from the height of rowRect.
    const int bottom = top + layout.height;
    layout.title = QRect(text.left(), top, width, titleLineHeight());
    // The distance from the bottom edge to the next text up. With notes 30 high and a description
    // of 15, the notes end 2 above the edge, the distance becomes 34, and the description takes it
    // to 51, where the character's line ends. A text of height 0 adds no gap.
    int fromBottom = 2;
    if (notes > 0) {
        layout.notes = QRect(text.left(), bottom - fromBottom - notes, width, notes);
        // Set, not added: the 4 covers the 2 below the notes and 2 above them.
        fromBottom = notes + 4;
    }
    if (description > 0) {
        layout.description =
            QRect(text.left(), bottom - fromBottom - description, width, description);
        fromBottom += description + 2;
    }
    if (!texts.characterName.isEmpty()) {
        layout.character =
            QRect(rowRect.left() + kCharacterLineInset, bottom - fromBottom - kCharacterLine,
                  text.right() - rowRect.left() - kCharacterLineInset, kCharacterLine);
    }
    return layout;
}

int StripBreakdownDelegate::measuredElementRowHeight(const ElementRowTexts& texts, int width,
                                                     int buttonCount) const {
    // The key holds what the height may depend on. The separators keep texts from running
    // together: "ab" and "c" differ from "a" and "bc". The title is left out because it is elided
    // to one line, so the height must not come to depend on it.
    const QString key = QString::number(width) + QLatin1Char('/') + QString::number(buttonCount) +
                        QLatin1Char('\x1f') + texts.description + QLatin1Char('\x1f') +
                        texts.notes + QLatin1Char('\x1f') + texts.characterName;
    if (const auto found = m_heights.constFind(key); found != m_heights.constEnd()) {
        return found.value();
    }
    // Counts real measurements; a cached height returns before this.
    ++m_measured;
    const int height = elementRowLayout(QRect(0, 0, width, 100), texts, buttonCount).height;
    m_heights.insert(key, height);
    return height;
}

QSize StripBreakdownDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Wrapped texts need the true width, so the viewport is asked first, then the option, and 400
    // serves when neither gives one.
    const int width =
        view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 400);
    const auto kind = static_cast<Kind>(index.data(StripBreakdownModel::KindRole).toInt());
    // Just the kind is filled in, which is all that fixedHeight() reads.
    StripBreakdownRow row;
    row.kind = kind;
    if (kind == Kind::Element) {
        const auto buttons = m_buttons ? m_buttons(index.row()).size() : 0;
        return {width,
                measuredElementRowHeight(elementTexts(index), width, static_cast<int>(buttons))};
    }
    // A heading's bold text and a button with its caption fit whatever the application's size.
    QFont bold = titleFont();
    bold.setBold(true);
    // With a font height of 20, regular and bold, a heading has 24 fixed, 28 for its text and 26 +
    // 4 = 30 for a button, so it gets 30.
    return {width, std::max({row.fixedHeight(), QFontMetrics(bold).height() + 2 * kRowPadding,
                             buttonHeight() + kRowPadding})};
}

bool StripBreakdownDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    const auto kind = static_cast<Kind>(index.data(StripBreakdownModel::KindRole).toInt());
    if (event->type() != QEvent::ToolTip ||
        (kind != Kind::CastHeader && kind != Kind::ExtrasHeader)) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    // The tip belongs to the heading's button, so elsewhere on the row one still showing is
    // hidden.
    if (buttonAt(index.row(), option.rect, event->pos()).isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view);
    }
    // True marks the event as handled.
    return true;
}

void StripBreakdownDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    painter->save();
    const auto kind = static_cast<Kind>(index.data(StripBreakdownModel::KindRole).toInt());
    const QRect rect = option.rect;
    QFont font = titleFont();
    switch (kind) {
        case Kind::CastHeader:
        case Kind::ExtrasHeader:
            painter->fillRect(rect, dividerColor());
            font.setBold(true);
            break;
        case Kind::Department: {
            const int position = index.data(StripBreakdownModel::DepartmentIndexRole).toInt();
            painter->fillRect(rect, departmentBandColor(position));
            font.setBold(true);
            break;
        }
        case Kind::CrewLabel:
        case Kind::EquipmentLabel:
            painter->fillRect(rect, QColor(247, 247, 247));
            font.setItalic(true);
            break;
        default:
            break;
    }
    // The same callback as in sizeHint() and buttonAt(); a different count would change the
    // wrapping width and the text would no longer fit the measured row.
    const QStringList buttons = m_buttons ? m_buttons(index.row()) : QStringList();
    const bool indented = kind == Kind::Element || kind == Kind::Crew || kind == Kind::Equipment ||
                          kind == Kind::Character || kind == Kind::Extra;
    const QRect text = textRect(rect, static_cast<int>(buttons.size()), indented);
    painter->setFont(font);
    painter->setPen(option.palette.text().color());
    if (kind == Kind::Element) {
        const ElementRowTexts texts = elementTexts(index);
        const ElementRowLayout layout =
            elementRowLayout(rect, texts, static_cast<int>(buttons.size()));
        painter->drawText(
            layout.title, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(font).elidedText(texts.title, Qt::ElideRight, layout.title.width()));
        painter->setFont(detailFont());
        painter->setPen(option.palette.placeholderText().color());
        const int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        painter->drawText(layout.notes, wrapped, texts.notes);
        painter->drawText(layout.description, wrapped, texts.description);
        painter->drawText(
            layout.character, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(detailFont())
                .elidedText(texts.characterName, Qt::ElideRight, layout.character.width()));
    } else {
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    }
    // Captions were measured in the title font, and the painter may still hold a bold, italic or
    // smaller one.
    painter->setFont(titleFont());
    for (int position = 0; position < buttons.size(); ++position) {
        QRect button = rowButtonRect(rect, position, buttonWidth(), buttonHeight());
        if (buttons[position] == QLatin1String(kCallSheetButton)) {
            paintCallSheetBox(painter, option, button,
                              index.data(StripBreakdownModel::OnCallSheetRole).toBool());
        } else {
            paintRowButton(painter, option, button, caption(buttons[position]));
        }
    }
    // The dividing line comes last, so that the row's background does not cover it.
    painter->setPen(QColor(230, 230, 230));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

}  // namespace tarvo
