// The add-episode sheet of a series production: the episode number and the episode's main unit
// (for which the first script import sets up the episode's stripboard). It refuses a number the
// production already has, writes the new episode and hands it to the scenes view.

#pragma once

#include "app/shell/dialogs/add_episode_form.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddEpisodeViewDelegate;

// Main thread only. Holds one use of each unit it lists until it goes away. The production must
// outlive the sheet.
class AddEpisodeViewController : public QWidget {
    Q_OBJECT

public:
    explicit AddEpisodeViewController(kestrin::Production& production, QWidget* parent = nullptr);
    ~AddEpisodeViewController() override;

    void presentAsSheet(QWidget* window);
    void dismiss();

    // Checks the input (an alert in a popover at the field concerned on a refusal), inserts the
    // episode and calls the delegate.
    void save();
    void cancel();

    AddEpisodeViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(AddEpisodeViewDelegate* delegate) { m_delegate = delegate; }
    kestrin::Production& production() const { return m_production; }
    const kestrin::RecordList<kestrin::Unit>& units() const { return m_units; }
    // The unit the combo box names (by selection or typed title), or null.
    kestrin::UnitPtr selectedUnit() const;

    QLineEdit* tfNumber() const { return m_tfNumber; }
    QComboBox* cmbUnit() const { return m_cmbUnit; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    // The open refusal alert's popover, or null.
    Popover* popover() const { return m_popover; }

private:
    void showRefusal(const QString& title, const QString& message, QWidget* anchor);

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Unit> m_units;
    QLineEdit* m_tfNumber = nullptr;
    QComboBox* m_cmbUnit = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPointer<Popover> m_popover;
    AddEpisodeViewDelegate* m_delegate = nullptr;
    bool m_skipIt = false;
};

}  // namespace tarvo
