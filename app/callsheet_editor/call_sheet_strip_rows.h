// The rows of the call sheet's "Strips" tab: each strip of the day in the compact look the
// stripboard draws it in, with the open button on scene and non-scene strips, its height by strip
// type, and a delegate that only paints the look.

#pragma once

#include "app/stripboard/schedule_row_looks.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStyledItemDelegate>
#include <vector>

namespace tarvo {

class CallSheetStripRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Rows of scene and non-scene strips are 36 high, banner rows 30; a strip of another type
    // keeps the height of its look.
    static constexpr int kStripRowHeight = 36;
    static constexpr int kBannerRowHeight = 30;
    static int rowHeight(qint64 stripType, int ownHeight);

    // Works out the rows of the strips of the shoot day as shown on the board; a banner or
    // non-scene strip that follows the default colours takes them in memory. Without a board the
    // rows have no marks. The strips of `plainTitles` show their titles plain (givePlainTitle).
    void setStrips(kestrin::Production& production, const kestrin::StripBoard* board,
                   const QString& stripBoardDayUUID,
                   const kestrin::RecordList<kestrin::Strip>& strips,
                   const QSet<QString>& plainTitles = {});
    void clear();
    const ScheduleRowLook& look(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The title as the display text, the height by type as the size hint.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ScheduleRowLook> m_looks;
    std::vector<qint64> m_stripTypes;
};

class CallSheetStripRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CallSheetStripRowDelegate(const CallSheetStripRowsModel& rows, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const CallSheetStripRowsModel& m_rows;
};

}  // namespace tarvo
