// The strip window's field saves: each header field is written as its editing ends, each header
// box as the user picks in it; a value the window selects itself saves nothing.

#include "app/common/production_lists.h"
#include "app/common/record_lookup.h"
#include "app/common/scene_script_view.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/document.h"
#include "app/strip_editor/add_strip_form.h"
#include "app/strip_editor/strip_header_row.h"
#include "app/strip_editor/strip_rights.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/strip_continuity_day.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_field_edits.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvo {

// Saves what the user types or picks in the strip's header. An edit handler compares or reads the
// field, writes through writeStrip or setStripText, and calls writeFailed when that returns false.
// Boxes take a longer path: typed text is matched to an entry by listValueEdited, a pick goes to
// comboSelectionChanged, and a new phase, type or list value first needs a confirmed question.
// m_skipIt marks the times when code fills the boxes, and must be set around such filling or the
// handlers would take it for input.
void StripWindow::postStripChanged() {
    // The stored time stands (the fields only took its form again); the strip's rows are drawn
    // again all the same.
    if (m_strip) {
        Q_EMIT m_production.changes<kestrin::StripChanges>().stripChanged(m_strip->stripUUID());
    }
}

// Runs one change in its own unit of work and reports whether it was committed. The order of the
// tests matters: without a strip the change is not called, and a refused change is not committed.
// False means rolled back but not yet told to the user; the caller does that with writeFailed.
bool StripWindow::writeStrip(const std::function<bool(kestrin::UnitOfWork&)>& write) {
    kestrin::UnitOfWork work(m_production);
    if (!m_strip || !write(work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// For edits that need nothing refreshed after success. Callers with more to do, such as
// titleEdited, use writeStrip directly because this method doesn't tell them whether the write
// succeeded.
void StripWindow::setStripText(kestrin::StripTextColumn column, const QString& value,
                               QWidget* control) {
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripText(work, m_strip, column, value);
        })) {
        writeFailed(control);
    }
}

// Saves the title as typed, including blanks at its ends; trimming is used only to recognise a
// title of nothing but blanks, which is refused and replaced by the stored one.
void StripWindow::titleEdited() {
    if (!m_strip || m_tfTitle->isReadOnly()) {
        return;
    }
    const QString text = m_tfTitle->text();
    // Editing can end without a change, for example when the user tabs through the field, and that
    // should not cause a write.
    if (text == m_strip->title()) {
        return;
    }
    if (text.trimmed().isEmpty()) {
        m_tfTitle->setText(m_strip->title());
        return;
    }
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripText(work, m_strip, kestrin::StripTextColumn::Title, text);
        })) {
        writeFailed(m_tfTitle);
        return;
    }
    // The window title is built anew only after the commit, when the strip already has its new
    // title.
    setWindowTitle(stripWindowTitle(
        m_document ? m_document->baseFileName() : QString(),
        stripDisplayTitle(m_production, *m_strip, kestrin::episodeNumber(m_production, *m_strip)),
        m_stripsFrom));
    // The plain title, with the copy button before it for every kind of strip, until the strip
    // is shown again.
    m_lblTitle->setText(m_strip->title());
    m_headerRow->placeCopyBeforeTitle();
}

void StripWindow::descriptionEdited() {
    if (!m_strip || m_tfDescription->isReadOnly() ||
        m_tfDescription->text() == m_strip->description()) {
        return;
    }
    setStripText(kestrin::StripTextColumn::Description, m_tfDescription->text(), m_tfDescription);
}

// Hours and minutes are two fields for one stored number of minutes. Whichever of the two was
// edited, the pair is found, read together and written as one value.
void StripWindow::timeEdited(QLineEdit* field) {
    if (!m_strip || field->isReadOnly()) {
        return;
    }
    QLineEdit* hours = nullptr;
    QLineEdit* minutes = nullptr;
    qint64 stored = 0;
    // Duration is the starting value, so its branch below sets no column while the other two do.
    kestrin::StripMinutesColumn column = kestrin::StripMinutesColumn::Duration;
    if (field == m_tfSetupHours || field == m_tfSetupMinutes) {
        hours = m_tfSetupHours;
        minutes = m_tfSetupMinutes;
        stored = m_strip->estimatedSetupMinutes();
        column = kestrin::StripMinutesColumn::Setup;
    } else if (field == m_tfDurationHours || field == m_tfDurationMinutes) {
        hours = m_tfDurationHours;
        minutes = m_tfDurationMinutes;
        stored = m_strip->durationMinutes();
    } else if (field == m_tfBreakdownHours || field == m_tfBreakdownMinutes) {
        hours = m_tfBreakdownHours;
        minutes = m_tfBreakdownMinutes;
        stored = m_strip->estimatedBreakdownMinutes();
        column = kestrin::StripMinutesColumn::Breakdown;
    } else {
        return;
    }
    const qint64 total = minutesOfFields(hours->text(), minutes->text());
    // Both fields are rewritten as plain numbers even if the total is unchanged; "05" becomes "5".
    hours->setText(QString::number(kestrin::longLongValue(hours->text())));
    minutes->setText(QString::number(kestrin::longLongValue(minutes->text())));
    // No write is needed for an equal total, but the change signal is still sent.
    if (total == stored) {
        postStripChanged();
        return;
    }
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripMinutes(work, m_strip, column, total);
        })) {
        writeFailed(field);
        return;
    }
    // After the commit the pair is split anew from the total, so the fields show the stored length
    // and not the way it was typed.
    const TimeFields fields = timeFieldsForMinutes(total);
    hours->setText(fields.hours);
    minutes->setText(fields.minutes);
}

