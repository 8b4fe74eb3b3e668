// The strip window's questions and what their answers do: copy, boneyard, phase, type, location,
// new list values and characters for the scenes; the scenes picker and the locations picker.

#include "app/common/production_lists.h"
#include "app/common/scene_script_view.h"
#include "app/locations/location_from_master.h"
#include "app/locations/locations_view.h"
#include "app/locations/locations_window.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/strip_editor/strip_crew_pane.h"
#include "app/strip_editor/strip_rights.h"
#include "app/strip_editor/strip_window.h"
#include "brannock/views/select_date_view_controller.h"
#include "kestrin/breakdown/strip_breakdown_writes.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/date_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/single_save.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/location.h"
#include "kestrin/records/phase.h"
#include "kestrin/scenes/strip_edits.h"
#include "kestrin/stripboards/strip_board_moves.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tarvo {

namespace {

// Turns clicks in the strip window into questions, pickers and sheets, and their answers into
// writes on the production. A handler that writes opens a kestrin::UnitOfWork, or lets writeStrip
// do so, commits it and refreshes what depends on the change; a failed write ends in writeFailed,
// which puts the strip back and redraws it. m_question and m_pickerPopover hold what is open,
// while m_addingCharacters and m_stripExtraToCopy carry data from a first write to a follow-up
// answer. Requests to a board go through one function object, kept in a static here and so shared
// by the strip windows of the process.
StripWindow::StripBoardInserter& stripBoardInserter() {
    static StripWindow::StripBoardInserter inserter;
    return inserter;
}

}  // namespace

// Replaces the function for the whole process, not for one window. Until a function is set, or
// after an empty one is set, askStripBoard answers NoWindow.
void StripWindow::setStripBoardInserter(StripBoardInserter inserter) {
    stripBoardInserter() = std::move(inserter);
}

// Passes a request about the shown strip to the board this window was opened from. NoWindow also
// stands for "no strip shown", "opened from no board" and "no inserter set", so a caller that
// treats these differently has to test for them itself, as moveToBoneyardAnswered does with the
// board key.
StripWindow::StripBoardAnswer StripWindow::askStripBoard(StripBoardRequest request) {
    // The board may make this window show another strip while it works: it gets copies.
    const QString board = m_sourceStripBoardUUID;
    const QString strip = m_stripUUID;
    if (!m_strip || board.isEmpty() || !stripBoardInserter()) {
        return StripBoardAnswer::NoWindow;
    }
    return stripBoardInserter()(m_document, board, strip, request);
}

void StripWindow::stripboardInsertSceneStrip() {
    askStripBoard(StripBoardRequest::InsertSceneStrip);
}

void StripWindow::stripboardInsertToDo() {
    askStripBoard(StripBoardRequest::InsertToDo);
}

// Shows one question at a time, in a popover at the control or, without one, at the window. The
// answer function gets the position of the button and not its meaning, so the order of button1 and
// button2 must agree with the test in the handler: copyStrip puts Yes first and tests for First,
// removeLocation puts No first and tests for Second.
void StripWindow::showQuestion(const QString& name, const QString& title, const QString& message,
                               const QString& button1, const QString& button2, QWidget* control,
                               AlertViewController::Answer answer) {
    // A question still open is dismissed before the new one takes its place in m_question.
    if (m_question) {
        m_question->dismiss();
    }
    m_question = new AlertViewController(name, title, message, button1, button2, QString(), 1, 0);
    m_question->setAnswer(
        answerWhileAlive(this, [this, alert = m_question.data(), answer](AlertAnswer button) {
            // The alert is closed and m_question emptied before the answer runs, because an answer
            // may itself show a message through showQuestion, which would otherwise find the old
            // alert still there.
            alert->dismiss();
            // An alert that was already replaced must not clear the pointer to its successor.
            if (alert == m_question) {
                m_question = nullptr;
            }
            // The strip can go away while the question is open. The answer is then dropped, which
            // is why handlers such as copyStripAnswered use m_strip without testing it again.
            if (answer && m_strip) {
                answer(button);
            }
        }));
    m_question->showInPopover(control ? control : this);
}

