// Paints the rows of the boneyard's lists: a strip as the stripboard paints its strip rows (in its
// board's style, its filled face, or in the compact look; red while selected; its open button and
// a non-scene strip's colour button), an episode heading with its open or closed mark and its
// number, a banner strip (with its duration) or a standard banner in its colours, each with its
// colour button; a selected banner strip is red with white texts.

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
    // Where a banner row's colour button sits, at its start.
    static QRect colorButtonRect(const QRect& row);
    // An episode heading: its open or closed toggle mark and its episode number.
    static QString episodeText(const kestrin::Episode& episode);
    // The duration an unscheduled banner row shows after its title, in hours and minutes.
    static QString durationText(const kestrin::Strip& banner);

private:
    void paintStrip(QPainter& painter, const QStyleOptionViewItem& option,
                    const kestrin::StripPtr& strip) const;
    void paintEpisode(QPainter& painter, const QRect& rect, const kestrin::Episode& episode) const;

    BoneyardLists& m_lists;
    BoneyardLists::Table m_table;
};

}  // namespace tarvo
