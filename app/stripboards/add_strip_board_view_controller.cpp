/*
 * Collects the details of a new stripboard and lets them through once they pass validation. The
 * constructor builds the form, then fillLists loads each combo box from a member list in the same
 * order, so an index in the box is also an index into the list; entries() relies on this to turn
 * choices into UUIDs. save() asks NewStripBoard for the first problem and either hands the sheet
 * to the save handler or shows a popover at the control concerned. Index -1 means nothing is
 * chosen throughout.
 */
#include "app/stripboards/add_strip_board_view_controller.h"

#include "app/calendar_views/calendar_phase_choices.h"
#include "app/common/column_text_limit.h"
#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/strips/scene_ordering.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace tarvo {

using namespace kestrin;

AddStripBoardViewController::AddStripBoardViewController(Production& production, QWidget* parent)
    : QDialog(parent), m_production(production) {
    setWindowTitle(tr("Add Stripboard"));
    m_tfTitle = new QLineEdit(this);
    m_chkActive = new QCheckBox(tr("Active"), this);
    m_cmbUnit = new QComboBox(this);
    m_cmbPhase = new QComboBox(this);
    m_cmbCalendar = new QComboBox(this);
    m_tfNotes = new QLineEdit(this);
    m_chkAddStrips = new QCheckBox(tr("Add the scene strips to the stripboard"), this);
    m_lblFromEpisode = new QLabel(tr("From Episode:"), this);
    m_cmbEpisode = new QComboBox(this);
    // A typed title chooses the first entry with exactly that title, any other text none.
    for (QComboBox* box : {m_cmbUnit, m_cmbPhase, m_cmbCalendar, m_cmbEpisode}) {
        takeTypedTitles(box, UnknownTitle::ChoosesNothing);
    }
    m_lblStatus = new QLabel(this);
    auto* cmdSave = new QPushButton(tr("Save"), this);
    cmdSave->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("Title:"), m_tfTitle);
    form->addRow(QString(), m_chkActive);
    form->addRow(tr("Unit:"), m_cmbUnit);
    form->addRow(tr("Phase:"), m_cmbPhase);
    form->addRow(tr("Calendar:"), m_cmbCalendar);
    form->addRow(tr("Notes:"), m_tfNotes);
    form->addRow(QString(), m_chkAddStrips);
    form->addRow(m_lblFromEpisode, m_cmbEpisode);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_lblStatus, 1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(460, 320);
    // Each field takes the length its column allows; a longer text is refused and told here.
    for (const auto& [field, column] :
         {std::pair<QLineEdit*, const char*>{m_tfTitle, "Title"}, {m_tfNotes, "Notes"}}) {
        // A refusal is written to the status label, which therefore has to be created before this
        // loop.
        ColumnTextLimit::apply(field, StripBoard::tableDef(), column, [this](qsizetype limit) {
            m_lblStatus->setText(ColumnTextLimit::refusalMessage(limit));
        });
    }

    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, as it fills and preselects boxes that must already exist.
    fillLists();
}

AddStripBoardViewController::~AddStripBoardViewController() {
    // Gives back what fillLists retained, which is why the production has to outlive the sheet.
    // Outside a series the episode list was not filled and is empty here.
    releaseRecords(m_production, m_calendars, false);
    releaseRecords(m_production, m_episodes, false);
}

void AddStripBoardViewController::fillLists() {
    // Type 2 is handled as a series here, in entries() and in save(). The three tests must agree,
    // or an episode could be demanded while its box is hidden.
    const bool series = m_production.productionType() == 2;
    m_lblFromEpisode->setVisible(series);
    m_cmbEpisode->setVisible(series);
    if (series) {
        retainRecordsAll(m_production, m_episodes);
        sortWithComparison(m_episodes, &sortEpisodesBySortOrder);
        for (const auto& episode : m_episodes) {
            m_cmbEpisode->addItem(episode->episodeNumber());
        }
        // A combo box selects its first item when it is filled from empty. Clearing that makes the
        // episode a deliberate choice, so that save() can tell when none was made.
        m_cmbEpisode->setCurrentIndex(-1);
    }

    // A unit the user holds several roles in is offered once.
    for (const auto& unit :
         unitsForCurrentUserForUnitRoleType(m_production, kUnitRoleScheduleOwner)) {
        // Compared by UUID, keeping the first of each: units A, B, A leave A, B.
        if (std::none_of(m_units.begin(), m_units.end(), [&unit](const UnitPtr& kept) {
                return kept->unitUUID() == unit->unitUUID();
            })) {
            m_units.push_back(unit);
        }
    }
    // Sorted before the box is filled, because the box and the list must share one order.
    mergeSort(m_units, [](const UnitPtr& later, const UnitPtr& earlier) {
        return later->sortOrder() < earlier->sortOrder();
    });
    const QString defaultUnit = defaultUnitForCurrentUser(m_production);
    for (const auto& unit : m_units) {
        m_cmbUnit->addItem(unit->title());
    }
    m_cmbUnit->setCurrentIndex(-1);
    // When the default unit is not among those offered, the box stays at -1 and the user has to
    // choose one before saving.
    for (size_t index = 0; index < m_units.size(); ++index) {
        if (m_units[index]->unitUUID() == defaultUnit) {
            m_cmbUnit->setCurrentIndex(static_cast<int>(index));
            break;
        }
    }

    retainRecordsAll(m_production, m_calendars);
    sortWithComparison(m_calendars, &sortByActiveThenTitle);
    for (const auto& calendar : m_calendars) {
        m_cmbCalendar->addItem(calendar->title());
    }
    // No calendar is preselected, and save() does not ask for one, so leaving this at -1 is a
    // valid entry.
    m_cmbCalendar->setCurrentIndex(-1);

    m_phases = productionPhasesInOrder(m_production);
    for (const auto& phase : m_phases) {
        m_cmbPhase->addItem(phase->title());
    }
    m_cmbPhase->setCurrentIndex(-1);
    for (size_t index = 0; index < m_phases.size(); ++index) {
        // Matched against the fixed, untranslated title. The first such phase is preselected; if
        // no phase bears that title, the box stays empty and validation is told that no phase is
        // chosen.
        if (m_phases[index]->title() == QStringLiteral("Production")) {
            m_cmbPhase->setCurrentIndex(static_cast<int>(index));
            break;
        }
    }
}