// Takes the same path as a question, so a message also replaces an open question. It passes no
// answer function, and pressing Ok just closes it.
void StripWindow::showMessage(const QString& title, const QString& message, QWidget* control) {
    showQuestion(AlertViewController::kMessageOnly, title, message, tr("Ok"), QString(), control);
}

// Common end of a failed write. Callers have rolled back their unit of work or had writeStrip do
// it; what remains is the strip in memory, which may still carry the refused value.
void StripWindow::writeFailed(QWidget* control) {
    // What is stored is shown again, from the strip put back (the file may still be locked); the
    // data layer has logged the cause.
    if (m_strip) {
        // Must come before showStrip, which would otherwise draw the value that was not saved.
        kestrin::putBackAfterFailedSave(m_production, *m_strip);
    }
    showStrip();
    showMessage(tr("Strip"), changeNotSavedMessage(control ? control : this), control);
}

void StripWindow::copyStrip() {
    // Taking the focus from a header field ends its editing, so a text just typed is saved before
    // the question about the copy appears.
    setFocus();
    showQuestion(QStringLiteral("copyStrip"), tr("Copy Strip"),
                 tr("Are you sure you want to duplicate this strip?"), tr("Yes"), tr("No"),
                 m_cmdCopyStrip, [this](AlertAnswer button) { copyStripAnswered(button); });
}

void StripWindow::sendToBoneyard() {
    showQuestion(QStringLiteral("moveToBoneyard"), tr("Move to Boneyard"),
                 tr("Are you sure you want to move this strip to the boneyard?"), tr("Yes"),
                 tr("No"), m_cmdSendToBoneyard,
                 [this](AlertAnswer button) { moveToBoneyardAnswered(button); });
}

// Asks only when the strip has a location. No is the first button here, so only the second one
// removes anything.
void StripWindow::removeLocation() {
    if (!m_strip || m_strip->locationUUID().isEmpty()) {
        return;
    }
    showQuestion(QStringLiteral("removeLocation"), tr("Remove Location"),
                 tr("Are you sure you want to remove the location from this strip?"), tr("No"),
                 tr("Yes"), m_tfLocation,
                 [this](AlertAnswer button) { removeLocationAnswered(button); });
}

// Serves both boxes whose change needs a confirmation. While the question is open the box already
// shows the new pick and the strip still has the old value, so any answer but Yes has to set the
// box back.
void StripWindow::phaseOrTypeAnswered(QComboBox* combo, AlertAnswer button) {
    // The index is read when the answer comes, not when the question was asked. It is used below
    // as a position in the list behind the box, so -1, no entry, has to be turned away first.
    const int index = combo->currentIndex();
    if (button != AlertAnswer::Second || index < 0) {
        comboSetBack(combo);
        return;
    }
    kestrin::UnitOfWork work(m_production);
    // The && keeps commit from running when the change itself was refused. The phase box is looked
    // up in the kept list of phases and the type box in m_departmentGroups, so the boxes must list
    // their entries in the order of those lists.
    const bool written =
        (combo == m_cmbPhase
             ? kestrin::changeStripPhase(m_production, m_strip,
                                         keptList<kestrin::Phase>(m_production)[index]->key(), work)
             : kestrin::changeStripType(m_production, m_strip,
                                        m_departmentGroups[static_cast<size_t>(index)]->key(),
                                        m_production.currentUser().get(), work)) &&
        work.commit();
    if (!written) {
        writeFailed(combo);
        return;
    }
    // A new type rewrote the strip's departments and their crew on every board.
    if (m_breakdownPane) {
        m_breakdownPane->refreshDepartmentElements();
    }
    if (m_crewPane) {
        m_crewPane->refreshParticipants();
    }
}

void StripWindow::removeLocationAnswered(AlertAnswer button) {
    if (button != AlertAnswer::Second) {
        return;
    }
    // Removing the location stores an empty key; the same column takes the location's key in
    // setLocation.
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripText(work, m_strip, kestrin::StripTextColumn::Location,
                                         QString());
        })) {
        writeFailed(m_tfLocation);
        return;
    }
    showLocation();
}

