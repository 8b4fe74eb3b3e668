// The cast pane's row painting and list editors.

#include "app/callsheet_panels/cast_row_delegate.h"

#include "app/callsheet_panels/cast_rows.h"
#include "app/callsheet_panels/cast_rows_model.h"
#include "app/common/pick_list_editor.h"
#include "app/notes_views/row_buttons.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <algorithm>

namespace tarvo {

namespace {

// Paints the cast table's rows, draws small buttons inside cells, and makes the list editors for
// two columns. The model decides through its roles which buttons a cell has. Painting and hit
// testing compute the button places with the same functions, so a click lands on what was drawn; a
// change to one place must go through those functions. Editing runs from createEditor() through
// setEditorData() to setModelData(), where transportation rows hand the model a text and other
// rows a list position.
CastRow::Kind kindOf(const QModelIndex& index) {
    return static_cast<CastRow::Kind>(index.data(CastRowsModel::KindRole).toInt());
}

const CastRowsModel* castModelOf(const QModelIndex& index) {
    return qobject_cast<const CastRowsModel*>(index.model());
}

}  // namespace

QRect CastRowDelegate::addTransportationRect(const QRect& cell) {
    return rowButtonRect(cell, 0, 56);
}

// Buttons take consecutive positions without holes: Notify stands at position 1 beside Add Car,
// and at 0 when the cell has no Add Car.
QRect CastRowDelegate::notifyRect(const QModelIndex& index, const QRect& cell) {
    return rowButtonRect(cell, index.data(CastRowsModel::AddTransportationRole).toBool() ? 1 : 0,
                         56);
}

QRect CastRowDelegate::editActorRect(const QModelIndex& index, const QRect& cell) {
    // Counts the buttons that come before this one. With Notify but no Add Car, Edit gets position
    // 1; with both it gets 2, and with neither 0.
    const int position = (index.data(CastRowsModel::AddTransportationRole).toBool() ? 1 : 0) +
                         (index.data(CastRowsModel::NotifyRole).toBool() ? 1 : 0);
    return rowButtonRect(cell, position, 56);
}

QString CastRowDelegate::buttonAt(const QModelIndex& index, const QRect& cell,
                                  const QPoint& point) {
    // The role is tested before the rectangle, because the rectangle can be computed even for a
    // button the cell does not show.
    if (index.data(CastRowsModel::AddTransportationRole).toBool() &&
        addTransportationRect(cell).contains(point)) {
        return QString::fromLatin1(kAddTransportationButton);
    }
    if (index.data(CastRowsModel::NotifyRole).toBool() && notifyRect(index, cell).contains(point)) {
        return QString::fromLatin1(kNotifyButton);
    }
    if (index.data(CastRowsModel::EditActorRole).toBool() &&
        editActorRect(index, cell).contains(point)) {
        return QString::fromLatin1(kEditActorButton);
    }
    // Delete uses the same place as Add Car, so a cell is meant to offer one of them; if both
    // roles were set, Add Car would answer the click.
    if (index.data(CastRowsModel::DeleteTransportationRole).toBool() &&
        addTransportationRect(cell).contains(point)) {
        return QString::fromLatin1(kDeleteTransportationButton);
    }
    // An empty string tells the caller that the point hit no button.
    return {};
}

void CastRowDelegate::paintNameAndNotes(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString name = item.text;
    // The text is taken out of the option so that the style draws everything but the name, which
    // would otherwise appear a second time beneath the two lines.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The background and the head shot, then the name over the notes, clear of the buttons.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    int buttons = 0;
    for (const int role : {CastRowsModel::AddTransportationRole, CastRowsModel::NotifyRole,
                           CastRowsModel::EditActorRole}) {
        buttons += index.data(role).toBool() ? 1 : 0;
    }
    if (buttons > 0) {
        // The button at the highest position bounds the text, with 4 pixels left between them.
        // With two buttons that is position 1. The minimum keeps the style's own edge when that is
        // already further left.
        text.setRight(
            std::min(text.right(), rowButtonRect(option.rect, buttons - 1, 56).left() - 4));
    }
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // The highlight colour wins on a selected row, then the model's own foreground, then the
    // palette's text colour.
    painter->setPen(selected               ? option.palette.color(QPalette::HighlightedText)
                    : foreground.isValid() ? foreground.value<QColor>()
                                           : option.palette.color(QPalette::Text));
    const QRect upper(text.left(), text.top(), text.width(), text.height() / 2);
    // QRect::bottom() is top plus height minus 1, hence the + 1. The lower half takes the odd
    // pixel: a text area 41 high splits into 20 and 21.
    const QRect lower(text.left(), upper.bottom() + 1, text.width(),
                      text.height() - upper.height());
    painter->drawText(upper, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                      item.fontMetrics.elidedText(name, Qt::ElideRight, upper.width()));
    QFont small = option.font;
    // One point smaller than the cell's font, but at least 6. A font sized in pixels reports a
    // point size of -1 and so also ends at 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1));
    painter->setFont(small);
    // Only unselected rows get the dimmer colour for the notes; a selected row keeps the highlight
    // pen set above.
    if (!selected) {
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
    }
    // simplified() turns line breaks and runs of spaces into single spaces, so notes of several
    // lines fit the single line drawn here.
    const QString notes = index.data(CastRowsModel::ActorNotesRole).toString().simplified();
    painter->drawText(lower, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QFontMetrics(small).elidedText(notes, Qt::ElideRight, lower.width()));
    painter->restore();
}

void CastRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // Divider rows skip the default painting and the buttons and are drawn by hand below.
    if (kindOf(index) != CastRow::Kind::Divider) {
        // An actor's name shows the scheduled actor's notes under it.
        if (kindOf(index) == CastRow::Kind::Actor && index.column() == CastRowsModel::NameColumn &&
            !index.data(CastRowsModel::ActorNotesRole).toString().isEmpty()) {
            paintNameAndNotes(painter, option, index);
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
        // Buttons are painted after the cell, since its background would cover them if drawn
        // later.
        if (index.data(CastRowsModel::AddTransportationRole).toBool()) {
            paintRowButton(painter, option, addTransportationRect(option.rect), tr("Add Car"));
        }
        if (index.data(CastRowsModel::NotifyRole).toBool()) {
            paintRowButton(painter, option, notifyRect(index, option.rect), tr("Notify"));
        }
        if (index.data(CastRowsModel::EditActorRole).toBool()) {
            paintRowButton(painter, option, editActorRect(index, option.rect), tr("Edit"));
        }
        if (index.data(CastRowsModel::DeleteTransportationRole).toBool()) {
            paintRowButton(painter, option, addTransportationRect(option.rect), tr("Delete"));
        }
        return;
    }
    // save and restore keep the bold font and the pen from leaking into the cells painted next
    // with the same painter.
    painter->save();
    painter->fillRect(option.rect, QColor::fromRgbF(190.0f / 255.0f, 1.0f, 1.0f, 1.0f));
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      index.data().toString());
    painter->restore();
}

