// Paints one row of a stripboard's schedule from its look: a day row and an end-of-day row as a
// bar in the day colours, a banner as a bar in its colours with its title, description and
// duration, a strip as its skinny face or the face of its board's style, with a red border for a
// marked selected row. It decides nothing.

#pragma once

#include "app/stripboard/schedule_model.h"
#include "app/stripboard/scheduled_entity.h"

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

namespace tarvo {

class ScheduleRowLooks;
struct ScheduleRowLook;

class ScheduleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ScheduleRowDelegate(ScheduleRowLooks& looks, QObject* parent = nullptr);

    // Which selected rows carry the selection marker (the selection rules mark them); without a
    // test every selected row does.
    using MarkedTest = std::function<bool(const QModelIndex& index)>;
    void setMarkedTest(MarkedTest marked) { m_marked = std::move(marked); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Paints a row of the kind from its look in the option's rectangle, as the schedule does;
    // other lists of strips draw their compact rows through it too.
    static void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                         const ScheduleRowLook& look, ScheduledEntity::Kind kind,
                         ScheduleModel::DayButton button = ScheduleModel::DayButton::None);
    // Where a day row's button sits in the row.
    static QRect dayButtonRect(const QRect& row);
    // The cover-sets button drawn enlarged while a drag it takes hovers it, over the rows around.
    static void paintCoverSetsButton(QPainter& painter, const QRect& rect, const QFont& font);
    // Where a day row's edit button sits, left of its other button.
    static QRect dayEditButtonRect(const QRect& row);
    // Where a day row's call-sheet button sits, left of its edit button.
    static QRect dayCallSheetButtonRect(const QRect& row);
    // Where a strip row's caution button sits (shown only while the strip has conflicts).
    static QRect cautionButtonRect(const QRect& row);
    // Where a strip row's open button (a banner's edit button) sits, left of its caution button.
    static QRect openStripButtonRect(const QRect& row);
    // Where the colour button of a banner or non-scene strip row sits, left of its open button.
    static QRect colorButtonRect(const QRect& row);
    // Where a scene strip row shows that another unit's board schedules it too.
    static QRect otherBoardMarkRect(const QRect& row);

    // A banner row's texts on one line: the title (bold) and the description after it, centred
    // together, and the duration at the right-hand end; a description too long for the room left
    // is elided.
    struct BannerLayout {
        QRect title;
        QRect description;  // empty without a description
        QString descriptionText;
        QRect duration;  // empty without a duration
    };
    static BannerLayout bannerLayout(const QRect& row, const ScheduleRowLook& look,
                                     const QFont& font);

private:
    ScheduleRowLooks& m_looks;
    MarkedTest m_marked;
};

}  // namespace tarvo