// Copies in one of two ways, chosen by whether the window came from a board. Only the way without
// a board writes here; the other leaves the write to the board and ends without touching
// m_stripsList.
void StripWindow::copyStripAnswered(AlertAnswer button) {
    if (button != AlertAnswer::First) {
        return;
    }
    if (!m_sourceStripBoardUUID.isEmpty()) {
        // The open window of the board places the copy after its original; when the board
        // announces it, the copy joins the list and this window keeps showing its strip. With
        // that window closed, or a board that does not hold the strip, nothing is copied.
        m_copyingOnBoard = true;
        // The flag set around this call has to be cleared before anything else happens, since it
        // marks only the copy that the board makes during the call.
        const StripBoardAnswer onBoard = askStripBoard(StripBoardRequest::Copy);
        m_copyingOnBoard = false;
        if (onBoard == StripBoardAnswer::Done) {
            // The copy may have retitled the strip ("pt1" beside the copy's "pt2").
            showStrip();
        }
        return;
    }
    // A window opened from no board makes the copy on no board; it joins the list right after
    // the shown strip and is shown.
    kestrin::UnitOfWork work(m_production);
    // The result is the new strip or null. Null skips the commit, and both failures share the
    // rollback below.
    const auto copy = kestrin::copyStripOffBoard(m_production, *m_strip, work);
    if (!copy || !work.commit()) {
        work.rollback();
        writeFailed(m_cmdCopyStrip);
        return;
    }
    // The list comes first: m_stripUUID must still name the original to find the place, and the
    // copy should be in the list by the time it becomes the shown strip. With A, B, C in the list
    // and B shown, the list becomes A, B, copy, C.
    m_stripsList.insertAfter(m_stripUUID, copy->stripUUID());
    setStripUUID(copy->stripUUID());
}

// The board's answer has three outcomes here: Failed reports and stops, NoWindow makes the move in
// this method, and anything else counts as moved. Only the paths with a completed move reach the
// last line, which takes the strip out of the list and shows what the list returns in its place.
void StripWindow::moveToBoneyardAnswered(AlertAnswer button) {
    // A window opened from no board has no board to take the strip off: taking the strip out of
    // the list as if it went to a boneyard would tell of a move that did not happen.
    if (button != AlertAnswer::First || m_sourceStripBoardUUID.isEmpty()) {
        return;
    }
    // The open window of the board moves it as its own move does, so that it shows the board
    // without the strip; with that window closed the same move is made on the file: the strip
    // leaving the list while it stays on the board would tell of a move that did not happen.
    const StripBoardAnswer onBoard = askStripBoard(StripBoardRequest::MoveToBoneyard);
    if (onBoard == StripBoardAnswer::Failed) {
        writeFailed(m_cmdSendToBoneyard);
        return;
    }
    if (onBoard == StripBoardAnswer::NoWindow) {
        kestrin::UnitOfWork work(m_production);
        // Uses the board's key and not just the strip's, because the move is made on the one board
        // this window was opened from.
        if (!kestrin::moveStripToBoneyard(m_production, m_sourceStripBoardUUID, m_stripUUID,
                                          work) ||
            !work.commit()) {
            work.rollback();
            writeFailed(m_cmdSendToBoneyard);
            return;
        }
    }
    // Only a moved strip leaves the list; an emptied list leaves the window empty.
    setStripUUID(m_stripsList.remove(m_stripUUID));
}

// Second half of addCharacters: the characters are already on the strip, and this decides whether
// its scenes get them too. A failure here undoes only the scene part, as the strip part was
// committed before the question was shown.
void StripWindow::addCharactersToSceneAnswered(AlertAnswer button) {
    // The waiting characters are taken out before the answer is looked at. A No thus drops them as
    // well, and they can't turn up again in a later question.
    const auto adding = m_addingCharacters;
    m_addingCharacters.clear();
    if (button != AlertAnswer::Second) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::addCharactersToScenes(m_production, scenesForStrip(), adding, work) ||
        !work.commit()) {
        work.rollback();
        writeFailed(this);
    }
}

// Yes is the first button of the three questions that lead here. Any other answer returns the box
// to the strip's stored value, removing the typed text.
void StripWindow::addListValueAnswered(QComboBox* combo, AlertAnswer button) {
    if (button == AlertAnswer::First) {
        addTypedListValue(combo);
    } else {
        comboSetBack(combo);
    }
}

