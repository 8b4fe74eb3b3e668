// The new-strip sheet.

#include "app/scenes/add_strip_sheet.h"
#include "app/common/record_lookup.h"

#include "app/common/production_lists.h"
#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/add_strip_form.h"
#include "brannock/views/custom_view.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/department_group_record.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Refills a box from a record list and chooses the record with the given key. Entries go in
// exactly in list order, because newStripValues() later turns the chosen index back into a key
// through the same list.
template <class R>
void fillCombo(QComboBox* combo, const kestrin::RecordList<R>& records, const QString& key) {
    // Clearing and refilling would otherwise send index changes to the connected slots while the
    // box is half filled. Callers that need those slots to run call them afterwards.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const auto& record : records) {
        combo->addItem(record->title());
    }
    combo->setCurrentIndex(indexOfKey(records, key));
    // With no record chosen, an editable box is emptied so that it shows no text left from before.
    if (combo->currentIndex() < 0 && combo->isEditable()) {
        combo->setEditText(QString());
    }
}

// For the boxes whose lists the user can extend. NoInsert keeps Qt from adding typed text by
// itself on Return; a new entry gets in only through the question asked in fieldEditingFinished().
QComboBox* makeEntryBox(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Typed entries show in capitals.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo](const QString& t) {
        // setText() puts the cursor at the end, so its place is kept and restored; otherwise
        // typing in the middle of a word would jump to the end after one letter. The slot hangs on
        // textEdited, which setText() does not send, so it does not call itself.
        const int position = combo->lineEdit()->cursorPosition();
        combo->lineEdit()->setText(t.toUpper());
        combo->lineEdit()->setCursorPosition(position);
    });
    return combo;
}

}  // namespace

