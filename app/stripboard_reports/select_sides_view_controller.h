// The picker of a day's sides recipients: one list of the group row "Cast" over the day's actors
// and stand-in entries, then the group row "Crew" over the crew whose titles print sides (a group
// row shows only over people), each person's row with the head shot and a box that starts ticked.
// The boxes are the records' own selected marks, so a person listed twice is ticked once; the
// picker changes nothing else. Proceed with nobody ticked is refused.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"

#include <QDialog>

class QListView;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class SelectSideRowsModel;

// Main thread only.
class SelectSidesViewController : public QDialog {
    Q_OBJECT

public:
    SelectSidesViewController(kestrin::Production& production,
                              const kestrin::RecordList<kestrin::ScheduledActor>& cast,
                              const kestrin::RecordList<kestrin::Participant>& crew,
                              QWidget* parent = nullptr);

    SelectSideRowsModel& rows() { return *m_rows; }
    QListView* tvSides() const { return m_tvSides; }
    QPushButton* cmdSelectAll() const { return m_cmdSelectAll; }
    QPushButton* cmdUnselectAll() const { return m_cmdUnselectAll; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QPushButton* cmdProceed() const { return m_cmdProceed; }

    void setAllSelected(bool selected);
    bool anySelected() const;
    void proceed();

private:
    SelectSideRowsModel* m_rows = nullptr;
    QListView* m_tvSides = nullptr;
    QPushButton* m_cmdSelectAll = nullptr;
    QPushButton* m_cmdUnselectAll = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdProceed = nullptr;
};

}  // namespace tarvo
