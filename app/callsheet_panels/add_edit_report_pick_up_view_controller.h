// The popover in which the title of a report/pick-up type is typed, new or changed, always in
// capitals. It only collects the title: the opener (the list of types) checks and stores it and
// closes the popover.

#pragma once

#include "app/callsheet_panels/add_edit_report_pick_up_view_delegate.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

// Main thread only.
class AddEditReportPickUpViewController : public QWidget {
    Q_OBJECT

public:
    // `addingNew` shows the proposed title of a new type; otherwise `title`, the type's own.
    AddEditReportPickUpViewController(bool addingNew, const QString& title = QString(),
                                      QWidget* parent = nullptr);

    void setDelegate(AddEditReportPickUpViewDelegate* delegate) { m_delegate = delegate; }
    bool addingNewReportPickup() const { return m_addingNew; }

    void save();
    void cancel();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

private:
    bool m_addingNew;
    AddEditReportPickUpViewDelegate* m_delegate = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

}  // namespace tarvo