// Works in a fixed order: create the widgets, connect them, then fill the lists and set the
// scene's values. The slots use nearly all the fields, so none may be connected before the fields
// exist.
AddStripSheet::AddStripSheet(kestrin::Production& production, const kestrin::ScenePtr& scene,
                             bool isPartial, const QString& description, QWidget* parent)
    : QWidget(parent), m_production(production), m_scene(scene), m_isPartial(isPartial) {
    setObjectName(QStringLiteral("addStripSheet"));
    setWindowTitle(tr("New Strip"));
    {
        // The holder lives only in this block; the list is copied to the member, which the strip
        // type box relies on for as long as the sheet is open.
        kestrin::RetainedRecords<kestrin::DepartmentGroup> groups(production);
        groups.retainAll();
        m_departmentGroups = groups.list();
    }
    // The comparison gets the later record first and says yes only when its title sorts strictly
    // before the other, so two equal titles never ask for a swap. The sort must come before the
    // box is filled, since box index and list index have to agree.
    kestrin::mergeSort(m_departmentGroups, [](const auto& later, const auto& earlier) {
        return kestrin::sortByTitle(*later, *earlier) < 0;
    });

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_tfTitle = new QLineEdit(this);
    form->addRow(tr("Title:"), m_tfTitle);
    // The strip type, applies-to and phase boxes take a typed title too: when the typing ends,
    // exactly an entry's title chooses it, any other text none.
    m_cmbDepartmentGroup = new QComboBox(this);
    takeTypedTitles(m_cmbDepartmentGroup, UnknownTitle::ChoosesNothing);
    form->addRow(tr("Strip Type:"), m_cmbDepartmentGroup);
    m_cmbDepartment = new QComboBox(this);
    takeTypedTitles(m_cmbDepartment, UnknownTitle::ChoosesNothing);
    form->addRow(tr("Applies To:"), m_cmbDepartment);
    m_cmbPhase = new QComboBox(this);
    takeTypedTitles(m_cmbPhase, UnknownTitle::ChoosesNothing);
    form->addRow(tr("Phase:"), m_cmbPhase);
    m_tfDescription = new QLineEdit(this);
    form->addRow(tr("Description:"), m_tfDescription);
    m_cmbIntExt = makeEntryBox(this);
    form->addRow(tr("INT/EXT:"), m_cmbIntExt);
    m_cmbSet = makeEntryBox(this);
    form->addRow(tr("Set:"), m_cmbSet);
    m_cmbDayNight = makeEntryBox(this);
    form->addRow(tr("Day/Night:"), m_cmbDayNight);
    m_tfContinuityDay = new QLineEdit(this);
    form->addRow(tr("Continuity Day:"), m_tfContinuityDay);
    layout->addLayout(form);

    auto* vTimes = new brannock::CustomView(this);
    vTimes->setBorderWidth(1);
    auto* grid = new QGridLayout(vTimes);
    grid->addWidget(new QLabel(tr("Hours"), vTimes), 0, 1);
    grid->addWidget(new QLabel(tr("Minutes"), vTimes), 0, 2);
    // addTimePair() returns the hours field and hands back the minutes field through the pointer.
    m_tfSetupHours = addTimePair(tr("Set-up"), &m_tfSetupMinutes, grid, 1);
    m_tfShootHours = addTimePair(tr("Shooting"), &m_tfShootMinutes, grid, 2);
    // Fetches the caption that addTimePair() put in row 2, column 0, because updateShootCaption()
    // changes its text with the phase. If the shooting row moves in the grid, this position must
    // move with it.
    m_lblShootDuration = qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget());
    m_tfBreakdownHours = addTimePair(tr("Breakdown"), &m_tfBreakdownMinutes, grid, 3);
    m_tfTotalHours = addTimePair(tr("Total"), &m_tfTotalMinutes, grid, 4);
    // The totals are worked out by normalizeTimes() and cannot be typed, which is why they are
    // missing from the lists of watched and connected fields below.
    m_tfTotalHours->setReadOnly(true);
    m_tfTotalMinutes->setReadOnly(true);
    layout->addWidget(vTimes);

    auto* lengths = new QFormLayout;
    m_tfEighths = new QLineEdit(this);
    NumberFieldLimit::watch({m_tfSetupHours, m_tfSetupMinutes, m_tfShootHours, m_tfShootMinutes,
                             m_tfBreakdownHours, m_tfBreakdownMinutes, m_tfEighths});
    lengths->addRow(tr("Eighths:"), m_tfEighths);
    m_tfPages = new QLineEdit(this);
    m_tfPages->setReadOnly(true);
    lengths->addRow(tr("Pages:"), m_tfPages);
    m_tfNotes = new QLineEdit(this);
    lengths->addRow(tr("Notes:"), m_tfNotes);
    layout->addLayout(lengths);

    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &AddStripSheet::cancel, &AddStripSheet::save);

    // All these fields share one slot, which tells them apart by pointer; a new field needs a
    // branch there too.
    for (QLineEdit* field : {m_tfSetupHours, m_tfSetupMinutes, m_tfShootHours, m_tfShootMinutes,
                             m_tfBreakdownHours, m_tfBreakdownMinutes, m_tfEighths}) {
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { fieldEditingFinished(field); });
    }
    for (QComboBox* combo : {m_cmbIntExt, m_cmbSet, m_cmbDayNight}) {
        // The signal comes from the box's inner line edit, but the box itself is passed on, as
        // fieldEditingFinished() compares against the boxes.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, combo] { fieldEditingFinished(combo); });
    }
    // Changing the strip type rebuilds the applies-to choices, which depend on it.
    connect(m_cmbDepartmentGroup, &QComboBox::currentIndexChanged, this,
            &AddStripSheet::reloadDepartments);
    connect(m_cmbPhase, &QComboBox::currentIndexChanged, this, &AddStripSheet::updateShootCaption);

    // The scene's values as the defaults.
    m_tfDescription->setText(description);
    reloadKeptLists();
    {
        // Blocked so that reloadDepartments() doesn't run for the passing states of the fill; it
        // is called once below, when the default group has been chosen.
        const QSignalBlocker blocker(m_cmbDepartmentGroup);
        m_cmbDepartmentGroup->clear();
        for (const auto& group : m_departmentGroups) {
            m_cmbDepartmentGroup->addItem(group->title());
        }
        m_cmbDepartmentGroup->setCurrentIndex(
            indexOfKey(m_departmentGroups,
                       kestrin::settingValueForKey(
                           production, QString::fromLatin1(kestrin::TRDefaultDepartmentGroup))));
    }
    reloadDepartments();
    const auto productionPhase = kestrin::getProductionPhase(production);
    // reloadKeptLists() has filled the phase box without choosing a phase, so the production phase
    // is chosen here, if there is one.
    m_cmbPhase->setCurrentIndex(indexOfKey(keptList<kestrin::Phase>(production),
                                           productionPhase ? productionPhase->key() : QString()));
    // Called directly because the line above sends no signal when the index stays as it was, for
    // instance when no phase is found.
    updateShootCaption();
    const auto user = production.currentUser();
    // The proposed title depends on the current user; without one the scene number alone is
    // offered.
    m_tfTitle->setText(user ? proposedStripTitle(production, *scene, *user) : scene->sceneNumber());
    // The two-part result is borrowed from the time fields: here `hours` holds the eighths and
    // `minutes` the pages made from them.
    const TimeFields eighths = eighthsFields(QString::number(scene->scriptedEighths()));
    m_tfEighths->setText(eighths.hours);
    m_tfPages->setText(eighths.minutes);
    m_tfContinuityDay->setText(scene->scriptDay());
}

