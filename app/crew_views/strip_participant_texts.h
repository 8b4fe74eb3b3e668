// The strip editor's crew row: one person placed on a department of a strip for one stripboard,
// with "Name - Title", e-mail, phone and notify method, an edit button that asks the delegate and
// a notify button the owner wires. It fills itself again whenever a participant's name changes.

#pragma once

#include "kestrin/core/change_connections.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class StripParticipantCellView;

class StripParticipantCellDelegate {
public:
    virtual ~StripParticipantCellDelegate() = default;
    virtual void stripParticipantCellWantsToEditParticipant(StripParticipantCellView* cell) = 0;
};

// The texts of a crew row.
struct StripParticipantTexts {
    QString nameTitle;
    QString email;
    QString phone;
    QString method;
};

// "Paper", "Email" or "Scheduling App" for notify methods 1 to 3; "" for another value.
QString notifyMethodText(qint64 dataMethod);
// The row's texts: the person's full name and the title of its membership of the board's unit in
// the section's department ("Name - Title"; the name alone without such a membership or title).
StripParticipantTexts stripParticipantTexts(
    kestrin::Production& production, const kestrin::StripBoardStripDepartmentParticipant& row,
    const kestrin::StripBoard& board, const kestrin::StripDepartment& section);

// Main thread only; the production outlives the cell.
class StripParticipantCellView : public QWidget {
    Q_OBJECT

public:
    explicit StripParticipantCellView(kestrin::Production& production, QWidget* parent = nullptr);
    ~StripParticipantCellView() override;

    void setStripBoard(kestrin::StripBoardPtr board) { m_board = std::move(board); }
    void setStripDepartment(kestrin::StripDepartmentPtr section) { m_section = std::move(section); }
    void setDelegate(StripParticipantCellDelegate* delegate) { m_delegate = delegate; }
    // Fills the row; nothing happens for none.
    void setStripBoardStripDepartmentParticipant(
        kestrin::StripBoardStripDepartmentParticipantPtr row);
    const kestrin::StripBoardStripDepartmentParticipantPtr& stripBoardStripDepartmentParticipant()
        const {
        return m_row;
    }

    QLabel* lblNameTitle() const { return m_lblNameTitle; }
    QLabel* lblMethod() const { return m_lblMethod; }
    QPushButton* cmdNotify() const { return m_cmdNotify; }
    QPushButton* cmdEditParticipant() const { return m_cmdEdit; }

private:
    void fill();
    void stopObserving();

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    kestrin::StripDepartmentPtr m_section;
    kestrin::StripBoardStripDepartmentParticipantPtr m_row;
    StripParticipantCellDelegate* m_delegate = nullptr;
    kestrin::ChangeConnections m_changes;
    QLabel* m_lblNameTitle = nullptr;
    QLabel* m_lblEmail = nullptr;
    QLabel* m_lblPhone = nullptr;
    QLabel* m_lblMethod = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdNotify = nullptr;
};

}  // namespace tarvo
