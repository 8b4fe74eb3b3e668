// The bump picker of the call-sheet editor: the production's bumps in their order, from which one
// or more are chosen for a scheduled person. It writes no data and never closes itself: the opener
// makes the applied bumps and dismisses it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/bump.h"

#include <QStandardItemModel>
#include <QWidget>

class QListView;
class QPushButton;

namespace tarvo {

class SelectBumpsViewController;

class SelectBumpsViewDelegate {
public:
    virtual ~SelectBumpsViewDelegate() = default;
    virtual void selectBumpsViewDelegateWantsToCancel(SelectBumpsViewController* picker) = 0;
    // The chosen bumps, in list order.
    virtual void selectBumpsViewDelegateWantsToSelectBumps(
        SelectBumpsViewController* picker, const kestrin::RecordList<kestrin::Bump>& bumps) = 0;
};

// Main thread only. Holds the offered bumps until it goes.
class SelectBumpsViewController : public QWidget {
    Q_OBJECT

public:
    SelectBumpsViewController(kestrin::Production& production, QWidget* parent = nullptr);

    void setDelegate(SelectBumpsViewDelegate* delegate) { m_delegate = delegate; }
    const kestrin::RecordList<kestrin::Bump>& bumps() const { return m_bumps.list(); }

    // Hands the selected bumps to the opener.
    void select();
    void cancel();

    QListView* tvBumps() const { return m_tvBumps; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    SelectBumpsViewDelegate* m_delegate = nullptr;
    kestrin::RetainedRecords<kestrin::Bump> m_bumps;
    QStandardItemModel m_model;
    QListView* m_tvBumps = nullptr;
    QPushButton* m_cmdSave = nullptr;
};

}  // namespace tarvo
