// The sheet that adds a strip extra (a number of extras of one extra type) to a strip or edits
// one: the extra type chosen or typed (typed types are upper case, and a new one is added to the
// production after a question), the number required, the preparation time in hours and minutes,
// and notes. Save checks the choice and the number and hands the extra to its opener.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_extra.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddEditExtraSheet;

class AddEditExtraViewDelegate {
public:
    virtual ~AddEditExtraViewDelegate() = default;
    virtual void addEditExtraViewWantsToCancel(AddEditExtraSheet* sheet) = 0;
    // The sheet's stripExtra() holds the fields, new or edited; the opener writes it.
    virtual void addEditExtraViewWantsToSave(AddEditExtraSheet* sheet) = 0;
};

// Main thread only; the production outlives the sheet.
class AddEditExtraSheet : public QWidget {
    Q_OBJECT

public:
    enum Method { Add = 1, Edit = 2 };
    // Asks whether a typed extra type is to be added; true for "Yes".
    using NewTypeQuestion = std::function<bool(AddEditExtraSheet* sheet)>;

    // `currentExtras`: when adding, the strip's extras, whose types are not offered.
    AddEditExtraSheet(kestrin::Production& production, Method method,
                      const kestrin::StripExtraPtr& stripExtra,
                      const kestrin::RecordList<kestrin::StripExtra>& currentExtras = {},
                      QWidget* parent = nullptr);
    ~AddEditExtraSheet() override;

    void setDelegate(AddEditExtraViewDelegate* delegate) { m_delegate = delegate; }
    // Replaces the application-modal question (tests answer it themselves).
    void setNewTypeQuestion(NewTypeQuestion question) { m_question = std::move(question); }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();

    void save();
    void cancel();
    // The ends of editing (also driven by tests).
    void extraTypeEditingEnded();
    void prepEditingEnded();

    const kestrin::StripExtraPtr& stripExtra() const { return m_stripExtra; }
    const kestrin::RecordList<kestrin::ExtraType>& extraTypes() const { return m_extraTypes; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QComboBox* cmbExtraType() const { return m_cmbExtraType; }
    QLineEdit* tfNumberRequired() const { return m_tfNumberRequired; }
    QLineEdit* tfPrepHours() const { return m_tfPrepHours; }
    QLineEdit* tfPrepMinutes() const { return m_tfPrepMinutes; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    AlertViewController* currentAlert() const { return m_alert.data(); }

private:
    void reloadTypes();
    int indexOfType(const QString& extraTypeUUID) const;
    // An "Ok" message beside `anchor`; its answer puts the focus in `focusOnAnswer`, if given.
    void showMessage(const QString& name, const QString& message, QWidget* anchor,
                     QWidget* focusOnAnswer = nullptr);

    kestrin::Production& m_production;
    kestrin::StripExtraPtr m_stripExtra;
    kestrin::RecordList<kestrin::ExtraType> m_extraTypes;
    AddEditExtraViewDelegate* m_delegate = nullptr;
    NewTypeQuestion m_question;
    QLabel* m_lblHeading = nullptr;
    QComboBox* m_cmbExtraType = nullptr;
    QLineEdit* m_tfNumberRequired = nullptr;
    QLineEdit* m_tfPrepHours = nullptr;
    QLineEdit* m_tfPrepMinutes = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<AlertViewController> m_alert;
    bool m_dontClose = false;
    // While the new-type question is open: the ends of editing it causes ask nothing.
    bool m_asking = false;
};

}  // namespace tarvo