AddStripSheet::~AddStripSheet() = default;

// Adds one grid row: caption in column 0, hours in 1, minutes in 2. All three belong to the grid's
// parent widget, which deletes them.
QLineEdit* AddStripSheet::addTimePair(const QString& caption, QLineEdit** minutes,
                                      QGridLayout* grid, int row) {
    QWidget* owner = grid->parentWidget();
    grid->addWidget(new QLabel(caption, owner), row, 0);
    auto* hours = new QLineEdit(owner);
    *minutes = new QLineEdit(owner);
    grid->addWidget(hours, row, 1);
    grid->addWidget(*minutes, row, 2);
    return hours;
}

QDialog* AddStripSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddStripSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

// Fills the four boxes from the production's lists and chooses the scene's own INT/EXT, set and
// day/night. The phase gets no key, so whoever calls this must choose the phase again afterwards.
void AddStripSheet::reloadKeptLists() {
    fillCombo(m_cmbPhase, keptList<kestrin::Phase>(m_production), QString());
    fillCombo(m_cmbIntExt, keptList<kestrin::IntExt>(m_production), m_scene->intExtUUID());
    fillCombo(m_cmbSet, keptList<kestrin::SceneLocation>(m_production),
              m_scene->sceneLocationUUID());
    fillCombo(m_cmbDayNight, keptList<kestrin::DayNight>(m_production), m_scene->dayNightUUID());
}

// Replaces the list and the box together, so that an index in the box always points into the
// m_departments it was filled from.
void AddStripSheet::reloadDepartments() {
    const auto user = m_production.currentUser();
    // The choice for everyone is offered only when there is a current user and that user may make
    // it; with no user the second test is not run.
    m_departments = appliesToChoices(
        m_production, keyAtIndex(m_departmentGroups, m_cmbDepartmentGroup->currentIndex()),
        user && userMayApplyToEveryone(m_production, *user));
    m_cmbDepartment->clear();
    for (const auto& department : m_departments) {
        m_cmbDepartment->addItem(department->title());
    }
    // A new strip type always goes back to the first choice, even if the earlier choice is still
    // in the list. With an empty list nothing is chosen, and save() takes that as a missing
    // applies-to.
    m_cmbDepartment->setCurrentIndex(m_departments.empty() ? -1 : 0);
}

// The same pair of fields means shooting time in the production phase and plain duration in any
// other. With no phase chosen the caption is "Duration" too.
void AddStripSheet::updateShootCaption() {
    const auto phases = keptList<kestrin::Phase>(m_production);
    const int index = m_cmbPhase->currentIndex();
    // The index is tested at both ends before it is used: it is -1 when nothing is chosen, and the
    // list is fetched anew here, so its length is not taken for granted.
    const bool production = index >= 0 && index < static_cast<int>(phases.size()) &&
                            phases[static_cast<size_t>(index)]->productionPhaseFlag() == 1;
    if (m_lblShootDuration) {
        m_lblShootDuration->setText(production ? tr("Shooting") : tr("Duration"));
    }
}

