/*
 * Builds the department sheet's controls, fills them from the form's opening values and carries
 * the user's answer back to the form and the delegate. Choosing a call time shows or hides the
 * minutes and phrase fields, and editing the title switches the Save button. On Save the controls
 * are read into one value set, which the form accepts or refuses. A refusal keeps the sheet open
 * with a popover at a field; an acceptance is passed to the delegate. Neither Save nor Cancel
 * closes the sheet here, since that is the delegate's part.
 */
#include "app/crew_views/add_edit_department_view_controller.h"

#include "app/crew_views/add_edit_department_view_delegate.h"
#include "app/crew_views/call_time_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvo {

AddEditDepartmentViewController::AddEditDepartmentViewController(DepartmentEditorForm form,
                                                                 QWidget* parent)
    : QWidget(parent), m_form(std::move(form)) {
    setObjectName(QStringLiteral("AddEditDepartmentViewController"));
    // The constructor argument has been moved from by now, so everything below must read m_form.
    m_lblHeading = newBoldLabel(m_form.heading(), this);
    setWindowTitle(m_form.heading());

    m_tfTitle = new QLineEdit(this);
    m_tfMarker = new QLineEdit(this);
    m_tfWalkie = new QLineEdit(this);
    m_tfPlusMinus = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfPlusMinus);
    m_lblPlusMinus = new QLabel(tr("Plus/minus minutes:"), this);
    m_tfPhrase = new QLineEdit(this);
    m_tfPhrase->setPlaceholderText(tr("Substitute phrase"));

    m_callTimes = new QButtonGroup(this);
    // The order here is the order of the buttons in the box; each code becomes its button's id and
    // comes back through checkedId().
    const std::vector<std::pair<qint64, QString>> callTimes{
        {kCallTimeOwnCall, tr("Own call (O/C)")},
        {kCallTimeCrewCall, tr("Crew call")},
        {kCallTimeShootingCall, tr("Shooting call")},
        {kCallTimeUniqueTime, tr("Unique time")},
        {kCallTimeSubstitutePhrase, tr("Substitute phrase")},
    };
    auto* callTimeBox =
        makeCallTimeBox(this, callTimes, m_callTimes, m_lblPlusMinus, m_tfPlusMinus);
    // Appended after the box is built, so the phrase field stands below the minutes row.
    callTimeBox->layout()->addWidget(m_tfPhrase);

    auto* columnBox = new QGroupBox(tr("Back of call sheet"), this);
    auto* columnLayout = new QHBoxLayout(columnBox);
    m_columns = new QButtonGroup(this);
    // The ids are the column values themselves, which is why they skip 1: checking "Column 2"
    // makes checkedId() return 2, with no translation.
    for (const auto& [column, caption] :
         {std::pair{0, tr("No column break")}, std::pair{2, tr("Column 2")},
          std::pair{3, tr("Column 3")}}) {
        auto* button = new QRadioButton(caption, columnBox);
        m_columns->addButton(button, column);
        columnLayout->addWidget(button);
    }

    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    // An auto-default Cancel button would take the Enter key in a dialog while it has the focus.
    buttonRow.cancel->setAutoDefault(false);
    m_cmdSave = buttonRow.save;

    auto* fields = new QFormLayout;
    fields->addRow(tr("Title:"), m_tfTitle);
    fields->addRow(tr("Marker:"), m_tfMarker);
    fields->addRow(tr("Walkie channel:"), m_tfWalkie);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(m_lblHeading);
    layout->addLayout(fields);
    layout->addWidget(callTimeBox);
    layout->addWidget(columnBox);
    layout->addLayout(buttonRow.layout);

    // The controls are filled before the signals are connected, so no handler runs for the opening
    // values; visibility and the Save state are therefore set directly below.
    const DepartmentSheetValues opening = m_form.openingValues();
    m_tfTitle->setText(opening.title);
    m_tfMarker->setText(opening.marker);
    m_tfWalkie->setText(opening.walkieChannel);
    m_tfPlusMinus->setText(opening.minutes);
    m_tfPhrase->setText(opening.phrase);
    if (auto* button = callTimeButton(opening.callTimeCode)) {
        button->setChecked(true);
    }
    // A value without a button leaves the whole group unchecked: column 1 finds none, and values()
    // then reports -1.
    if (auto* button = columnButton(opening.column)) {
        button->setChecked(true);
    }
    m_lblPlusMinus->setVisible(callTimeShowsMinutes(opening.callTimeCode));
    m_tfPlusMinus->setVisible(callTimeShowsMinutes(opening.callTimeCode));
    m_tfPhrase->setVisible(DepartmentEditorForm::phraseShown(opening.callTimeCode));
    m_cmdSave->setEnabled(DepartmentEditorForm::saveEnabled(opening.title));

    connect(m_tfTitle, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_cmdSave->setEnabled(DepartmentEditorForm::saveEnabled(text));
    });
    // idClicked follows clicks, not setChecked(), so code that checks a button itself must also
    // call callTimeChanged().
    connect(m_callTimes, &QButtonGroup::idClicked, this,
            [this](int code) { callTimeChanged(code); });
    buttonRow.connectTo(this, &AddEditDepartmentViewController::cancel,
                        &AddEditDepartmentViewController::save);
}

