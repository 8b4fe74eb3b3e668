/*
 * Runs a sheet in which people are picked from a table, and passes the sheet to a delegate when
 * Save accepts the picks. The picks live in m_selection; m_model shows them in the table, and the
 * search, the lock and newly made people all act on that one selection. A refused pick comes back
 * from validate() as a problem with a row number and is shown in a popover beside that row. New
 * people come from one of two editor sheets, depending on the additional-crew mode, and both
 * routes end in listNewEntry().
 */
#include "app/crew_views/unit_select_participants_view_controller.h"

#include "app/common/search_field.h"
#include "app/crew_views/add_to_strips_delegate.h"
#include "app/crew_views/crew_choice_delegate.h"
#include "app/crew_views/crew_selection_model.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/department.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// The lock's two template images, drawn in the text colour: a padlock with its shackle closed,
// or lifted with its left leg out of the body.
QIcon lockImage(const QColor& color, bool open) {
    constexpr int kSide = 16;
    QPixmap image(kSide, kSide);
    // A new QPixmap has undefined contents, so it is made transparent before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.6));
    painter.setBrush(Qt::NoBrush);
    const qreal lift = open ? 3.0 : 0.0;
    const QRectF arc(4.5, 3.0 - lift, 7.0, 7.0);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the circle.
    painter.drawArc(arc, 0, 180 * 16);
    // The legs start at the arc's middle height. Closed, that is 3 + 3.5 = 6.5 and both legs run
    // down to the body at 8. Open, it is 3.5: the right leg still reaches 8, while the left stops
    // at 5 and leaves a gap of 3.
    const qreal top = arc.center().y();
    constexpr qreal kBodyTop = 8.0;
    painter.drawLine(QPointF(arc.right(), top), QPointF(arc.right(), kBodyTop));
    painter.drawLine(QPointF(arc.left(), top), QPointF(arc.left(), open ? top + 1.5 : kBodyTop));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(2.5, kBodyTop, 11.0, 7.0), 1.5, 1.5);
    return QIcon(image);
}

}  // namespace

