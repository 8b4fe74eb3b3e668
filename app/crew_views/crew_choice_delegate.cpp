#include "app/crew_views/crew_choice_delegate.h"

#include "app/crew_views/crew_selection_model.h"

#include <QComboBox>

namespace tarvo {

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