AddEditDepartmentViewController::~AddEditDepartmentViewController() {
    // The QPointer reads null once the popover has been deleted, so one that is already gone is
    // not touched.
    if (m_popover) {
        m_popover->close();
    }
}

// Null for a code that has no button, so callers test the result.
QRadioButton* AddEditDepartmentViewController::callTimeButton(qint64 code) const {
    return qobject_cast<QRadioButton*>(m_callTimes->button(static_cast<int>(code)));
}

QRadioButton* AddEditDepartmentViewController::columnButton(qint64 column) const {
    return column < 0 ? nullptr
                      : qobject_cast<QRadioButton*>(m_columns->button(static_cast<int>(column)));
}

// Hides the fields without clearing them: minutes typed before switching to another rule reappear
// when the user switches back.
void AddEditDepartmentViewController::callTimeChanged(qint64 code) {
    m_lblPlusMinus->setVisible(callTimeShowsMinutes(code));
    m_tfPlusMinus->setVisible(callTimeShowsMinutes(code));
    m_tfPhrase->setVisible(DepartmentEditorForm::phraseShown(code));
}

void AddEditDepartmentViewController::presentAsSheet(QWidget* window) {
    SheetHost::presentAsSheet(this, window);
    m_tfTitle->setFocus(Qt::OtherFocusReason);
}

void AddEditDepartmentViewController::dismiss() {
    SheetHost::dismissSheet(this);
}

// Reads hidden fields too, so the minutes and the phrase may hold text that the chosen call time
// does not show.
DepartmentSheetValues AddEditDepartmentViewController::values() const {
    DepartmentSheetValues values;
    values.title = m_tfTitle->text();
    values.marker = m_tfMarker->text();
    values.walkieChannel = m_tfWalkie->text();
    // checkedId() is -1 while no button is checked, and the maximum turns that into code 0. The
    // column below keeps its -1.
    values.callTimeCode = std::max(0, m_callTimes->checkedId());
    values.minutes = m_tfPlusMinus->text();
    values.phrase = m_tfPhrase->text();
    values.column = m_columns->checkedId();
    return values;
}

void AddEditDepartmentViewController::save() {
    const DepartmentEditorForm::SaveResult result = m_form.save(values());
    if (!result.saved) {
        // Null means there is no title to put back, whereas an empty, non-null one would still be
        // set. Setting the text fires textChanged, which updates the Save button.
        if (!result.restoredTitle.isNull()) {
            m_tfTitle->setText(result.restoredTitle);
        }
        auto* alert = new AlertViewController(result.alertName, tr("Save Department"),
                                              result.message, tr("Ok"), QString(), QString(), 1, 0);
        // The message sits beside the field it is about, which takes the focus after the click.
        QLineEdit* field =
            result.alertName == QStringLiteral("enterPhrase") ? m_tfPhrase : m_tfTitle;
        // The answer may come after the sheet is gone, so the sheet is held by QPointer. The field
        // is its child, so the one test covers both pointers.
        alert->setAnswer(
            [alert, view = QPointer<AddEditDepartmentViewController>(this), field](AlertAnswer) {
                alert->dismiss();
                if (view) {
                    // Forgotten here so that neither the destructor nor a later refusal closes a
                    // popover that has been answered.
                    view->m_popover = nullptr;
                    field->setFocus(Qt::OtherFocusReason);
                }
            });
        // A second refused save can come while the first message is still open; the old popover
        // goes before its pointer is replaced.
        if (m_popover) {
            m_popover->close();
        }
        m_popover = alert->showInPopover(field);
        return;
    }
    // Last step on purpose: the delegate closes the sheet in this call, so nothing after it should
    // use the members.
    if (m_delegate) {
        m_delegate->addEditDepartmentViewWantsToSave(this, result.titleChanged,
                                                     result.markerChanged);
    }
}

void AddEditDepartmentViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditDepartmentViewWantsToCancel(this);
    }
}

}  // namespace tarvo
