/*
 * Builds the sheet that edits a department title and passes its values between the widgets and
 * m_form. The constructor fills the widgets from the form's opening values and then connects the
 * signals that keep Save and the minutes field in step. On Save, values() gathers the widgets
 * again and the form decides: a refusal shows an alert at the title field and keeps the sheet
 * open, a success is reported to the delegate. Neither save nor cancel dismisses the sheet itself;
 * that is left to a call of dismiss.
 */
#include "app/crew_views/add_edit_department_title_view_controller.h"

#include "app/crew_views/add_edit_department_title_view_delegate.h"
#include "app/crew_views/call_time_box.h"
#include "app/crew_views/department_editor_form.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace tarvo {

namespace {

// A flag's box: ticked, unticked, or (for a value of neither) partly ticked, which Save leaves.
void showFlag(QCheckBox* box, const std::optional<bool>& flag) {
    // The third state is offered only when the flag opened without a value, so a click on a
    // definite flag can never turn it into an unknown one.
    box->setTristate(!flag.has_value());
    box->setCheckState(!flag ? Qt::PartiallyChecked : (*flag ? Qt::Checked : Qt::Unchecked));
}

// The inverse of showFlag: a box left partly ticked gives back no value rather than false.
std::optional<bool> flagOf(const QCheckBox* box) {
    if (box->checkState() == Qt::PartiallyChecked) {
        return std::nullopt;
    }
    return box->checkState() == Qt::Checked;
}

}  // namespace

AddEditDepartmentTitleViewController::AddEditDepartmentTitleViewController(
    DepartmentTitleEditorForm form, QWidget* parent)
    : QWidget(parent), m_form(std::move(form)) {
    setObjectName(QStringLiteral("AddEditDepartmentTitleViewController"));
    m_lblHeading = newBoldLabel(m_form.heading(), this);
    setWindowTitle(m_form.heading());

    m_tfTitle = new QLineEdit(this);
    m_chkAboveTheLine = new QCheckBox(tr("Above the line"), this);
    m_chkHeader = new QCheckBox(tr("Include in call sheet header"), this);
    m_chkFooter = new QCheckBox(tr("Include in call sheet footer"), this);
    m_chkSides = new QCheckBox(tr("Include when printing sides"), this);
    m_lblPlusMinus = new QLabel(tr("Plus/minus minutes:"), this);
    m_tfPlusMinus = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfPlusMinus);

    m_callTimes = new QButtonGroup(this);
    // Each code doubles as its button's id in m_callTimes, which is how callTimeButton finds a
    // button and how values() reads the choice back.
    const std::vector<std::pair<qint64, QString>> callTimes{
        {kCallTimeFollowDepartment, tr("Use the department's time setting")},
        {kCallTimeOwnCall, tr("Own call (O/C)")},
        {kCallTimeCrewCall, tr("Crew call")},
        {kCallTimeShootingCall, tr("Shooting call")},
        {kCallTimeUniqueTime, tr("Unique time")},
    };
    auto* callTimeBox =
        makeCallTimeBox(this, callTimes, m_callTimes, m_lblPlusMinus, m_tfPlusMinus);

    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    // Keeps Cancel from becoming the default button when it takes the focus, so Return does not
    // cancel.
    buttonRow.cancel->setAutoDefault(false);
    m_cmdSave = buttonRow.save;

    auto* fields = new QFormLayout;
    fields->addRow(tr("Title:"), m_tfTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(m_lblHeading);
    layout->addLayout(fields);
    for (QCheckBox* box : {m_chkAboveTheLine, m_chkHeader, m_chkFooter, m_chkSides}) {
        layout->addWidget(box);
        // clicked comes from the user alone, so filling the boxes with showFlag below does not
        // enable Save.
        connect(box, &QCheckBox::clicked, this, [this] { m_cmdSave->setEnabled(true); });
    }
    layout->addWidget(callTimeBox);
    layout->addLayout(buttonRow.layout);

    const DepartmentTitleSheetValues opening = m_form.openingValues();
    m_tfTitle->setText(opening.title);
    showFlag(m_chkAboveTheLine, opening.aboveTheLine);
    showFlag(m_chkHeader, opening.callSheetHeader);
    showFlag(m_chkFooter, opening.callSheetFooter);
    showFlag(m_chkSides, opening.printSides);
    // A code without a button leaves the whole group unchecked.
    if (auto* button = callTimeButton(opening.callTimeCode)) {
        button->setChecked(true);
    }
    m_tfPlusMinus->setText(opening.minutes);
    // Checking a button in code emits no idClicked, so the minutes field has to be shown or hidden
    // here for the opening choice.
    callTimeChanged(opening.callTimeCode);
    // The textChanged connection is made only after the title is filled in, so the opening state
    // of Save is set by hand.
    m_cmdSave->setEnabled(!opening.title.isEmpty());

    connect(m_tfTitle, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_cmdSave->setEnabled(!text.isEmpty()); });
    connect(m_callTimes, &QButtonGroup::idClicked, this,
            [this](int code) { callTimeChanged(code); });
    buttonRow.connectTo(this, &AddEditDepartmentTitleViewController::cancel,
                        &AddEditDepartmentTitleViewController::save);
}

