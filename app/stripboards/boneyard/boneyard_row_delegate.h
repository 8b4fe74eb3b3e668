// Paints the rows of the boneyard's lists: a strip in its board's style (its filled face) or in
// the stripboard's compact look, an episode heading with its open or closed mark, a banner strip
// or a standard banner in its colours; a selected row carries a heavy frame, a selected compact
// strip the stripboard's selected look.

#pragma once

#include "app/stripboards/boneyard/boneyard_lists.h"

#include <QStyledItemDelegate>

namespace tarvo {

class BoneyardRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    BoneyardRowDelegate(BoneyardLists& lists, BoneyardLists::Table table,
                        QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where an unscheduled banner row's colour button sits, at its start.
    static QRect colorButtonRect(const QRect& row);

private:
    void paintStrip(QPainter& painter, const QStyleOptionViewItem& option,
                    const kestrin::StripPtr& strip) const;
    void paintEpisode(QPainter& painter, const QRect& rect, const kestrin::Episode& episode) const;

    BoneyardLists& m_lists;
    BoneyardLists::Table m_table;
};

}  // namespace tarvo