// Adds the characters to the strip and, for a scene strip, may then ask whether its scenes should
// have them too. It needs a current user, whom the write takes as an argument; without one nothing
// happens.
void StripWindow::addCharacters(const kestrin::RecordList<kestrin::Character>& characters) {
    const auto user = m_production.currentUser();
    if (!m_strip || !user) {
        return;
    }
    // Found out before the write, and only for scene strips. The question itself waits until the
    // write has succeeded, so it is never asked about characters the strip did not get.
    const bool missing =
        m_strip->stripType() == kestrin::kSceneStrip &&
        kestrin::charactersMissingFromScenes(m_production, scenesForStrip(), characters);
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::addCharactersToStrip(m_production, m_strip, characters, *user, work) ||
        !work.commit()) {
        work.rollback();
        writeFailed(this);
        return;
    }
    if (m_breakdownPane) {
        m_breakdownPane->refreshDepartmentElements();
    }
    if (missing) {
        // Kept in a member because the question is answered after this method has returned. New
        // characters are appended to those still waiting.
        m_addingCharacters.insert(m_addingCharacters.end(), characters.begin(), characters.end());
        showQuestion(QStringLiteral("addCharactersToScene"), tr("Add Character(s)"),
                     tr("You are adding one or more characters that have not been added to the "
                        "scene. Would you like to add them to the scene?"),
                     tr("No"), tr("Yes"), this,
                     [this](AlertAnswer button) { addCharactersToSceneAnswered(button); });
    }
}

// Opens the shared pick sheet; mode decides what it offers and comes back through sheet->mode() in
// stripPickListWantsToSave. A mode that saves something therefore needs its own case there, or the
// choice ends in the default branch and is ignored.
void StripWindow::openPickList(int mode, const QStringList& alreadyThere) {
    if (!m_strip) {
        return;
    }
    StripPickList::Inputs inputs;
    inputs.strip = m_strip;
    inputs.alreadyThere = alreadyThere;
    StripPickListSheet::openSheet(m_pickList, m_production, mode, std::move(inputs), this, this);
}

void StripWindow::selectScenes() {
    if (canManageStrip()) {
        openPickList(StripPickList::ScenesToAdd);
    }
}

void StripWindow::selectScenesToRemove() {
    if (canManageStrip()) {
        openPickList(StripPickList::ScenesToRemove);
    }
}

void StripWindow::stripPickListWantsToCancel(StripPickListSheet* sheet) {
    SheetHost::dismissSheet(sheet);
}

// Only starts the command for characters in the document. The pick sheet is not dismissed here,
// unlike on cancel and save.
void StripWindow::stripPickListWantsToAddCharacter(StripPickListSheet* sheet) {
    Q_UNUSED(sheet);
    if (m_document) {
        m_document->performCommand(QStringLiteral("charactersMenuClicked"));
    }
}

// Sends the chosen records to the method for the sheet's mode. Both forms are prepared from the
// same records: keys for removing scenes and for the breakdown pane, typed records for adding.
void StripWindow::stripPickListWantsToSave(StripPickListSheet* sheet,
                                           const kestrin::RecordList<kestrin::Record>& chosen) {
    // Read before the sheet is dismissed, so nothing is asked of it afterwards.
    const int mode = sheet->mode();
    SheetHost::dismissSheet(sheet);
    QStringList keys;
    for (const auto& record : chosen) {
        keys.append(record->key());
    }
    switch (mode) {
        case StripPickList::ScenesToAdd: {
            kestrin::RecordList<kestrin::Scene> scenes;
            for (const auto& record : chosen) {
                // static_pointer_cast makes no check at run time. The mode is the only thing that
                // says the records are scenes here, and characters in the case below.
                scenes.push_back(std::static_pointer_cast<kestrin::Scene>(record));
            }
            addScenes(scenes);
            break;
        }
        case StripPickList::ScenesToRemove:
            removeScenes(keys);
            break;
        case StripPickList::Characters: {
            kestrin::RecordList<kestrin::Character> characters;
            for (const auto& record : chosen) {
                characters.push_back(std::static_pointer_cast<kestrin::Character>(record));
            }
            addCharacters(characters);
            break;
        }
        case StripPickList::Departments:
            if (m_breakdownPane) {
                m_breakdownPane->departmentsChosen(keys);
            }
            break;
        case StripPickList::StripToCopy:
            if (m_breakdownPane && !keys.isEmpty()) {
                m_breakdownPane->stripToCopyChosen(keys.front());
            }
            break;
        default:
            break;
    }
}