void StripWindow::continuityDayEdited() {
    if (!m_strip || m_tfContinuityDay->isReadOnly() ||
        m_tfContinuityDay->text() == m_strip->continuityDay()) {
        return;
    }
    // The script day of the strip's only scene follows when the strip is that scene's only one;
    // both are written together.
    const auto scenes = scenesForStrip();
    // Exactly one scene is required. With two scenes, or a strip of another type, a null scene is
    // passed below and only the strip's own day is in question.
    const bool sceneStrip = m_strip->stripType() == kestrin::kSceneStrip && scenes.size() == 1;
    const QString day = m_tfContinuityDay->text();
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripContinuityDay(m_production, work, m_strip, day,
                                                  sceneStrip ? scenes.front() : nullptr);
        })) {
        writeFailed(m_tfContinuityDay);
    }
}

void StripWindow::eighthsEdited() {
    if (!m_strip) {
        return;
    }
    // TimeFields is reused here with other contents: hours holds the count of eighths and minutes
    // the text for the pages field.
    const TimeFields lengths = eighthsFields(m_tfEighths->text());
    m_tfEighths->setText(lengths.hours);
    m_tfPages->setText(lengths.minutes);
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripEighths(work, m_strip, kestrin::longLongValue(lengths.hours));
        })) {
        writeFailed(m_tfEighths);
    }
}

// Counterpart of eighthsEdited: the strip stores only eighths, so the page text is converted first
// and the eighths field follows it.
void StripWindow::pagesEdited() {
    if (!m_strip) {
        return;
    }
    const std::optional<qint64> eighths = eighthsOfPageText(m_tfPages->text());
    if (!eighths) {
        return;  // two blanks or more: no entry
    }
    // Set before the write; if that fails, writeFailed shows the strip again and with it the
    // stored length.
    m_tfEighths->setText(QString::number(*eighths));
    if (!writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripEighths(work, m_strip, *eighths);
        })) {
        writeFailed(m_tfPages);
    }
}

// Handles text typed into the INT/EXT, Set and Day/Night boxes. Blank text clears the value, a
// known title is treated as a pick, and anything else leads to the question whether to add it.
void StripWindow::listValueEdited(QComboBox* combo) {
    if (!m_strip || m_skipIt) {
        return;
    }
    // Typed text is compared, and later added, in capitals: "int" is handled as "INT".
    const QString text = combo->currentText().toUpper();
    if (text.isEmpty() && combo == m_cmbSet) {
        showMessage(tr("Set"), tr("The Set cannot be blank."), m_cmbSet);
        return;
    }
    // Typing is a change of the strip like picking: the same rule guards both, or a user who may
    // not change the strip could clear or set its value by typing, a right no one checked.
    if (!mayChangeStripSelections(m_production.currentUser().get(), *m_strip)) {
        comboSetBack(combo);
        return;
    }
    // A blank Set was turned away above, so only the other two boxes can be cleared here.
    if (text.isEmpty()) {
        setStripText(combo == m_cmbIntExt ? kestrin::StripTextColumn::IntExt
                                          : kestrin::StripTextColumn::DayNight,
                     QString(), this);
        return;
    }
    QStringList titles;
    for (int index = 0; index < combo->count(); ++index) {
        titles.append(combo->itemText(index));
    }
    // A title typed in other letter case picks the stored entry.
    const int index = indexOfListTitle(titles, text);
    if (index >= 0) {
        {
            // Signals are blocked so that moving to the entry doesn't start a save by itself; the
            // direct call after this block makes the one save. The inner scope ends the blocking
            // before that call.
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(index);
        }
        comboSelectionChanged(combo);
        return;
    }
    if (combo == m_cmbIntExt) {
        showQuestion(QStringLiteral("addIntExt"), tr("INT/EXT"),
                     tr("The INT/EXT you entered is not in the list. Do you want to add it?"),
                     tr("Yes"), tr("No"), combo,
                     [this, combo](AlertAnswer button) { addListValueAnswered(combo, button); });
    } else if (combo == m_cmbSet) {
        showQuestion(QStringLiteral("addSet"), tr("Set"),
                     tr("The Set you entered is not in the list. Do you want to add it?"),
                     tr("Yes"), tr("No"), combo,
                     [this, combo](AlertAnswer button) { addListValueAnswered(combo, button); });
    } else {
        showQuestion(QStringLiteral("addDayNight"), tr("Day/Night"),
                     tr("The Day/Night you entered is not in the list. Do you want to add it?"),
                     tr("Yes"), tr("No"), combo,
                     [this, combo](AlertAnswer button) { addListValueAnswered(combo, button); });
    }
}

