// The heading row of one extras group of a shoot day: the extra type, how many extras of it the
// day needs, how many actors are cast into the group, the strips that need it and the group's
// report/pick-up place and time, on a light cyan band.

#pragma once

#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/strip_board_day.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetExtraTypeCell;

class CallSheetExtraTypeDelegate {
public:
    virtual ~CallSheetExtraTypeDelegate() = default;
    virtual void callSheetExtraTypeWantsToEditExtraType(CallSheetExtraTypeCell* cell) = 0;
    virtual void callSheetExtraTypeWantsToAddTimeGroup(CallSheetExtraTypeCell* cell) = 0;
    virtual void callSheetExtraTypeWantsToAddNote(CallSheetExtraTypeCell* cell) = 0;
};

class CallSheetExtraTypeCell : public QWidget {
    Q_OBJECT

public:
    explicit CallSheetExtraTypeCell(kestrin::Production& production, QWidget* parent = nullptr);

    void setStripBoardDay(const kestrin::StripBoardDayPtr& day) { m_stripBoardDay = day; }
    // Fills the row (set after the day).
    void setScheduledExtra(const kestrin::ScheduledExtraPtr& scheduledExtra);
    void setDelegate(CallSheetExtraTypeDelegate* delegate) { m_delegate = delegate; }
    const kestrin::ScheduledExtraPtr& scheduledExtra() const { return m_scheduledExtra; }

    QLabel* label(const QString& name) const;
    QPushButton* cmdEditExtraType() const { return m_cmdEditExtraType; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    kestrin::Production& m_production;
    kestrin::StripBoardDayPtr m_stripBoardDay;
    kestrin::ScheduledExtraPtr m_scheduledExtra;
    CallSheetExtraTypeDelegate* m_delegate = nullptr;
    QPushButton* m_cmdEditExtraType = nullptr;
};

}  // namespace tarvo