// Saves the extra on the strip, then offers to copy its values to other strips. The copy offer is
// a separate step with its own write, so cancelling it leaves the saved extra as it is.
void StripWindow::saveStripExtra(const kestrin::StripExtraPtr& stripExtra) {
    if (!m_strip || !stripExtra) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::saveStripExtra(m_production, m_strip, stripExtra, work) || !work.commit()) {
        work.rollback();
        writeFailed(this);
        return;
    }
    // Copies take the values of this extra, whether new or edited.
    m_stripExtraToCopy.emplace();
    m_stripExtraToCopy->setExtraTypeUUID(stripExtra->extraTypeUUID());
    m_stripExtraToCopy->setQuantityRequired(stripExtra->quantityRequired());
    m_stripExtraToCopy->setPrepMinutes(stripExtra->prepMinutes());
    m_stripExtraToCopy->setNotes(stripExtra->notes());
    if (m_breakdownPane) {
        m_breakdownPane->refreshDepartmentElements();
    }
    const QString type = stripExtra->extraTypeUUID();
    // A delay of 0 runs the search from the event loop, after this call has returned to whoever
    // sent the extra. Passing this as context cancels it if the window is destroyed first; the
    // type is captured by value because it outlives the call.
    QTimer::singleShot(0, this, [this, type] { checkForOtherStripsWithSameExtraTypeUUID(type); });
}

// Fills the picker before showing it, so that the user sees a sheet only when there is at least
// one strip to choose.
void StripWindow::checkForOtherStripsWithSameExtraTypeUUID(const QString& extraTypeUUID) {
    if (!m_strip || !m_stripExtraToCopy) {
        return;
    }
    auto* picker = new SelectStripSheet(m_production);
    picker->setSameSet(m_stripUUID, extraTypeUUID);
    picker->refreshView();
    if (picker->strips().empty()) {
        // The picker has neither been shown nor given a delegate yet, so it is still this method's
        // to delete.
        delete picker;
        return;
    }
    picker->setDelegate(this);
    m_stripPicker = picker;
    picker->presentAsSheet(this);
}

// Cancelling also drops the values held for copying, which ends the offer that saveStripExtra
// began.
void StripWindow::selectStripViewWantsToCancel(SelectStripSheet* sheet) {
    sheet->dismiss();
    m_stripExtraToCopy.reset();
}

// Writes the held values to all chosen strips in one unit of work, so either all of them get the
// extra or none does. An empty choice writes nothing and ends like a cancel.
void StripWindow::selectStripViewWantsToSaveStrips(
    SelectStripSheet* sheet, const kestrin::RecordList<kestrin::Strip>& strips) {
    sheet->dismiss();
    if (m_stripExtraToCopy && !strips.empty()) {
        m_stripExtraToCopy->setExtraTypeUUID(sheet->extraTypeUUID());
        kestrin::UnitOfWork work(m_production);
        if (!kestrin::copyStripExtraToStrips(m_production, *m_stripExtraToCopy, strips, work) ||
            !work.commit()) {
            work.rollback();
            writeFailed(this);
        }
    }
    // Reached after success, failure and an empty choice alike, so the values can't be used for a
    // second copy.
    m_stripExtraToCopy.reset();
}

// The picker starts at the stored time and is given the field it works for, which it hands back in
// selectTimeViewSelectedTimeForTextField.
void StripWindow::selectScheduledTime() {
    if (!m_strip) {
        return;
    }
    auto* picker = new SelectTimeViewController(
        SelectTimeViewController::timeFromStoredTime(m_strip->scheduledTime()), m_tfTime);
    picker->setDelegate(this);
    // One popover pointer serves the time and the date picker, so opening either closes the other.
    if (m_pickerPopover) {
        m_pickerPopover->close();
    }
    m_pickerPopover = picker->showInPopover(m_tfTime);
}

