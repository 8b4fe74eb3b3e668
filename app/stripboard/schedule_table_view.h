// The table of a stripboard's schedule: one column of rows painted by the row delegate, rows
// dragged out as stripboard strings and drops judged and performed by the schedule's drag session.
// It only carries events: what may be dragged, where a drop may land and what it writes are the
// session's.

#pragma once

#include "app/common/shown_rows_layout.h"

#include <QListView>
#include <QString>
#include <functional>

namespace tarvo {

class ScheduleDragSession;
class StripBoardSchedule;

class ScheduleTableView : public QListView {
    Q_OBJECT

public:
    ScheduleTableView(ScheduleDragSession& session, QWidget* parent = nullptr);

    ScheduleDragSession& dragSession() const { return m_session; }

    // The row a drop at the point lands above: the row under the point, or the one after it when
    // the point is in its lower half; the row count below the last row.
    int dropRowAt(const QPoint& point) const;
    // The selected rows, ascending.
    QList<int> selectedRows() const;
    // Items dragged onto a day row's cover-sets button: whether they are taken (`perform` false)
    // and taking them (true); `source` is the schedule of the table the drag comes from (this
    // board's or another's), null for a drag from elsewhere.
    using CoverSetsDrop = std::function<bool(int dayRow, const QStringList& items,
                                             const StripBoardSchedule* source, bool perform)>;
    void setCoverSetsDrop(CoverSetsDrop drop) { m_coverSetsDrop = std::move(drop); }
    // Whether a row shows a button that is there only sometimes.
    using RowButtonShown = std::function<bool(int row)>;
    // A strip row's caution button (it has availability conflicts).
    void setCautionsShown(RowButtonShown shown) { m_cautionsShown = std::move(shown); }
    // Whether a day row shows its call-sheet button.
    void setCallSheetShown(RowButtonShown shown) { m_callSheetShown = std::move(shown); }
    // A strip row's open button (a banner's edit button), a banner or non-scene strip row's
    // colour button, and a scene strip row's mark of another unit's board.
    void setOpenShown(RowButtonShown shown) { m_openShown = std::move(shown); }
    void setColorShown(RowButtonShown shown) { m_colorShown = std::move(shown); }
    void setOtherBoardMarkShown(RowButtonShown shown) { m_otherBoardMarkShown = std::move(shown); }
    // The rows a click with Shift adds alone to the selection (no range from the anchor), Ctrl
    // (Command) adds or takes out, and a click with another modifier selects alone: the strips
    // drawn from a style.
    void setPickedSingly(RowButtonShown picked) { m_pickedSingly = std::move(picked); }
    // Works out the rows in view before they are painted: the view lays out the rows it has not
    // shown yet at an estimated height, and again once a shown row's height turns out another.
    void setShownRowsMeasure(ShownRowsMeasure measure) {
        m_shownRows.setMeasure(std::move(measure));
    }
    // The day row whose cover-sets button lies under the point (the enlarged button while a
    // drag it takes hovers it); -1 for none.
    int coverSetsButtonRowAt(const QPoint& point) const;
    // The day row whose cover-sets button a drag it takes hovers, drawn 40 by 40 from its origin
    // less 9 as the sign that it takes the drop; -1 for none.
    int coverSetsHoverRow() const { return m_coverSetsHoverRow; }
    // Where the enlarged cover-sets button of a row is drawn.
    static QRect enlargedCoverSetsButtonRect(const QRect& row);
    // The day row whose strips fill the top of the view while the row itself is scrolled above
    // it: it floats at the top (pushed up by the next day row as that comes to the top), is
    // painted and clicked there; -1 for none. `rect` takes where it floats.
    int floatingDayRow(QRect* rect = nullptr) const;
    // Where a row shows: a floating day row where it floats, any other row where it stands.
    QRect shownRect(const QModelIndex& index) const;
    // The row shown at the point: a floating day row over the strip under it.
    QModelIndex shownIndexAt(const QPoint& point) const;
    // The buttons drawn in rows, and which one lies under a point of the viewport (with its row).
    enum class RowButton {
        None,
        EditDay,
        CallSheet,
        Cautions,
        CoverSets,
        RemoveDayBreak,
        Open,
        SelectColors
    };
    RowButton rowButtonAt(const QPoint& point, int* row = nullptr) const;
    // What a row button opens or does, as its tool tip says; "" for none.
    static QString toolTipOf(RowButton button);
    // The tool tip at a point of the viewport: its row button's, or the other-board mark's.
    QString toolTipAt(const QPoint& point) const;

Q_SIGNALS:
    // A day was dragged while non-working days are hidden.
    void moveDayRefused();
    // A drop was performed and its writes kept.
    void dropPerformed();
    // A drop was refused or its writes were not kept (the production read-only, its file locked
    // elsewhere, a write refused), or a drag was not started while the production can't be
    // written: the rows show the stored order, and the user is to be told.
    void dropRefused();
    // The button of a day row was clicked.
    void dayButtonClicked(int row);
    // The edit button of a day row was clicked.
    void dayEditClicked(int row);
    // The call-sheet button of a day row was clicked.
    void callSheetClicked(int row);
    // The caution button of a strip row was clicked.
    void cautionsClicked(int row);
    // The open button of a strip row (a banner's edit button) was clicked.
    void openClicked(int row);
    // The colour button of a banner or non-scene strip row was clicked.
    void selectColorsClicked(int row);
    // A row was double-clicked.
    void rowDoubleClicked(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ScheduleDragSession& m_session;
    void setCoverSetsHoverRow(int row);

    int m_dropRow = -1;  // where the drop indicator is drawn; -1 for none
    int m_coverSetsHoverRow = -1;
    CoverSetsDrop m_coverSetsDrop;
    RowButtonShown m_cautionsShown;
    RowButtonShown m_callSheetShown;
    RowButtonShown m_openShown;
    RowButtonShown m_colorShown;
    RowButtonShown m_otherBoardMarkShown;
    RowButtonShown m_pickedSingly;
    ShownRowsLayout m_shownRows;
};

}  // namespace tarvo