// The width stays the default one; the height is fixed, so rows are equally high whether or not
// they show notes.
QSize CastRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    return size;
}

QWidget* CastRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    // The index gives a const model, but the lists are reached through a non-const pointer. The
    // cast fails, and the default editor is used, when the index belongs to another model, such as
    // a proxy.
    auto* model = const_cast<CastRowsModel*>(castModelOf(index));
    if (!model) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // Transportation rows must be tested before the general case for this column, which would give
    // them the actors' ready types instead of the transportation types.
    if (kindOf(index) == CastRow::Kind::Transportation &&
        index.column() == CastRowsModel::ReadyTypeColumn) {
        return newPickListEditor(parent, model->transportationTypeList());
    }
    if (index.column() == CastRowsModel::ReadyTypeColumn) {
        // The fourth entry names the linked actor on a linked row; choosing it changes nothing,
        // as a link is made by a drop only.
        auto* box = new QComboBox(parent);
        box->addItems(model->readyTypeTitlesOfRow(index.row()));
        return box;
    }
    if (index.column() == CastRowsModel::ReportPickupPointColumn) {
        return newPickListEditor(parent, model->reportPickupList());
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

// Editors that are not combo boxes were made by the base class and are filled by it as well.
void CastRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    selectEntryShowingCell(box, index);
    // An editable box can hold a text that is in no list entry, so the cell's own text is written
    // over whatever the selection put there.
    if (box->isEditable()) {
        box->setEditText(index.data(Qt::EditRole).toString());
    }
}

void CastRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // This test precedes the one on the column, so a combo box on a transportation row hands over
    // its text and not a position.
    if (kindOf(index) == CastRow::Kind::Transportation) {
        // A typed title goes as typed: the model finds the type ignoring case or offers to add it.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    // Elsewhere the model receives the position in the list. A plain box gives its current index;
    // an editable one may hold typed text, so its choice is worked out against the list.
    std::optional<int> chosen = box->currentIndex();
    if (index.column() == CastRowsModel::ReportPickupPointColumn && box->isEditable()) {
        chosen = pickListEditorChoice(
            *box, *const_cast<CastRowsModel*>(castModelOf(index))->reportPickupList());
    }
    // Without a choice nothing is written and the cell keeps its value.
    if (chosen) {
        model->setData(index, *chosen, Qt::EditRole);
    }
}

}  // namespace tarvo