void StripWindow::selectTimeViewWantsToCancel(SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    if (m_pickerPopover) {
        m_pickerPopover->close();
    }
}

void StripWindow::selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                         QLineEdit* textField) {
    Q_UNUSED(picker);
    if (m_pickerPopover) {
        m_pickerPopover->close();
    }
    if (!m_strip) {
        return;
    }
    // A text that does not read as a time stores no time.
    setStripText(kestrin::StripTextColumn::ScheduledTime,
                 kestrin::timeStringForTransportingFromShortTimeStyle(textField ? textField->text()
                                                                                : QString()),
                 m_tfTime);
}

// Opens at the stored date, or at the current date and time when the strip has none.
void StripWindow::selectCompletedDate() {
    if (!m_strip) {
        return;
    }
    std::optional<QDateTime> date;
    if (!m_strip->completedDate().isEmpty()) {
        date = kestrin::dateFromString(m_strip->completedDate());
    }
    auto* picker =
        new brannock::SelectDateViewController(date ? date : QDateTime::currentDateTime(), true);
    picker->setDelegate(this);
    if (m_pickerPopover) {
        m_pickerPopover->close();
    }
    m_pickerPopover = new Popover(this);
    m_pickerPopover->setContentWidget(picker);
    m_pickerPopover->showRelativeToWidget(m_tfCompletedDate);
}

// An answer without a date is a valid choice: it stores an empty text and so clears the completed
// date.
void StripWindow::selectDateViewWantsToSelectDate(brannock::SelectDateViewController* picker,
                                                  const std::optional<QDateTime>& date) {
    Q_UNUSED(picker);
    if (m_pickerPopover) {
        m_pickerPopover->close();
    }
    if (!m_strip) {
        return;
    }
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripText(
                work, m_strip, kestrin::StripTextColumn::CompletedDate,
                date ? kestrin::dateStringForTransportingFromDate(*date) : QString());
        })) {
        writeFailed(m_tfCompletedDate);
        return;
    }
    // The field is filled from the strip after the commit and not from the picker's date, so it
    // shows what was stored, in the user's short date form.
    m_tfCompletedDate->setText(
        m_strip->completedDate().isEmpty()
            ? QString()
            : kestrin::localizedShortDateStringForDays(1, m_strip->completedDate()));
}

void StripWindow::selectDateViewWantsToCancel(brannock::SelectDateViewController* picker) {
    Q_UNUSED(picker);
    if (m_pickerPopover) {
        m_pickerPopover->close();
    }
}

// Works as a switch: the first click lets the user mark parts of the script, the second ends
// marking and saves. Nothing is written while marking is on.
void StripWindow::modifySelectedScriptParts() {
    if (!m_strip) {
        return;
    }
    m_modifyingSelectedScriptParts = !m_modifyingSelectedScriptParts;
    m_cmdModifySelectedScriptParts->setChecked(m_modifyingSelectedScriptParts);
    m_cmdRemoveHighlights->setVisible(m_modifyingSelectedScriptParts);
    if (m_sceneScriptView) {
        m_sceneScriptView->setAllowHighlighting(m_modifyingSelectedScriptParts);
    }
    // Past this line marking has just been turned off and there is a script view whose selection
    // can be saved.
    if (m_modifyingSelectedScriptParts || !m_sceneScriptView) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::saveStripHighlights(m_production, m_strip, m_sceneScriptView->selection().parts(),
                                      work) ||
        !work.commit()) {
        work.rollback();
        writeFailed(m_cmdModifySelectedScriptParts);
    }
}

// Removes the strip's shown highlights from the view and from the production. Marking stays on or
// off as it was.
void StripWindow::removeHighlights() {
    if (!m_strip || !m_sceneScriptView) {
        return;
    }
    if (!m_sceneScriptView->selection().isEmpty()) {
        // Taken before the view is cleared, because the write below still needs the parts that
        // were highlighted.
        const auto shown = m_sceneScriptView->selection().parts();
        m_sceneScriptView->clearHighlights();
        kestrin::UnitOfWork work(m_production);
        if (!kestrin::removeStripHighlights(m_production, shown, work) || !work.commit()) {
            work.rollback();
            writeFailed(m_cmdRemoveHighlights);
            return;
        }
    }
    // Also runs when nothing was highlighted. The script is shown anew, so the marking state is
    // set on the view again afterwards.
    showScript();
    m_sceneScriptView->setAllowHighlighting(m_modifyingSelectedScriptParts);
}

