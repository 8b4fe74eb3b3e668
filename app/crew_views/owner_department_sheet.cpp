// The new production's owner sheet.

#include "app/crew_views/owner_department_sheet.h"

#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvo {

// m_form is built before the body runs, so the fields below can start from the user's names and
// the defaults it has found.
OwnerDepartmentSheet::OwnerDepartmentSheet(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_form(production) {
    setObjectName(QStringLiteral("ownerDepartmentSheet"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Please enter your name, department and title."), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* fields = new QFormLayout;
    m_tfFirstName = new QLineEdit(m_form.firstName(), this);
    m_tfLastName = new QLineEdit(m_form.lastName(), this);
    m_cmbDepartment = new QComboBox(this);
    m_cmbTitle = new QComboBox(this);
    // A whole title typed, letter case counting, chooses its department or title.
    takeTypedTitles(m_cmbDepartment, UnknownTitle::ChoosesNothing);
    takeTypedTitles(m_cmbTitle, UnknownTitle::ChoosesNothing);
    fields->addRow(tr("First Name:"), m_tfFirstName);
    fields->addRow(tr("Last Name:"), m_tfLastName);
    fields->addRow(tr("Department:"), m_cmbDepartment);
    fields->addRow(tr("Select Title:"), m_cmbTitle);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cmdDone = new QPushButton(tr("Done"), this);
    cmdDone->setDefault(true);
    buttons->addWidget(cmdDone);
    layout->addLayout(buttons);

    for (const auto& department : m_form.departments()) {
        m_cmbDepartment->addItem(department->title());
    }
    // Set after the fill, because a combo box chooses its first entry by itself when it stops
    // being empty; -1 takes that choice away again. It is also set before the signals are
    // connected, as selectDepartment would reload the titles and lose the default title.
    m_cmbDepartment->setCurrentIndex(m_form.selectedDepartment());
    fillTitles();
    // The form comes first and the box second: fillTitles shows the titles that selectDepartment
    // has just loaded. With -1 both end up empty.
    connect(m_cmbDepartment, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_form.selectDepartment(index);
        fillTitles();
    });
    connect(m_cmbTitle, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.selectTitle(index); });
    connect(cmdDone, &QPushButton::clicked, this, &OwnerDepartmentSheet::done);
    resize(420, 200);
}

void OwnerDepartmentSheet::fillTitles() {
    // Clearing and refilling move the box's current index. With signals on, the first entry added
    // would reach selectTitle and overwrite the form's choice.
    const QSignalBlocker blocker(m_cmbTitle);
    m_cmbTitle->clear();
    for (const auto& title : m_form.titles()) {
        m_cmbTitle->addItem(title->title());
    }
    // The form holds the choice: the default title, if found, at the first fill, and -1 after a
    // change of department.
    m_cmbTitle->setCurrentIndex(m_form.selectedTitle());
}

QDialog* OwnerDepartmentSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window, SheetClosing::ByOwnerOnly);
}

void OwnerDepartmentSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

QString OwnerDepartmentSheet::firstName() const {
    return m_tfFirstName->text();
}

QString OwnerDepartmentSheet::lastName() const {
    return m_tfLastName->text();
}

// A valid click leaves the sheet open, as closing it is up to the delegate.
void OwnerDepartmentSheet::done() {
    // The check takes the texts now in the fields, not the names the form started with.
    if (const auto problem = m_form.check(firstName(), lastName())) {
        m_lastMessage = problem->alertName;
        auto* alert =
            new AlertViewController(problem->alertName, tr("Save Department and Title"),
                                    problem->message, tr("Ok"), QString(), QString(), 1, 0, this);
        // A missing name sends the focus to its field after the click.
        QPointer<QLineEdit> field =
            problem->alertName == QLatin1String("selectFirstName")  ? m_tfFirstName
            : problem->alertName == QLatin1String("selectLastName") ? m_tfLastName
                                                                    : nullptr;
        // The answer comes after this method has returned, so the field is held by a QPointer,
        // which turns null if the field is deleted meanwhile. It is null from the start for a
        // missing department or title, and then no focus is moved.
        alert->setAnswer([alert, field](AlertAnswer) {
            alert->dismiss();
            if (field) {
                field->setFocus();
            }
        });
        // A missing title points at the title box; a missing name or department points at the
        // department box.
        alert->showInPopover(problem->atTitle ? m_cmbTitle : m_cmbDepartment);
        return;
    }
    m_lastMessage.clear();
    if (m_delegate) {
        m_delegate->updateUserDepartmentAndTitle(this);
    }
}

}  // namespace tarvo