void StripWindow::phaseOrTypeTyped(QComboBox* combo) {
    if (m_skipIt || !m_strip) {
        return;
    }
    // The typing chose the entry of exactly its text, or none: another entry than the strip's is
    // asked about as a pick is, none sets the box back.
    const int stored =
        combo == m_cmbPhase
            ? indexOfKey(keptList<kestrin::Phase>(m_production), m_strip->phaseUUID())
            : indexOfKey(m_departmentGroups, m_strip->departmentGroupUUID());
    // The test for 0 or more matters when both are -1: a text that matches no entry, on a strip
    // whose own value isn't in the list, must go on so that the box is set back.
    if (combo->currentIndex() >= 0 && combo->currentIndex() == stored) {
        return;
    }
    comboSelectionChanged(combo);
}

// Shows the strip's stored values in the boxes again without saving anything. The earlier m_skipIt
// is restored and not simply cleared, so a caller that had set it keeps its protection.
void StripWindow::comboSetBack(QComboBox* combo) {
    const bool skipping = m_skipIt;
    m_skipIt = true;
    selectStripValues();
    // An editable box with no entry selected can still hold the typed text, which would look like
    // a value of the strip.
    if (combo->isEditable() && combo->currentIndex() < 0) {
        combo->setEditText(QString());
    }
    m_skipIt = skipping;
}

// Common end for picks and for typed text that matched an entry. Phase and type only ask here and
// are written in phaseOrTypeAnswered; the other three boxes are saved at once.
void StripWindow::comboSelectionChanged(QComboBox* combo) {
    if (m_skipIt || !m_strip) {
        return;
    }
    const bool allowed = mayChangeStripSelections(m_production.currentUser().get(), *m_strip);
    const int index = combo->currentIndex();
    if (!allowed || index < 0) {
        // A selection of no entry is never used as a position in a list.
        comboSetBack(combo);
        return;
    }
    if (combo == m_cmbPhase) {
        showQuestion(QStringLiteral("changePhase"), tr("Change Strip Phase"),
                     tr("Are you sure you want to change this strip's phase? The strip will be "
                        "removed from all stripboards and will need to be added manually to any "
                        "stripboards for the new phase."),
                     tr("No"), tr("Yes"), combo,
                     [this, combo](AlertAnswer button) { phaseOrTypeAnswered(combo, button); });
        return;
    }
    if (combo == m_cmbDepartmentGroup) {
        showQuestion(QStringLiteral("changeType"), tr("Change Strip Type"),
                     tr("Are you sure you want to change this strip's type? The applicable "
                        "departments will be removed or added along with applicable elements."),
                     tr("No"), tr("Yes"), combo,
                     [this, combo](AlertAnswer button) { phaseOrTypeAnswered(combo, button); });
        return;
    }
    if (combo == m_cmbIntExt) {
        // The index is turned into a key through the same kept list the box stands for, so the
        // order of entries in the box must match that list.
        setStripText(kestrin::StripTextColumn::IntExt,
                     keyAtIndex(keptList<kestrin::IntExt>(m_production), index), combo);
    } else if (combo == m_cmbSet) {
        setStripText(kestrin::StripTextColumn::SceneLocation,
                     keyAtIndex(keptList<kestrin::SceneLocation>(m_production), index), combo);
    } else if (combo == m_cmbDayNight) {
        setStripText(kestrin::StripTextColumn::DayNight,
                     keyAtIndex(keptList<kestrin::DayNight>(m_production), index), combo);
    }
}

// Runs after the user agreed to add the typed value. Adding it and setting it on the strip are two
// steps, and the second has its own unit of work through writeStrip.
void StripWindow::addTypedListValue(QComboBox* combo) {
    const QString text = combo->currentText().toUpper();
    // An empty key means the value could not be added, and counts as a failure without trying to
    // write the strip.
    auto pick = [&](kestrin::StripTextColumn column, const QString& key) {
        return !key.isEmpty() && writeStrip([&](kestrin::UnitOfWork& work) {
            return kestrin::setStripText(work, m_strip, column, key);
        });
    };
    bool written = false;
    if (combo == m_cmbIntExt) {
        if (const auto added = kestrin::addIntExt(m_production, text)) {
            written = pick(kestrin::StripTextColumn::IntExt, added->intExtUUID());
        }
    } else if (combo == m_cmbSet) {
        written = pick(kestrin::StripTextColumn::SceneLocation,
                       kestrin::addSceneLocation(m_production, text));
    } else if (combo == m_cmbDayNight) {
        if (const auto added = kestrin::addDayNight(m_production, text)) {
            written = pick(kestrin::StripTextColumn::DayNight, added->dayNightUUID());
        }
    }
    // The boxes are refilled whether or not the write succeeded, and in this order: the new entry
    // has to be in the box before the strip's value can be selected.
    m_skipIt = true;
    fillCombos();
    selectStripValues();
    m_skipIt = false;
    if (!written) {
        writeFailed(combo);
    }
}

}  // namespace tarvo