AddEditDepartmentTitleViewController::~AddEditDepartmentTitleViewController() {
    if (m_popover) {
        m_popover->close();
    }
}

// Codes of 0 or less stand for no choice and give null, as does a code that no radio button
// carries.
QRadioButton* AddEditDepartmentTitleViewController::callTimeButton(qint64 code) const {
    return code <= 0 ? nullptr
                     : qobject_cast<QRadioButton*>(m_callTimes->button(static_cast<int>(code)));
}

// Only the visibility changes: minutes already typed stay in the hidden field, and values() still
// reads them.
void AddEditDepartmentTitleViewController::callTimeChanged(qint64 code) {
    m_lblPlusMinus->setVisible(callTimeShowsMinutes(code));
    m_tfPlusMinus->setVisible(callTimeShowsMinutes(code));
}

void AddEditDepartmentTitleViewController::presentAsSheet(QWidget* window) {
    SheetHost::presentAsSheet(this, window);
    // The focus is set once the sheet is up, so typing starts in the title.
    m_tfTitle->setFocus(Qt::OtherFocusReason);
}

void AddEditDepartmentTitleViewController::dismiss() {
    SheetHost::dismissSheet(this);
}

DepartmentTitleSheetValues AddEditDepartmentTitleViewController::values() const {
    DepartmentTitleSheetValues values;
    values.title = m_tfTitle->text();
    values.aboveTheLine = flagOf(m_chkAboveTheLine);
    values.callSheetHeader = flagOf(m_chkHeader);
    values.callSheetFooter = flagOf(m_chkFooter);
    values.printSides = flagOf(m_chkSides);
    // checkedId is -1 when no button is checked, which becomes 0, the code for no choice.
    values.callTimeCode = std::max(0, m_callTimes->checkedId());
    values.minutes = m_tfPlusMinus->text();
    return values;
}

void AddEditDepartmentTitleViewController::save() {
    const DepartmentTitleEditorForm::SaveResult result = m_form.save(values());
    if (!result.saved) {
        // A null title means there is nothing to put back. Otherwise setText also emits
        // textChanged, so Save follows the restored text.
        if (!result.restoredTitle.isNull()) {
            m_tfTitle->setText(result.restoredTitle);
        }
        auto* alert = new AlertViewController(QStringLiteral("selectTitle"), result.title,
                                              result.message, tr("Ok"), QString(), QString(), 1, 0);
        // The alert may be answered after this editor is gone, so the editor is held through a
        // QPointer and checked before use, while the alert is dismissed either way.
        alert->setAnswer(
            [alert, view = QPointer<AddEditDepartmentTitleViewController>(this)](AlertAnswer) {
                alert->dismiss();
                if (view) {
                    view->m_popover = nullptr;
                    view->m_tfTitle->setFocus(Qt::OtherFocusReason);
                }
            });
        // An alert still open from an earlier refused save is closed first, since m_popover keeps
        // track of just one.
        if (m_popover) {
            m_popover->close();
        }
        m_popover = alert->showInPopover(m_tfTitle);
        return;
    }
    if (m_delegate) {
        m_delegate->addEditDepartmentTitleViewWantsToSave(this);
    }
}

// The form is not touched here, so what was typed is simply left unsaved.
void AddEditDepartmentTitleViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditDepartmentTitleViewWantsToCancel(this);
    }
}

}  // namespace tarvo
