// The pickers both actor times editors open beside their controls: the time picker of a time
// field (starting from the field before it in the day when the field is empty), the contract
// date picker, the bump picker and the bump amount sheet. One popover at a time; what a pick
// changes goes into the editor's CallSheetActorTimes and is announced by a signal.

#pragma once

#include "app/callsheet_editor/bump_amount_view_controller.h"
#include "app/callsheet_editor/select_bumps_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "brannock/views/select_date_view_delegate.h"
#include "kestrin/records/entity_bump.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QListWidget;

namespace tarvo {

class CallSheetActorTimes;
class CallSheetExtraBumpCellDelegate;

// Main thread only; lives as long as its editor.
class CallSheetActorPickers : public QObject,
                              public SelectTimeViewDelegate,
                              public brannock::SelectDateViewDelegate,
                              public SelectBumpsViewDelegate,
                              public BumpAmountViewDelegate {
    Q_OBJECT

public:
    CallSheetActorPickers(CallSheetActorTimes& times, QWidget* editor);
    ~CallSheetActorPickers() override;

    // The text a field's picker starts from: its own, else that of `previous` (may be null).
    static QString pickerStartText(const QLineEdit* field, const QLineEdit* previous);

    void selectTime(QLineEdit* field, const QLineEdit* previous = nullptr);
    // Always starts at the actor's stored date, whatever was picked in this visit.
    void selectDate(QLineEdit* dateField);
    void selectBumps(QWidget* anchor);
    void editBumpAmount(const kestrin::EntityBumpPtr& entityBump, QWidget* anchor);
    // The extras view's amount sheet: no type given to it (the field is not rewritten), the
    // amount shown and read as a number for every type.
    void setAmountsAsNumbers(bool asNumbers) { m_amountsAsNumbers = asNumbers; }

    // One bump row per applied bump of `times`, each telling `delegate` when its edit button is
    // pressed.
    static void fillBumpList(QListWidget* list, const CallSheetActorTimes& times,
                             CallSheetExtraBumpCellDelegate* delegate);
    // "MM/dd/yyyy" or "" as the date field shows it (short date, or empty).
    static QString shownDate(const QString& stored);
    // The amount the amount sheet opens with: the number as such, a fixed amount (type 3) as
    // currency text.
    static QString amountAsNumber(qint64 bumpType, float amount);
    const QString& selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QString& stored) { m_selectedDate = stored; }

    Popover* popover() const { return m_popover; }
    void close();

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;
    void selectDateViewWantsToSelectDate(brannock::SelectDateViewController* picker,
                                         const std::optional<QDateTime>& date) override;
    void selectDateViewWantsToCancel(brannock::SelectDateViewController* picker) override;
    void selectBumpsViewDelegateWantsToCancel(SelectBumpsViewController* picker) override;
    void selectBumpsViewDelegateWantsToSelectBumps(
        SelectBumpsViewController* picker,
        const kestrin::RecordList<kestrin::Bump>& bumps) override;
    void bumpAmountViewWantsToCancel(BumpAmountViewController* picker) override;
    void bumpAmountViewWantsToSave(BumpAmountViewController* picker) override;

Q_SIGNALS:
    void timePicked(QLineEdit* field);
    void dateSelected(const QString& stored);
    void bumpsChanged();

private:
    void show(QWidget* content, QWidget* anchor);

    CallSheetActorTimes& m_times;
    QWidget* m_editor = nullptr;
    QPointer<Popover> m_popover;
    QPointer<QLineEdit> m_dateField;
    QString m_selectedDate;
    kestrin::EntityBumpPtr m_editingEntityBump;
    bool m_amountsAsNumbers = false;
};

}  // namespace tarvo