// Turns one pair of fields into minutes and writes it back in normal form, then adds up the three
// pairs again for the total.
void AddStripSheet::normalizeTimes(QLineEdit* hours, QLineEdit* minutes) {
    const TimeFields fields = timeFieldsForMinutes(minutesOfFields(hours->text(), minutes->text()));
    hours->setText(fields.hours);
    minutes->setText(fields.minutes);
    // Reads the fields after the pair above has been rewritten. With a set-up of 1:30, shooting of
    // 2:45 and breakdown of 0:20, this is (1 + 2 + 0) * 60 + 30 + 45 + 20 = 275 minutes.
    const qint64 total = (kestrin::longLongValue(m_tfSetupHours->text()) +
                          kestrin::longLongValue(m_tfShootHours->text()) +
                          kestrin::longLongValue(m_tfBreakdownHours->text())) *
                             60 +
                         kestrin::longLongValue(m_tfSetupMinutes->text()) +
                         kestrin::longLongValue(m_tfShootMinutes->text()) +
                         kestrin::longLongValue(m_tfBreakdownMinutes->text());
    const TimeFields sum = timeFieldsForMinutes(total);
    m_tfTotalHours->setText(sum.hours);
    m_tfTotalMinutes->setText(sum.minutes);
}

// Opens a message beside `anchor` and returns at once; the answer comes later through `act`. Calls
// without an `act` are for messages that only need to be closed.
void AddStripSheet::showAlert(const QString& name, const QString& title, const QString& message,
                              const QString& button1, const QString& button2, QWidget* anchor,
                              void (AddStripSheet::*act)(AlertAnswer button)) {
    auto* alert =
        new AlertViewController(name, title, message, button1, button2, QString(), 1, 0, this);
    alert->setAnswer(answerWhileAlive(this, [this, alert, act](AlertAnswer button) {
        alert->dismiss();
        // Cleared before `act` runs, because save() takes a set m_popover as a message that is
        // still open.
        m_popover.clear();
        if (act) {
            (this->*act)(button);
        }
    }));
    m_popover = alert->showInPopover(anchor);
}

// The one place where an entry is tidied when its editing ends. The signals come here, and save()
// calls it directly for the numbers. A time field of either kind normalizes its whole pair and the
// total.
void AddStripSheet::fieldEditingFinished(QWidget* field) {
    if (field == m_tfSetupHours || field == m_tfSetupMinutes) {
        normalizeTimes(m_tfSetupHours, m_tfSetupMinutes);
    } else if (field == m_tfShootHours || field == m_tfShootMinutes) {
        normalizeTimes(m_tfShootHours, m_tfShootMinutes);
    } else if (field == m_tfBreakdownHours || field == m_tfBreakdownMinutes) {
        normalizeTimes(m_tfBreakdownHours, m_tfBreakdownMinutes);
    } else if (field == m_tfEighths) {
        // Rewrites the typed eighths and derives the read-only pages from the same text, so the
        // two fields cannot drift apart.
        const TimeFields eighths = eighthsFields(m_tfEighths->text());
        m_tfEighths->setText(eighths.hours);
        m_tfPages->setText(eighths.minutes);
    } else if (field == m_cmbIntExt) {
        const QString text = m_cmbIntExt->currentText();
        // The tests run from cheap to costly: an empty text is accepted as no choice, then the
        // box's own entries are tried, then the production is asked. The question appears only if
        // all of them fail. selectTypedEntry() also chooses the entry it finds, so its place in
        // this chain matters.
        if (!text.isEmpty() && !selectTypedEntry(m_cmbIntExt, Qt::MatchFixedString) &&
            !kestrin::intExtExistsForTitle(m_production, text)) {
            showAlert(QStringLiteral("addIntExt"), tr("INT/EXT"),
                      tr("The INT/EXT you entered is not in the list. Do you want to add it?"),
                      tr("Yes"), tr("No"), m_cmbIntExt, &AddStripSheet::answerAddIntExt);
        }
    } else if (field == m_cmbDayNight) {
        const QString text = m_cmbDayNight->currentText();
        // Works as for INT/EXT: Qt::MatchFixedString ignores case, so "night" finds "NIGHT".
        if (!text.isEmpty() && !selectTypedEntry(m_cmbDayNight, Qt::MatchFixedString) &&
            !kestrin::dayNightExistsForTitle(m_production, text)) {
            showAlert(QStringLiteral("addDayNight"), tr("Day/Night"),
                      tr("The Day/Night you entered is not in the list. Do you want to add it?"),
                      tr("Yes"), tr("No"), m_cmbDayNight, &AddStripSheet::answerAddDayNight);
        }
    } else if (field == m_cmbSet) {
        const QString text = m_cmbSet->currentText();
        // Unlike INT/EXT and day/night, an empty set is answered with a message. No `act` is
        // passed, so closing it changes nothing in the box.
        if (text.isEmpty()) {
            showAlert(AlertViewController::kMessageOnly, tr("Set"), tr("The Set cannot be blank."),
                      tr("Ok"), QString(), m_cmbSet);
        } else if (!selectTypedEntry(m_cmbSet, Qt::MatchExactly | Qt::MatchCaseSensitive) &&
                   !kestrin::sceneLocationExistsForTitle(m_production, text)) {
            showAlert(QStringLiteral("addSet"), tr("Set"),
                      tr("The Set you entered is not in the list. Do you want to add it?"),
                      tr("Yes"), tr("No"), m_cmbSet, &AddStripSheet::answerAddSet);
        }
    }
}