// The additional-crew title is moved into m_selection, so the body must read it back from there;
// the parameter no longer holds it. A null title means the sheet picks for a unit.
UnitSelectParticipantsViewController::UnitSelectParticipantsViewController(
    kestrin::Production& production, kestrin::MasterData* masterData, const QString& unitUUID,
    const QString& defaultDepartmentUUID, QWidget* parent,
    kestrin::DepartmentParticipantTitlePtr additionalCrewTitle)
    : QWidget(parent),
      m_production(production),
      m_masterData(masterData),
      m_selection(production, masterData, unitUUID, defaultDepartmentUUID,
                  std::move(additionalCrewTitle)),
      m_defaultDepartmentUUID(defaultDepartmentUUID) {
    setObjectName(QStringLiteral("UnitSelectParticipantsViewController"));
    setWindowTitle(tr("Add Production/Crew"));
    // For a unit its name; in additional-crew mode the department and title people are picked
    // for.
    const auto& title = m_selection.additionalCrewTitle();
    const auto department =
        title ? kestrin::getRecordForUUID<kestrin::Department>(production, title->departmentUUID())
              : nullptr;
    // Department "Camera" and title "Loader" give "Camera - Loader"; if the department record is
    // not found, the text is " - Loader". Both values go into one arg() call, so a "%2" inside a
    // department's name is not taken for a placeholder.
    const QString pickedFor =
        title ? QStringLiteral("%1 - %2").arg(department ? department->title() : QString(),
                                              title->title())
              : kestrin::titleForUnitUUID(production, unitUUID);
    m_lblTitle = new QLabel(tr("Select Production/Crew for %1").arg(pickedFor), this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont heading = m_lblTitle->font();
    heading.setBold(true);
    m_lblTitle->setFont(heading);
    m_search = newSearchField(this, tr("Search"));
    m_search->installEventFilter(this);
    // The lock: closed, only the production's people are listed; opened, the saved participants
    // too.
    m_cmdUnlock = new QToolButton(this);
    m_cmdUnlock->setObjectName(QStringLiteral("cmdUnlock"));
    m_cmdUnlock->setCheckable(true);
    m_cmdUnlock->setAutoRaise(true);
    // Without master data the lock cannot be clicked open, so the list stays with the production's
    // people.
    m_cmdUnlock->setEnabled(masterData != nullptr);
    const QColor ink = palette().color(QPalette::ButtonText);
    m_lockedImage = lockImage(ink, false);
    m_unlockedImage = lockImage(ink, true);
    m_cmdUnlock->setIcon(m_lockedImage);
    m_model = new CrewSelectionModel(m_selection, this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(CrewSelectionModel::Picked, 28);
    m_table->setColumnWidth(CrewSelectionModel::Name, 140);
    m_table->setColumnWidth(CrewSelectionModel::Department, 150);
    m_table->setColumnWidth(CrewSelectionModel::Title, 150);
    // This relies on the role columns standing next to each other in the enum, from
    // RoleParticipant to RoleCallSheetReviewer.
    for (int column = CrewSelectionModel::RoleParticipant;
         column <= CrewSelectionModel::RoleCallSheetReviewer; ++column) {
        m_table->resizeColumnToContents(column);
    }
    m_table->resizeColumnToContents(CrewSelectionModel::Strips);
    m_table->setColumnWidth(CrewSelectionModel::Address, 140);
    m_table->setColumnWidth(CrewSelectionModel::CityStateCountry, 140);
    m_table->setColumnWidth(CrewSelectionModel::Email, 160);
    // In additional-crew mode only the people count: the department title is the sheet's, and no
    // role or strip is chosen.
    if (m_selection.selectingForAdditionalCrew()) {
        // The range includes both ends and follows the enum's order, so a column added between
        // Department and Strips is hidden in this mode too.
        for (int column = CrewSelectionModel::Department; column <= CrewSelectionModel::Strips;
             ++column) {
            m_table->setColumnHidden(column, true);
        }
    }
    // A view does not take ownership of its item delegates; making the table their parent is what
    // frees them.
    m_table->setItemDelegateForColumn(CrewSelectionModel::Strips, new AddToStripsDelegate(m_table));
    auto* choices = new CrewChoiceDelegate(m_table);
    m_table->setItemDelegateForColumn(CrewSelectionModel::Department, choices);
    m_table->setItemDelegateForColumn(CrewSelectionModel::Title, choices);
    // A click on a department or title cell opens its choices.
    m_table->setEditTriggers(QAbstractItemView::CurrentChanged |
                             QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    m_problem = new QLabel(this);
    m_problem->setStyleSheet(QStringLiteral("color: #a00;"));
    m_cmdAddParticipant = new QPushButton(tr("Add Participant"), this);
    // In a dialog, a focused auto-default button becomes the one Return presses. Turning that off
    // leaves the key to Save.
    m_cmdAddParticipant->setAutoDefault(false);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    // Return saves, never cancels the picks.
    cancelButton->setAutoDefault(false);
    m_cmdSave = new QPushButton(tr("Save"), this);
    m_cmdSave->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_search, 1);
    top->addWidget(m_cmdUnlock);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAddParticipant);
    // The stretch gives the message label the spare width, which keeps Add Participant at the left
    // and Cancel and Save at the right even while the label is empty.
    buttons->addWidget(m_problem, 1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setMinimumSize(812, 490);

    // The search applies when its editing ends; typing alone does not filter.
    connect(m_search, &QLineEdit::editingFinished, this,
            [this] { m_model->applySearchText(m_search->text()); });
    // The flag is set before the search is applied again, so the refreshed rows follow the new
    // lock state. The text is read from the field itself, so words typed but not yet finished
    // count as well.
    connect(m_cmdUnlock, &QToolButton::toggled, this, [this](bool include) {
        m_cmdUnlock->setIcon(include ? m_unlockedImage : m_lockedImage);
        m_selection.setIncludeSaved(include);
        m_model->applySearchText(m_search->text());
    });
    connect(m_cmdSave, &QPushButton::clicked, this, &UnitSelectParticipantsViewController::save);
    connect(m_cmdAddParticipant, &QPushButton::clicked, this,
            &UnitSelectParticipantsViewController::addParticipant);
    // A row being mended: the refusal it answered no longer stands.
    connect(m_model, &QAbstractItemModel::dataChanged, m_problem, &QLabel::clear);
    // Cancel closes the sheet without calling the delegate.
    connect(cancelButton, &QPushButton::clicked, this, [this] { SheetHost::dismissSheet(this); });
}

// Left to Qt, these children would be deleted in the QWidget base destructor, which runs after
// m_selection has been destroyed. The table goes first because it reads the model, and it takes
// its item delegates along. Deleting a child also removes it from its parent, so nothing is
// deleted twice.
UnitSelectParticipantsViewController::~UnitSelectParticipantsViewController() {
    // The table, an open choice editor and the model read the selection: they go before it does.
    delete m_table;
    delete m_model;
}

bool UnitSelectParticipantsViewController::eventFilter(QObject* watched, QEvent* event) {
    // Return ends the search's editing; it reaches no button, so it neither saves nor cancels.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true keeps the key from the line edit, which then sends no editingFinished
            // for it, so the search has to be applied here.
            m_model->applySearchText(m_search->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UnitSelectParticipantsViewController::save() {
    if (!m_selection.selectingForAdditionalCrew()) {
        if (const auto problem = m_selection.validate()) {
            showProblem(*problem);
            return;
        }
    }
    // The label is cleared before the delegate runs, because the delegate may call
    // showWriteFailure() during the call and a later clear would wipe that message.
    m_problem->clear();
    if (m_delegate) {
        // The sheet does not close itself. The delegate may dismiss it here, so no member is used
        // after this call.
        m_delegate->unitSelectParticipantsDidSave(this);
    }
}

void UnitSelectParticipantsViewController::showWriteFailure() {
    // The text stays until a cell of the table changes or a later save() gets past validation.
    m_problem->setText(tr("The crew could not be added."));
}

void UnitSelectParticipantsViewController::showProblem(const UnitCrewSelection::Problem& problem) {
    // An earlier refusal is closed first, so that two messages do not stand side by side.
    if (m_popover) {
        m_popover->close();
    }
    // Beside the row, at the right-hand edge of its rectangle; the role message further down,
    // where the row's role boxes stand.
    const QModelIndex first = m_model->index(problem.row, 0);
    m_table->selectRow(problem.row);
    // Scrolling must come before visualRect(), which answers in viewport coordinates and depends
    // on the scroll position.
    m_table->scrollTo(first);
    // The first and last cells are joined into one rectangle across the whole row. problem.row is
    // used directly as a model row, so the selection and the model must keep the same row order.
    QRect row = m_table->visualRect(first).united(
        m_table->visualRect(m_model->index(problem.row, m_model->columnCount() - 1)));
    if (problem.aboutRoles) {
        // Only the anchor moves: a row whose top is at y 120 gets its popover placed as if the top
        // were at 170, with x and size unchanged.
        row.translate(0, 50);
    }
    auto* alert =
        new AlertViewController(AlertViewController::kMessageOnly, tr("Save Selected Crew"),
                                problem.message, tr("Ok"), QString(), QString(), 1, 0, this);
    // The sheet may be destroyed before the alert is answered, so it is held through a QPointer
    // and checked. m_popover is emptied on the answer, so popover() returns null at once rather
    // than when the popover object is deleted.
    alert->setAnswer(
        [alert, sheet = QPointer<UnitSelectParticipantsViewController>(this)](AlertAnswer) {
            alert->dismiss();
            if (sheet) {
                sheet->m_popover = nullptr;
            }
        });
    m_popover = alert->showInPopoverRelativeToRect(row, m_table->viewport());
}

void UnitSelectParticipantsViewController::addParticipant() {
    if (m_selection.selectingForAdditionalCrew()) {
        // A person of a shoot day's additional crew: the participant editor without department,
        // title, file owner or script manager.
        auto participant = kestrin::newParticipant();
        participant->setProductionUUID(m_production.productionUUID());
        auto* editor = new ParticipantsAddEditParticipantViewController(
            &m_production, m_masterData, participant, nullptr, nullptr, true);
        editor->setFinished([this, editor](bool saved) {
            // The person is taken out of the form before the editor is dismissed, since the editor
            // may not outlive that call.
            const kestrin::ParticipantPtr made = editor->form().participant();
            SheetHost::dismissSheet(editor);
            if (saved && made) {
                listNewEntry(m_selection.entryForNewParticipant(made));
            }
        });
        SheetHost::presentAsSheet(editor, this);
        return;
    }
    auto member = kestrin::newUnitParticipant();
    // The unit and department are set before the editor is built, because its form expects a new
    // member to carry both.
    member->setUnitUUID(m_selection.unitUUID());
    member->setDepartmentUUID(m_defaultDepartmentUUID);
    auto* editor = new UnitAddEditParticipantViewController(m_production, m_masterData, member);
    // The result comes back through the DidSave and DidCancel methods below, so the delegate is
    // set before the sheet is shown.
    editor->setDelegate(this);
    SheetHost::presentAsSheet(editor, this);
}

void UnitSelectParticipantsViewController::unitAddEditParticipantViewControllerDidCancel(
    UnitAddEditParticipantViewController* sheet) {
    // Nothing is added to the selection, so the earlier picks stay as they were.
    SheetHost::dismissSheet(sheet);
}

void UnitSelectParticipantsViewController::unitAddEditParticipantViewControllerDidSave(
    UnitAddEditParticipantViewController* sheet) {
    // This reference points into the editor sheet, so the entry is built from it before the sheet
    // is dismissed.
    const UnitMemberEditorForm& form = sheet->form();
    const auto entry = m_selection.entryForNewMember(
        form.participant(), form.member()->departmentUUID(),
        form.member()->departmentParticipantTitleUUID(), form.roles());
    SheetHost::dismissSheet(sheet);
    listNewEntry(entry);
}

void UnitSelectParticipantsViewController::listNewEntry(const SelectParticipantForUnitPtr& entry) {
    m_model->addEntry(entry);
    // The row is looked up after the entry is added, since sorting may place it anywhere in the
    // list. A negative row means the person is not among the shown rows, and the table then does
    // not scroll.
    const int row = m_selection.rowOfParticipantUUID(entry->participantUUID());
    if (row >= 0) {
        m_table->scrollTo(m_model->index(row, CrewSelectionModel::Name));
    }
}

}  // namespace tarvo
