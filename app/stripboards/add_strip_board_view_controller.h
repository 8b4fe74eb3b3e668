// The add-stripboard sheet: title, active box, unit, phase, optional calendar, notes, and whether
// the production's scene strips go onto the new board at once (in a series, from which episode).
// It checks its entries and hands itself back to the stripboards window, which saves.

#pragma once

#include "app/shell/dialogs/popover.h"
#include "app/stripboards/new_strip_board.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/unit.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

// Main thread only. The production outlives the sheet.
class AddStripBoardViewController : public QDialog {
    Q_OBJECT

public:
    explicit AddStripBoardViewController(kestrin::Production& production,
                                         QWidget* parent = nullptr);
    ~AddStripBoardViewController() override;

    // Runs when the entries pass; the window saves and closes the sheet.
    void setSaveHandler(std::function<void(AddStripBoardViewController&)> handler) {
        m_saveHandler = std::move(handler);
    }

    // Checks the entries; shows the first problem beside its control (only the focus moves while
    // a message is on show) and answers it.
    NewStripBoardProblem save();
    NewStripBoardEntries entries() const;
    void setStatus(const QString& text);

    QLineEdit* tfTitle() const { return m_tfTitle; }
    QCheckBox* chkActive() const { return m_chkActive; }
    QComboBox* cmbUnit() const { return m_cmbUnit; }
    QComboBox* cmbPhase() const { return m_cmbPhase; }
    QComboBox* cmbCalendar() const { return m_cmbCalendar; }
    QComboBox* cmbEpisode() const { return m_cmbEpisode; }
    QCheckBox* chkAddStrips() const { return m_chkAddStrips; }
    QLineEdit* tfNotes() const { return m_tfNotes; }
    Popover* popover() const { return m_popover; }

private:
    void closeMessage();
    void fillLists();
    QWidget* controlForProblem(NewStripBoardProblem problem) const;

    kestrin::Production& m_production;
    std::vector<kestrin::UnitPtr> m_units;
    std::vector<kestrin::PhasePtr> m_phases;
    kestrin::RecordList<kestrin::Calendar> m_calendars;
    kestrin::RecordList<kestrin::Episode> m_episodes;
    QLineEdit* m_tfTitle = nullptr;
    QCheckBox* m_chkActive = nullptr;
    QComboBox* m_cmbUnit = nullptr;
    QComboBox* m_cmbPhase = nullptr;
    QComboBox* m_cmbCalendar = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QLabel* m_lblStatus = nullptr;
    QCheckBox* m_chkAddStrips = nullptr;
    QLabel* m_lblFromEpisode = nullptr;
    QComboBox* m_cmbEpisode = nullptr;
    QPointer<Popover> m_popover;
    std::function<void(AddStripBoardViewController&)> m_saveHandler;
};

}  // namespace tarvo
