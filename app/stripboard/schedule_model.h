// The table model of a stripboard's schedule: one row per entry of the schedule's row list, the
// row's kind and record through named roles, the row's height from the schedule's height cache.
// It follows the row list through the schedule's observer, so every insert, removal and move is
// announced row by row; a rebuild is a reset.

#pragma once

#include "app/stripboard/schedule_observer.h"

#include <QAbstractListModel>
#include <functional>

namespace tarvo {

class StripBoardSchedule;

// Main thread only; the schedule outlives the model.
class ScheduleModel : public QAbstractListModel, public ScheduleObserver {
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // ScheduledEntity::Kind as an integer
        StripTypeRole,                // a strip row's strip type; 0 otherwise
        RecordKeyRole,                // the day's or strip's key; an end-of-day row's day's key
        TitleRole,                    // the strip's title, the day's phase day number
        RowHeightRole,                // the row's height in points
        DayButtonRole,                // a day row's button: DayButton as an integer
    };
    // The button of a day row: the cover-sets drop button on a board with a calendar, else the
    // remove-day-break button on every day row but row 0.
    enum class DayButton { None = 0, RemoveDayBreak = 1, CoverSets = 2 };
    // The row's height (points), asked once per strip and kept until forgetHeights().
    using HeightProvider = std::function<int(int row)>;

    explicit ScheduleModel(StripBoardSchedule& schedule, QObject* parent = nullptr);
    ~ScheduleModel() override;

    StripBoardSchedule& schedule() const { return m_schedule; }
    void setHeightProvider(HeightProvider provider) { m_heights = std::move(provider); }
    // Every row is drawn again (colours or styles changed).
    void refreshAllRows();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;

    void scheduleWillReset() override;
    void scheduleDidReset() override;
    void scheduleWillInsertRows(int first, int last) override;
    void scheduleDidInsertRows() override;
    void scheduleWillRemoveRows(int first, int last) override;
    void scheduleDidRemoveRows() override;
    void scheduleWillMoveRows(int first, int last, int destination) override;
    void scheduleDidMoveRows() override;
    void scheduleRowsChanged(int first, int last) override;

private:
    StripBoardSchedule& m_schedule;
    HeightProvider m_heights;
};

}  // namespace tarvo
