// A date of the person editors (hired, finished): the stored date shown as a short date in a
// read-only field, and a button that opens the date picker beside the field. The picked day, or
// none when the date was erased, is reported; the field shows what it is given next.

#pragma once

#include "app/shell/dialogs/popover.h"
#include "brannock/views/select_date_view_delegate.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tarvo {

// Main thread only.
class EditorDateField : public QWidget, public brannock::SelectDateViewDelegate {
    Q_OBJECT

public:
    explicit EditorDateField(QWidget* parent = nullptr);
    ~EditorDateField() override;

    // The date as stored ("MM/dd/yyyy", "" for none); the picker starts from it (today for none).
    void setStoredDate(const QString& stored);
    QLineEdit* field() const { return m_field; }
    QPushButton* button() const { return m_button; }
    // The open picker's popover.
    Popover* popover() const { return m_popover; }
    void openPicker();

    void selectDateViewWantsToSelectDate(brannock::SelectDateViewController* picker,
                                         const std::optional<QDateTime>& date) override;
    void selectDateViewWantsToCancel(brannock::SelectDateViewController* picker) override;

Q_SIGNALS:
    void dateChosen(const std::optional<QDate>& date);

private:
    void closePicker();

    QLineEdit* m_field = nullptr;
    QPushButton* m_button = nullptr;
    QString m_stored;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
