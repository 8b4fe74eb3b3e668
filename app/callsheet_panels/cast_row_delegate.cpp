// The cast pane's row painting and list editors.

#include "app/callsheet_panels/cast_row_delegate.h"

#include "app/callsheet_panels/cast_rows.h"
#include "app/callsheet_panels/cast_rows_model.h"
#include "app/common/pick_list_editor.h"
#include "app/notes_views/row_buttons.h"

#include <QComboBox>
#include <QPainter>

namespace tarvo {

namespace {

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

QRect CastRowDelegate::notifyRect(const QModelIndex& index, const QRect& cell) {
    return rowButtonRect(cell, index.data(CastRowsModel::AddTransportationRole).toBool() ? 1 : 0,
                         56);
}

QRect CastRowDelegate::editActorRect(const QModelIndex& index, const QRect& cell) {
    const int position = (index.data(CastRowsModel::AddTransportationRole).toBool() ? 1 : 0) +
                         (index.data(CastRowsModel::NotifyRole).toBool() ? 1 : 0);
    return rowButtonRect(cell, position, 56);
}

QString CastRowDelegate::buttonAt(const QModelIndex& index, const QRect& cell,
                                  const QPoint& point) {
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
    if (index.data(CastRowsModel::DeleteTransportationRole).toBool() &&
        addTransportationRect(cell).contains(point)) {
        return QString::fromLatin1(kDeleteTransportationButton);
    }
    return {};
}

void CastRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (kindOf(index) != CastRow::Kind::Divider) {
        QStyledItemDelegate::paint(painter, option, index);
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

QSize CastRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    return size;
}

QWidget* CastRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    auto* model = const_cast<CastRowsModel*>(castModelOf(index));
    if (!model) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (kindOf(index) == CastRow::Kind::Transportation &&
        index.column() == CastRowsModel::ReadyTypeColumn) {
        return newPickListEditor(parent, model->transportationTypeList());
    }
    if (index.column() == CastRowsModel::ReadyTypeColumn) {
        auto* box = new QComboBox(parent);
        // The fourth type comes only from a link: it is shown, never offered.
        box->addItems(CastRowsModel::readyTypeTitles().mid(0, 3));
        return box;
    }
    if (index.column() == CastRowsModel::ReportPickupPointColumn) {
        return newPickListEditor(parent, model->reportPickupList());
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CastRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    selectEntryShowingCell(box, index);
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
    if (kindOf(index) == CastRow::Kind::Transportation) {
        // A typed title goes as typed: the model finds the type ignoring case or offers to add it.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    std::optional<int> chosen = box->currentIndex();
    if (index.column() == CastRowsModel::ReportPickupPointColumn && box->isEditable()) {
        chosen = pickListEditorChoice(
            *box, *const_cast<CastRowsModel*>(castModelOf(index))->reportPickupList());
    }
    if (chosen) {
        model->setData(index, *chosen, Qt::EditRole);
    }
}

}  // namespace tarvo
