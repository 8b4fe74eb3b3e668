// The availability sheet: edits one availability window of an actor or a location (available
// only within it, or not available within it; a date range with open ends; the entire day or a
// time range). It checks the input, fills the record and hands it to its opener.

#pragma once

#include "app/shell/dialogs/availability_date_form.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvo {

class AvailabilityDateViewDelegate;

// Main thread only. Shown as a sheet of its opener (presentAsSheet); the sheet owns it.
class AvailabilityDateViewController : public QWidget, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    // `record` is the window to edit; none for a new window.
    explicit AvailabilityDateViewController(
        std::shared_ptr<kestrin::EntityAvailabilityDate> record = nullptr,
        QWidget* parent = nullptr);
    ~AvailabilityDateViewController() override;

    // Shows the sheet over `window`; dismiss() closes it (the opener's delegate methods do).
    void presentAsSheet(QWidget* window);
    void dismiss();

    AvailabilityDateViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(AvailabilityDateViewDelegate* delegate) { m_delegate = delegate; }
    const std::shared_ptr<kestrin::EntityAvailabilityDate>& entityAvailabiltityDate() const {
        return m_record;
    }
    // Sets the record to edit and fills the sheet from it.
    void setEntityAvailabiltityDate(std::shared_ptr<kestrin::EntityAvailabilityDate> record);

    // --- actions ------------------------------------------------------------------------
    void entireDayChanged();
    void fromAnyDateChanged();
    void toAnyDateChanged();
    void fromDateChanged();
    void toDateChanged();
    void selectFromTime();
    void selectToTime();
    // Checks the input (an alert in a popover on a refusal); else fills the record (a new one
    // when none is edited) and calls the delegate.
    void save();
    void cancel();
    // Opens a time picker at `time` for the field, in a popover kept in popover().
    void selectTimeForTextField(std::optional<QTime> time, QLineEdit* textField);

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    // The sheet's inputs as they stand.
    AvailabilityDateInput input() const;
    // The popover open from the sheet (a time picker or an error alert), or null.
    Popover* popover() const { return m_popover; }

    QLabel* lblTitle() const { return m_lblTitle; }
    QRadioButton* radAvailableOnly() const { return m_radAvailableOnly; }
    QRadioButton* radNotAvailable() const { return m_radNotAvailable; }
    QCheckBox* chkFromAnyDate() const { return m_chkFromAnyDate; }
    QDateEdit* dpFromDate() const { return m_dpFromDate; }
    QLabel* lblFromDate() const { return m_lblFromDate; }
    QCheckBox* chkToAnyDate() const { return m_chkToAnyDate; }
    QDateEdit* dpToDate() const { return m_dpToDate; }
    QLabel* lblToDate() const { return m_lblToDate; }
    QCheckBox* chkEntireDay() const { return m_chkEntireDay; }
    QLineEdit* tfFromTime() const { return m_tfFromTime; }
    QPushButton* cmdSelectFromTime() const { return m_cmdSelectFromTime; }
    QLineEdit* tfToTime() const { return m_tfToTime; }
    QPushButton* cmdSelectToTime() const { return m_cmdSelectToTime; }

    // A day in the user's short date style.
    static QString shortDateString(const QDate& date);

private:
    void buildView();
    void loadFromRecord();
    void loadNewWindow();
    void setDateQuietly(QDateEdit* picker, const QDate& date);
    void showRefusal(const QString& message, QWidget* anchor);
    void replacePopover(Popover* popover);

    QLabel* m_lblTitle = nullptr;
    QGroupBox* m_bxType = nullptr;
    QRadioButton* m_radAvailableOnly = nullptr;
    QRadioButton* m_radNotAvailable = nullptr;
    QGroupBox* m_bxDate = nullptr;
    QCheckBox* m_chkFromAnyDate = nullptr;
    QDateEdit* m_dpFromDate = nullptr;
    QLabel* m_lblFromDate = nullptr;
    QCheckBox* m_chkToAnyDate = nullptr;
    QDateEdit* m_dpToDate = nullptr;
    QLabel* m_lblToDate = nullptr;
    QGroupBox* m_bxTime = nullptr;
    QCheckBox* m_chkEntireDay = nullptr;
    QLineEdit* m_tfFromTime = nullptr;
    QPushButton* m_cmdSelectFromTime = nullptr;
    QLineEdit* m_tfToTime = nullptr;
    QPushButton* m_cmdSelectToTime = nullptr;

    QPointer<Popover> m_popover;
    AvailabilityDateViewDelegate* m_delegate = nullptr;
    std::shared_ptr<kestrin::EntityAvailabilityDate> m_record;
};

}  // namespace tarvo
