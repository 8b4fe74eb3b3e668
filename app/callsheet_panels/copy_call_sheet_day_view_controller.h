// The sheet in which the user picks which parts of the day before's call sheet are copied into
// the day shown. It only collects the choice: its opener fills the title, the advice and the
// first ticks, and on proceed reads the boxes and copies.

#pragma once

#include "app/callsheet_panels/call_sheet_day_copy.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace tarvo {

class CopyFromCallSheetDayViewController;

// The opener; it dismisses the sheet in both.
class CopyFromCallSheetDayViewDelegate {
public:
    virtual ~CopyFromCallSheetDayViewDelegate() = default;
    virtual void copyFromCallSheetDayViewWantsToCancel(
        CopyFromCallSheetDayViewController* sheet) = 0;
    virtual void copyFromCallSheetDayViewWantsToProceed(
        CopyFromCallSheetDayViewController* sheet) = 0;
};

class CopyFromCallSheetDayViewController : public QWidget {
    Q_OBJECT

public:
    explicit CopyFromCallSheetDayViewController(QWidget* parent = nullptr);

    void setDelegate(CopyFromCallSheetDayViewDelegate* delegate) { m_delegate = delegate; }
    void setTitle(const QString& title);
    void setInstructions(const QString& instructions);
    QString title() const;
    QString instructions() const;
    // Ticks the boxes that are on in `ticks`; unticks none.
    void tick(const CallSheetCopyChoice& ticks);
    // The boxes as they stand.
    CallSheetCopyChoice choice() const;

    void cancel();
    void proceed();

private:
    QCheckBox* addBox(const QString& caption);

    CopyFromCallSheetDayViewDelegate* m_delegate = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblInstructions = nullptr;
    std::vector<QCheckBox*> m_boxes;  // in the order of the copy's steps
};

}  // namespace tarvo
