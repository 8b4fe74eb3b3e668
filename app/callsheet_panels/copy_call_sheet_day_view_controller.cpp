// The copy choice sheet: fifteen boxes in the order the copy runs its steps.

#include "app/callsheet_panels/copy_call_sheet_day_view_controller.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// The choice's fields in step order, so the boxes map onto them by position.
constexpr bool CallSheetCopyChoice::*kFields[] = {
    &CallSheetCopyChoice::crewCallTimeSettings, &CallSheetCopyChoice::departmentalAdditionalCrew,
    &CallSheetCopyChoice::departmentalNotes,    &CallSheetCopyChoice::castTimes,
    &CallSheetCopyChoice::extrasTimeGroupings,  &CallSheetCopyChoice::extrasNotes,
    &CallSheetCopyChoice::specialEquipment,     &CallSheetCopyChoice::onSiteNotes,
    &CallSheetCopyChoice::transportationNotes,  &CallSheetCopyChoice::attachments,
    &CallSheetCopyChoice::headerInformation,    &CallSheetCopyChoice::footerNotes,
    &CallSheetCopyChoice::footerNotesBack,      &CallSheetCopyChoice::headerNotesFront,
    &CallSheetCopyChoice::headerNotesBack};

}  // namespace

// The sheet is built top down: title, advice, one box per caption, then the button row. The title
// is bold and both labels stay empty until setTitle and setInstructions are called. Without a
// delegate the finished sheet can be ticked, but its buttons have no effect.
CopyFromCallSheetDayViewController::CopyFromCallSheetDayViewController(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CopyFromCallSheetDayViewController"));
    auto* layout = new QVBoxLayout(this);
    m_lblTitle = new QLabel(this);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblInstructions = new QLabel(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_lblInstructions);
    // The captions must stand in the order of kFields, because a box is tied to its field by
    // position alone. "Cast Times" is caption 3 and kFields[3] is castTimes; swapping two captions
    // here without swapping the fields would copy the wrong part with no error.
    const QStringList captions = {tr("Crew Call Time Settings"), tr("Departmental Additional Crew"),
                                  tr("Departmental Notes"),      tr("Cast Times"),
                                  tr("Extras Time Groupings"),   tr("Extras Notes"),
                                  tr("Special Equipment"),       tr("On-Site Notes"),
                                  tr("Transportation Notes"),    tr("Attachments"),
                                  tr("Header Information"),      tr("Footer Notes (Front)"),
                                  tr("Footer Notes (Back)"),     tr("Header Notes (Front)"),
                                  tr("Header Notes (Back)")};
    for (const QString& caption : captions) {
        layout->addWidget(addBox(caption));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* proceedButton = new QPushButton(tr("Proceed"), this);
    proceedButton->setDefault(true);
    buttons->addWidget(cancelButton);
    buttons->addWidget(proceedButton);
    layout->addLayout(buttons);
    // The buttons run the same public methods that code can call, so a call to proceed() and a
    // click take one path.
    connect(cancelButton, &QPushButton::clicked, this, &CopyFromCallSheetDayViewController::cancel);
    connect(proceedButton, &QPushButton::clicked, this,
            &CopyFromCallSheetDayViewController::proceed);
}

// The order of calls fixes each box's index in m_boxes, which tick and choice use to find its
// field. Placing the box in the layout is left to the caller.
QCheckBox* CopyFromCallSheetDayViewController::addBox(const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    m_boxes.push_back(box);
    return box;
}

void CopyFromCallSheetDayViewController::setTitle(const QString& title) {
    m_lblTitle->setText(title);
}

void CopyFromCallSheetDayViewController::setInstructions(const QString& instructions) {
    m_lblInstructions->setText(instructions);
}

QString CopyFromCallSheetDayViewController::title() const {
    return m_lblTitle->text();
}

QString CopyFromCallSheetDayViewController::instructions() const {
    return m_lblInstructions->text();
}

void CopyFromCallSheetDayViewController::tick(const CallSheetCopyChoice& ticks) {
    // A field that is off leaves its box alone, so calls add up: ticking castTimes and then
    // extrasNotes leaves boxes 3 and 5 both on. The index also runs through kFields, so that table
    // must have an entry for each box.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (ticks.*kFields[i]) {
            m_boxes[i]->setChecked(true);
        }
    }
}

CallSheetCopyChoice CopyFromCallSheetDayViewController::choice() const {
    CallSheetCopyChoice choice;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // Each box writes its field whether on or off, so the defaults of CallSheetCopyChoice
        // don't show through for the fields in kFields.
        choice.*kFields[i] = m_boxes[i]->isChecked();
    }
    return choice;
}

void CopyFromCallSheetDayViewController::cancel() {
    // The sheet neither hides nor closes itself; that is left to the delegate.
    if (m_delegate) {
        m_delegate->copyFromCallSheetDayViewWantsToCancel(this);
    }
}

void CopyFromCallSheetDayViewController::proceed() {
    // The choice isn't passed along: the delegate gets the sheet and calls choice() on it, so it
    // must read the boxes before it lets the sheet go.
    if (m_delegate) {
        m_delegate->copyFromCallSheetDayViewWantsToProceed(this);
    }
}

}  // namespace tarvo