NewStripBoardEntries AddStripBoardViewController::entries() const {
    NewStripBoardEntries entries;
    entries.title = m_tfTitle->text();
    entries.active = m_chkActive->isChecked();
    // For this and the other boxes, an index outside the list, -1 included, leaves the UUID as
    // NewStripBoardEntries initialises it. With three units, indexes 0 to 2 are looked up.
    const int unit = m_cmbUnit->currentIndex();
    if (unit >= 0 && unit < static_cast<int>(m_units.size())) {
        entries.unitUUID = m_units[static_cast<size_t>(unit)]->unitUUID();
    }
    const int phase = m_cmbPhase->currentIndex();
    if (phase >= 0 && phase < static_cast<int>(m_phases.size())) {
        entries.phaseUUID = m_phases[static_cast<size_t>(phase)]->phaseUUID();
    }
    const int calendar = m_cmbCalendar->currentIndex();
    if (calendar >= 0 && calendar < static_cast<int>(m_calendars.size())) {
        entries.calendarUUID = m_calendars[static_cast<size_t>(calendar)]->calendarUUID();
    }
    entries.notes = m_tfNotes->text();
    entries.addStrips = m_chkAddStrips->isChecked();
    const int episode = m_cmbEpisode->currentIndex();
    // The episode is filled in whether or not strips are to be added, so a reader of the entries
    // must look at addStrips too.
    if (m_production.productionType() == 2 && episode >= 0 &&
        episode < static_cast<int>(m_episodes.size())) {
        entries.episodeUUID = m_episodes[static_cast<size_t>(episode)]->episodeUUID();
    }
    return entries;
}

QWidget* AddStripBoardViewController::controlForProblem(NewStripBoardProblem problem) const {
    switch (problem) {
        case NewStripBoardProblem::Title:
            return m_tfTitle;
        case NewStripBoardProblem::Unit:
            return m_cmbUnit;
        case NewStripBoardProblem::Phase:
            return m_cmbPhase;
        case NewStripBoardProblem::Episode:
            return m_cmbEpisode;
        case NewStripBoardProblem::None:
            break;
    }
    return nullptr;
}

NewStripBoardProblem AddStripBoardViewController::save() {
    // Validation gets the title's text, but for the boxes just whether something is chosen.
    const NewStripBoardProblem problem =
        NewStripBoard::validate(m_tfTitle->text(), m_cmbUnit->currentIndex() >= 0,
                                m_cmbPhase->currentIndex() >= 0, m_production.productionType() == 2,
                                m_chkAddStrips->isChecked(), m_cmbEpisode->currentIndex() >= 0);
    if (problem == NewStripBoardProblem::None) {
        // Without a handler, entries that pass have no effect beyond the answer None, and the
        // sheet stays open.
        if (m_saveHandler) {
            m_saveHandler(*this);
        }
        return problem;
    }
    // Not null here: None has returned above, and each of the other problems listed in
    // controlForProblem has its control.
    QWidget* control = controlForProblem(problem);
    // One message at a time. The member is a QPointer, so a popover destroyed elsewhere reads as
    // null and the next problem can be shown again.
    if (!m_popover) {
        AlertViewController* alert = AlertViewController::showMessageInPopover(
            AlertViewController::kMessageOnly, tr("Save Stripboard"),
            NewStripBoard::messageForProblem(problem),
            answerWhileAlive(this, [this](AlertAnswer) { closeMessage(); }), control, tr("Ok"));
        // Kept so that closeMessage can close it; with no alert it is null, and the next save
        // tries again.
        m_popover = alert ? alert->parentPopover() : nullptr;
    }
    control->setFocus();
    return problem;
}

void AddStripBoardViewController::setStatus(const QString& text) {
    m_lblStatus->setText(text);
    // Painted at once, so the text appears even if the caller goes on to hold the main thread.
    m_lblStatus->repaint();
}

void AddStripBoardViewController::closeMessage() {
    if (m_popover) {
        m_popover->close();
    }
    // Cleared without waiting for the popover's deletion; a closed one that still existed would
    // keep save() from showing the next message.
    m_popover = nullptr;
}

}  // namespace tarvo