// Takes keys where addScenes takes records. The script and the user's controls are refreshed only
// after the commit, since both depend on the strip's scenes.
void StripWindow::removeScenes(const QStringList& sceneUUIDs) {
    if (!m_strip || sceneUUIDs.isEmpty()) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::removeScenesFromStrip(m_production, m_strip, sceneUUIDs, work) ||
        !work.commit()) {
        work.rollback();
        writeFailed(m_cmdRemoveScene);
        return;
    }
    configureForCurrentUser();
    showScript();
}

void StripWindow::addScenes(const kestrin::RecordList<kestrin::Scene>& scenes) {
    if (!m_strip || scenes.empty()) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::addScenesToStrip(m_production, m_strip, scenes, work) || !work.commit()) {
        work.rollback();
        writeFailed(m_cmdAddScene);
        return;
    }
    // Filling the boxes from code would otherwise look like picks by the user.
    // comboSelectionChanged, listValueEdited and phaseOrTypeTyped return at once while this is
    // set.
    m_skipIt = true;
    m_tfTitle->setText(m_strip->title());
    selectStripValues();
    m_skipIt = false;
    showScript();
    configureForCurrentUser();
}

// Opens the locations picker as a sheet. Its outcome comes back through one of three delegate
// methods: cancelled, a location of the production chosen, or one from the master data chosen.
void StripWindow::selectLocation() {
    if (!m_strip || !canManageStrip()) {
        return;
    }
    auto* view = new LocationsView(&m_production, masterData());
    view->setDelegate(this);
    if (m_document) {
        // Add and each row's edit button open the location editor.
        view->setEditorOpener([this](const kestrin::RecordPtr& record, bool adding) {
            return openLocationEditor(m_document->services(), m_document, record, adding);
        });
    }
    view->refreshView();
    view->resize(520, 460);
    SheetHost::presentAsSheet(view, this);
    if (QDialog* sheet = SheetHost::sheetOf(view)) {
        // Closing the picker without a choice reports the cancel.
        connect(sheet, &QDialog::finished, view, [view] { view->tellDelegateToClose(); });
    }
}

// The window's own master data goes before the document's. The result is null when there is
// neither, so callers have to test it before use.
kestrin::MasterData* StripWindow::masterData() const {
    if (m_master) {
        return m_master;
    }
    return m_document ? m_document->services().masterData() : nullptr;
}

void StripWindow::locationsViewDidCancelSelection(LocationsView* view) {
    SheetHost::dismissSheet(view);
}

// Stores only the location's key on the strip. Both selection methods end here, the master one
// after it has a location in the production to point to.
void StripWindow::setLocation(const kestrin::Location& location) {
    if (!m_strip) {
        return;
    }
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripText(work, m_strip, kestrin::StripTextColumn::Location,
                                         location.locationUUID());
        })) {
        writeFailed(m_tfLocation);
        return;
    }
    showLocation();
}

void StripWindow::locationsViewDidSelectProjectLocation(LocationsView* view,
                                                        const kestrin::LocationPtr& location) {
    SheetHost::dismissSheet(view);
    if (location) {
        setLocation(*location);
    }
}

// A strip can't take a master location directly: it first needs a location of this production.
// Without a user or master data the sheet just closes and the strip keeps its location.
void StripWindow::locationsViewDidSelectMasterLocation(LocationsView* view,
                                                       const kestrin::MasterLocationPtr& location) {
    SheetHost::dismissSheet(view);
    const auto user = m_production.currentUser();
    kestrin::MasterData* master = masterData();
    if (!location || !user || !master) {
        return;
    }
    // A location of that key already in the production is used (a deleted one brought back);
    // its files are not written again from the saved location.
    if (const auto copy = locationForMasterLocation(m_production, *master, *location, *user)) {
        setLocation(*copy);
    } else {
        writeFailed(m_tfLocation);
    }
}

}  // namespace tarvo
