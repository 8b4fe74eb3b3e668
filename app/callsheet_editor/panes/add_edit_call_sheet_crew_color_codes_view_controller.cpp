// The sheet that adds or changes a crew colour code.

#include "app/callsheet_editor/panes/add_edit_call_sheet_crew_color_codes_view_controller.h"

#include "app/callsheet_editor/panes/add_edit_call_sheet_crew_color_codes_view_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "brannock/views/color_text.h"
#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/callsheet/crew_color_code_writes.h"
#include "kestrin/callsheet/master_call_sheet_crew_color_code_repository.h"
#include "kestrin/core/stored_text_forms.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Edits the title, fill colour and text colour of one crew colour code, either a master code or a
// production code. The owner sets the record and its database and then calls load, which copies
// the values into the widgets. Edits stay in the title field and the two colour members until save
// checks the title and writes all three values together. The delegate hears of a save only after
// the write succeeded, and it is the delegate that takes the sheet down.
const QString kBlankTitle = QStringLiteral("messageOnly");
const QString kTitleInUse = QStringLiteral("selectTitle");
const QString kWriteFailed = QStringLiteral("saveFailed");

}  // namespace

AddEditCallSheetCrewColorCodesViewController::AddEditCallSheetCrewColorCodesViewController(
    QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("addEditCallSheetCrewColorCodesViewController"));
    m_lblTitle = new QLabel(this);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_tfTitle = new QLineEdit(this);
    m_clrFill = new QPushButton(this);
    m_clrText = new QPushButton(this);
    for (QPushButton* well : {m_clrFill, m_clrText}) {
        well->setFixedSize(44, 22);
    }
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);
    // Save stays off until the user types in the title or a colour changes through changeColor.
    m_cmdSave->setEnabled(false);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Title"), this), 0, 0);
    grid->addWidget(m_tfTitle, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Fill"), this), 1, 0);
    grid->addWidget(m_clrFill, 1, 1);
    grid->addWidget(new QLabel(tr("Text"), this), 1, 2);
    grid->addWidget(m_clrText, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // textEdited reports typing only. The setText call in load does not raise it, so filling the
    // sheet does not enable Save.
    connect(m_tfTitle, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    connect(m_cmdSave, &QPushButton::clicked, this,
            &AddEditCallSheetCrewColorCodesViewController::save);
    connect(m_cmdCancel, &QPushButton::clicked, this,
            &AddEditCallSheetCrewColorCodesViewController::cancel);
    // Each lambda keeps its own copy of the well, because the loop variable is gone by the time a
    // button is clicked.
    for (Well well : {FillWell, TextWell}) {
        connect(well == FillWell ? m_clrFill : m_clrText, &QPushButton::clicked, this,
                [this, well] {
                    const QColor color = QColorDialog::getColor(wellColor(well), this, QString(),
                                                                QColorDialog::ShowAlphaChannel);
                    // The colour dialog returns an invalid colour when it is cancelled; the well
                    // then keeps its colour and Save its state.
                    if (color.isValid()) {
                        changeColor(well, color);
                    }
                });
    }
}

AddEditCallSheetCrewColorCodesViewController::~AddEditCallSheetCrewColorCodesViewController() {
    // The pointer clears itself when the popover is destroyed, so only one that still exists is
    // closed here.
    if (m_popover) {
        m_popover->close();
    }
}

void AddEditCallSheetCrewColorCodesViewController::setMasterData(
    kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID) {
    m_masterData = masterData;
    m_tarvoSystemUserUUID = tarvoSystemUserUUID;
}

// A master code takes precedence when both records are set. An empty UUID marks a record not
// stored yet and selects the "Add" heading. With neither record the heading stays as it was and
// the title field is cleared.
void AddEditCallSheetCrewColorCodesViewController::load() {
    QString title;
    QString fill;
    QString text;
    if (m_masterCode) {
        m_lblTitle->setText(m_masterCode->masterCallSheetCrewColorCodeUUID().isEmpty()
                                ? tr("Add Master Call Sheet Crew Color Code")
                                : tr("Edit Master Call Sheet Crew Color Code"));
        title = m_masterCode->title();
        fill = m_masterCode->fillColor();
        text = m_masterCode->textColor();
    } else if (m_code) {
        m_lblTitle->setText(m_code->callSheetCrewColorCodeUUID().isEmpty()
                                ? tr("Add Call Sheet Crew Color Code")
                                : tr("Edit Call Sheet Crew Color Code"));
        title = m_code->title();
        fill = m_code->fillColor();
        text = m_code->textColor();
    }
    m_tfTitle->setText(title);
    m_fill = brannock::colorFromColorString(fill);
    m_text = brannock::colorFromColorString(text);
    // Paints the wells directly rather than through changeColor, which would enable Save before
    // the user has changed anything.
    showWell(FillWell);
    showWell(TextWell);
}

void AddEditCallSheetCrewColorCodesViewController::showWell(Well well) {
    QPushButton* button = well == FillWell ? m_clrFill : m_clrText;
    // The colour is written with its alpha first, so a half-transparent red becomes #80ff0000 and
    // the well shows the transparency chosen in the dialog.
    button->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                              .arg(wellColor(well).name(QColor::HexArgb)));
}

void AddEditCallSheetCrewColorCodesViewController::changeColor(Well well, const QColor& color) {
    (well == FillWell ? m_fill : m_text) = color;
    showWell(well);
    m_cmdSave->setEnabled(true);
}

void AddEditCallSheetCrewColorCodesViewController::showAlert(const QString& name,
                                                             const QString& message,
                                                             QWidget* focusOnAnswer) {
    // Only one popover is tracked, so the previous one is closed before its pointer is replaced.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(name, tr("Save Crew Color Code"), message, tr("Ok"),
                                          QString(), QString(), 1, 0, this);
    // The alert is dismissed before the focus moves. The guarded pointer covers both the case of
    // no widget given and that of a widget destroyed while the alert was open.
    alert->setAnswer([alert, focus = QPointer<QWidget>(focusOnAnswer)](qint64) {
        alert->dismiss();
        if (focus) {
            focus->setFocus();
        }
    });
    m_popover = alert->showInPopover(m_tfTitle);
}