bool AddStripSheet::selectTypedEntry(QComboBox* combo, Qt::MatchFlags match) {
    // A typed text is the entry of that title: INT/EXT and day/night without regard to case, a
    // set only exactly.
    const QString text = combo->currentText();
    // When nothing matches, the box is left as it is, so the caller can still read the typed text
    // for its question.
    const int index = combo->findText(text, match);
    if (index < 0) {
        return false;
    }
    // Choosing the entry also replaces the typed text with the entry's own spelling. The box's
    // index signals are held back, as this is a correction and not a new choice by the user.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
    return true;
}

// Only the first button adds the record. Anything else, or an add that gives no record, leaves the
// box with the typed text and no entry chosen, so leaving the field again asks again.
void AddStripSheet::answerAddIntExt(AlertAnswer button) {
    const auto added = button == AlertAnswer::First
                           ? kestrin::addIntExt(m_production, m_cmbIntExt->currentText().toUpper())
                           : nullptr;
    // Must be read before fillCombo(), which clears the box and its text.
    const QString typed = m_cmbIntExt->currentText();
    // The list is fetched after the add, so that the new record can be found by its key and
    // chosen.
    fillCombo(m_cmbIntExt, keptList<kestrin::IntExt>(m_production),
              added ? added->key() : QString());
    if (!added) {
        {
            const QSignalBlocker blocker(m_cmbIntExt);
            m_cmbIntExt->setCurrentIndex(-1);
            m_cmbIntExt->setEditText(m_cmbIntExt->currentText());
        }
        // setEditText() changes only the text shown and chooses no entry, even if the text equals
        // one.
        m_cmbIntExt->setEditText(typed);
    }
}

// Follows answerAddIntExt(): add in capitals on the first button, refill, and put the typed text
// back when nothing was added.
void AddStripSheet::answerAddDayNight(AlertAnswer button) {
    const auto added =
        button == AlertAnswer::First
            ? kestrin::addDayNight(m_production, m_cmbDayNight->currentText().toUpper())
            : nullptr;
    const QString typed = m_cmbDayNight->currentText();
    fillCombo(m_cmbDayNight, keptList<kestrin::DayNight>(m_production),
              added ? added->key() : QString());
    if (!added) {
        m_cmbDayNight->setEditText(typed);
    }
}

void AddStripSheet::answerAddSet(AlertAnswer button) {
    // This add returns a key and not a record, so an empty key stands both for a declined question
    // and for a set that wasn't added.
    const QString key =
        button == AlertAnswer::First
            ? kestrin::addSceneLocation(m_production, m_cmbSet->currentText().toUpper())
            : QString();
    const QString typed = m_cmbSet->currentText();
    fillCombo(m_cmbSet, keptList<kestrin::SceneLocation>(m_production), key);
    if (key.isEmpty()) {
        m_cmbSet->setEditText(typed);
    }
}

