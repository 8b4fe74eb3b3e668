#include "app/crew_views/crew_choice_delegate.h"

#include "app/common/typed_title_box.h"
#include "app/crew_views/crew_selection_model.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tarvo {

void CrewChoiceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (!index.data(CrewSelectionModel::ChoiceTextsRole).isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The cell's background and selection, then a box in every row as the row's own drop-down,
    // so a cell with no choice yet reads as one to make rather than as an empty value.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
    QStyleOptionComboBox box;
    box.direction = option.direction;
    box.fontMetrics = option.fontMetrics;
    box.palette = option.palette;
    box.rect = option.rect.adjusted(2, 2, -2, -2);
    box.currentText = index.data(Qt::DisplayRole).toString();
    box.state = QStyle::State_None;
    if (index.flags().testFlag(Qt::ItemIsEditable)) {
        box.state |= QStyle::State_Enabled;
    }
    box.palette.setCurrentColorGroup(
        box.state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled);
    style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, option.widget);
    style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, option.widget);
}

QWidget* CrewChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const QVariant texts = index.data(CrewSelectionModel::ChoiceTextsRole);
    if (!texts.isValid()) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* box = new QComboBox(parent);
    const QStringList keys = index.data(CrewSelectionModel::ChoiceKeysRole).toStringList();
    const QStringList shown = texts.toStringList();
    for (qsizetype i = 0; i < shown.size() && i < keys.size(); ++i) {
        box->addItem(shown[i], keys[i]);
    }
    // A whole title typed, letter case counting, is the choice once the edit ends; another text
    // chooses nothing.
    takeTypedTitles(box, UnknownTitle::ChoosesNothing);
    // A choice counts at once. The view's hook is const; the signals ending the edit are not.
    auto* self = const_cast<CrewChoiceDelegate*>(this);
    connect(box, &QComboBox::activated, self, [self, box] {
        Q_EMIT self->commitData(box);
        Q_EMIT self->closeEditor(box);
    });
    return box;
}

void CrewChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setCurrentIndex(box->findData(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CrewChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // An editor left without a choice changes nothing.
        if (box->currentIndex() >= 0) {
            model->setData(index, box->currentData(), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace tarvo