bool AddEditCallSheetCrewColorCodesViewController::store(const QString& title) {
    const kestrin::CrewColorCodeValues values{title, kestrin::stringFromColor(m_fill),
                                              kestrin::stringFromColor(m_text)};
    // Uses the same precedence as load and save, so the record that was shown is the one written.
    // A missing database gives false without being dereferenced, and save then reports it like a
    // failed write.
    if (m_masterCode) {
        return m_masterData && kestrin::storeMasterCallSheetCrewColorCode(
                                   *m_masterData, m_masterCode, m_tarvoSystemUserUUID, values);
    }
    return m_production && kestrin::storeCallSheetCrewColorCode(*m_production, m_code, values);
}

void AddEditCallSheetCrewColorCodesViewController::save() {
    // With no record set there is nothing to compare or write, so the click does nothing.
    if (!m_masterCode && !m_code) {
        return;
    }
    // The title exactly as typed: spaces are a title.
    const QString title = m_tfTitle->text();
    if (title.isEmpty()) {
        showAlert(kBlankTitle, tr("The title cannot be blank."));
        return;
    }
    const QString current = m_masterCode ? m_masterCode->title() : m_code->title();
    // The lookup gets only the title and cannot tell this record from another, so an unchanged
    // title must not reach it. Changing "Grip" to "GRIP" skips the lookup, while changing it to
    // "Gaffer" is checked. A record whose title is still empty is always checked, because a blank
    // entry was refused above.
    if (current.compare(title, Qt::CaseInsensitive) != 0) {
        const bool inUse =
            m_masterCode
                ? m_masterData &&
                      kestrin::masterCallSheetCrewColorCodeTitleInUse(*m_masterData, title)
                : m_production && kestrin::callSheetCrewColorCodeTitleInUse(*m_production, title);
        if (inUse) {
            showAlert(kTitleInUse, tr("The title has already been used."), m_tfTitle);
            return;
        }
    }
    // A code that was not written is not handed to the list, which would list it.
    if (!store(title)) {
        showAlert(kWriteFailed, tr("The color code could not be saved."));
        return;
    }
    if (m_delegate) {
        // Kept as the last step because the delegate dismisses the sheet in this call, so no
        // member should be used after it.
        m_delegate->addEditCallSheetCrewColorCodesWantsToSave(this);
    }
}

// Nothing needs undoing, since the record is not touched before store.
void AddEditCallSheetCrewColorCodesViewController::cancel() {
    if (m_delegate) {
        m_delegate->addEditCallSheetCrewColorCodesWantsToCancel(this);
    }
}

}  // namespace tarvo