// Tidies the numbers, checks the required choices, and then either points at the first problem or
// hands over to the delegate. It does not close the sheet; the delegate does that through
// dismiss().
void AddStripSheet::save() {
    // One field of each pair is enough, since its partner is normalized along with it. This makes
    // the fields hold normal values even when no editing signal came before the save.
    for (QWidget* field :
         {static_cast<QWidget*>(m_tfSetupHours), static_cast<QWidget*>(m_tfShootHours),
          static_cast<QWidget*>(m_tfBreakdownHours), static_cast<QWidget*>(m_tfEighths)}) {
        fieldEditingFinished(field);
    }
    const AddStripRefusal refusal =
        checkNewStrip(m_tfTitle->text(), m_cmbDepartmentGroup->currentIndex() >= 0,
                      m_cmbDepartment->currentIndex() >= 0, m_cmbPhase->currentIndex() >= 0);
    if (refusal != AddStripRefusal::None) {
        // The message and the focus can go to different boxes: a missing applies-to is shown
        // beside the strip type, whose choice fills that list, while the focus goes to the
        // applies-to box itself.
        QWidget* anchor = refusal == AddStripRefusal::Title   ? static_cast<QWidget*>(m_tfTitle)
                          : refusal == AddStripRefusal::Phase ? m_cmbPhase
                                                              : m_cmbDepartmentGroup;
        QWidget* focus =
            refusal == AddStripRefusal::AppliesTo ? static_cast<QWidget*>(m_cmbDepartment) : anchor;
        if (m_popover) {
            // A message is open already: this Save only moves the focus.
            focus->setFocus();
            return;
        }
        // The last text is the fallback, so a new kind of refusal would show the applies-to
        // message until it gets its own case.
        const QString message =
            refusal == AddStripRefusal::Title       ? tr("The strip title cannot be blank.")
            : refusal == AddStripRefusal::StripType ? tr("Please select a Strip Type.")
            : refusal == AddStripRefusal::Phase     ? tr("Please select a Phase.")
                                                    : tr("Please select an Applies To.");
        showAlert(AlertViewController::kMessageOnly, tr("Save Scene Strip"), message, tr("Ok"),
                  QString(), anchor);
        // Set after the message has been opened, so that the field to correct is the one left with
        // the focus.
        focus->setFocus();
        return;
    }
    // The delegate gets the sheet and not the values, so it can read them with newStripValues()
    // while the fields still exist.
    if (m_delegate) {
        m_delegate->saveStrip(this);
    }
}

void AddStripSheet::cancel() {
    if (m_delegate) {
        m_delegate->cancelStripAdd(this);
    }
}

// Only reads the fields, without tidying or checking them; save() does both before it calls the
// delegate, so values read at another time may be incomplete.
kestrin::NewStripValues AddStripSheet::newStripValues() const {
    kestrin::NewStripValues values;
    values.title = m_tfTitle->text();
    // Each box index is turned into a key through the list that filled the box. The kept lists are
    // fetched again here, so this holds only while their order is the same as at the last fill;
    // after a change to a list its box must be refilled.
    values.phaseUUID =
        keyAtIndex(keptList<kestrin::Phase>(m_production), m_cmbPhase->currentIndex());
    values.departmentGroupUUID =
        keyAtIndex(m_departmentGroups, m_cmbDepartmentGroup->currentIndex());
    values.intExtUUID =
        keyAtIndex(keptList<kestrin::IntExt>(m_production), m_cmbIntExt->currentIndex());
    values.dayNightUUID =
        keyAtIndex(keptList<kestrin::DayNight>(m_production), m_cmbDayNight->currentIndex());
    values.sceneLocationUUID =
        keyAtIndex(keptList<kestrin::SceneLocation>(m_production), m_cmbSet->currentIndex());
    values.isPartial = m_isPartial;
    values.description = m_tfDescription->text();
    values.notes = m_tfNotes->text();
    // Each pair of hours and minutes is stored as minutes alone; the total is not passed on, as it
    // follows from the three.
    values.estimatedSetupMinutes =
        minutesOfFields(m_tfSetupHours->text(), m_tfSetupMinutes->text());
    values.durationMinutes = minutesOfFields(m_tfShootHours->text(), m_tfShootMinutes->text());
    values.estimatedBreakdownMinutes =
        minutesOfFields(m_tfBreakdownHours->text(), m_tfBreakdownMinutes->text());
    // Only the eighths are handed over; the pages shown beside them are derived and never read
    // back.
    values.stripEighths = kestrin::longLongValue(m_tfEighths->text());
    values.continuityDay = m_tfContinuityDay->text();
    return values;
}

}  // namespace tarvo
