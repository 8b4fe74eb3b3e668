// One row of the call sheet's sides log: who made the sides and when, who received them, how
// they went out, and a box a call-sheet manager ticks once they came back.

#pragma once

#include "kestrin/records/sides_log.h"
#include "kestrin/records/strip_board.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace kestrin {
class Production;
}

namespace tarvo {

class SideCellView : public QWidget {
    Q_OBJECT

public:
    explicit SideCellView(kestrin::Production& production, QWidget* parent = nullptr);

    void setStripBoard(const kestrin::StripBoardPtr& stripBoard) { m_stripBoard = stripBoard; }
    // Fills the row (set last).
    void setSidesLog(const kestrin::SidesLogPtr& sidesLog);
    void returnedChanged();
    bool canManageCallSheet() const;

    QLabel* lblRecipient() const { return m_lblRecipient; }
    QLabel* lblGeneratedBy() const { return m_lblGeneratedBy; }
    QLabel* lblGeneratedDateTime() const { return m_lblGeneratedDateTime; }
    QLabel* lblVia() const { return m_lblVia; }
    QCheckBox* chkReturned() const { return m_chkReturned; }

private:
    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_stripBoard;
    kestrin::SidesLogPtr m_sidesLog;
    QLabel* m_lblRecipient = nullptr;
    QLabel* m_lblGeneratedBy = nullptr;
    QLabel* m_lblGeneratedDateTime = nullptr;
    QLabel* m_lblVia = nullptr;
    QCheckBox* m_chkReturned = nullptr;
    bool m_filling = false;
};

}  // namespace tarvo
