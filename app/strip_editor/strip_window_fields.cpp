// The strip window's field saves: each header field is written as its editing ends, each header
// box as the user picks in it; a value the window selects itself saves nothing.

#include "app/common/production_lists.h"
#include "app/common/record_lookup.h"
#include "app/common/scene_script_view.h"
#include "app/shell/document.h"
#include "app/strip_editor/add_strip_form.h"
#include "app/strip_editor/strip_rights.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_notifications.h"
#include "kestrin/strips/strip_editor_notifications.h"
#include "kestrin/strips/strip_notifications.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvo {

namespace {

void post(const char* name, const void* sender, const QVariantMap& userInfo = {}) {
    kestrin::NotificationCenter::defaultCenter().post(QString::fromLatin1(name), sender, userInfo);
}

}  // namespace

void StripWindow::postStripChanged() {
    post(kestrin::TRStripChangedNotification, m_strip.get());
}

void StripWindow::saveStrip() {
    if (m_strip && !m_strip->save()) {
        writeFailed(this);
    }
}

void StripWindow::titleEdited() {
    if (!m_strip || m_tfTitle->isReadOnly()) {
        return;
    }
    const QString text = m_tfTitle->text();
    if (text == m_strip->title()) {
        return;
    }
    if (text.trimmed().isEmpty()) {
        m_tfTitle->setText(m_strip->title());
        return;
    }
    m_strip->setTitle(text);
    setWindowTitle(stripWindowTitle(
        m_document ? m_document->baseFileName() : QString(),
        stripDisplayTitle(m_production, *m_strip, kestrin::episodeNumber(m_production, *m_strip)),
        m_stripsFrom));
    m_lblTitle->setText(m_strip->title());
    if (!m_strip->save()) {
        writeFailed(m_tfTitle);
        return;
    }
    postStripChanged();
    post(kestrin::TRStripTitleChangedNotification, m_strip.get(),
         {{QString::fromLatin1(kestrin::kStripUUIDKey), m_stripUUID}});
}

void StripWindow::descriptionEdited() {
    if (!m_strip || m_tfDescription->isReadOnly() ||
        m_tfDescription->text() == m_strip->description()) {
        return;
    }
    m_strip->setDescription(m_tfDescription->text());
    if (!m_strip->save()) {
        writeFailed(m_tfDescription);
        return;
    }
    postStripChanged();
}

void StripWindow::timeEdited(QLineEdit* field) {
    if (!m_strip || field->isReadOnly()) {
        return;
    }
    QLineEdit* hours = nullptr;
    QLineEdit* minutes = nullptr;
    qint64 stored = 0;
    std::function<void(qint64)> store;
    if (field == m_tfSetupHours || field == m_tfSetupMinutes) {
        hours = m_tfSetupHours;
        minutes = m_tfSetupMinutes;
        stored = m_strip->estimatedSetupMinutes();
        store = [this](qint64 value) { m_strip->setEstimatedSetupMinutes(value); };
    } else if (field == m_tfDurationHours || field == m_tfDurationMinutes) {
        hours = m_tfDurationHours;
        minutes = m_tfDurationMinutes;
        stored = m_strip->durationMinutes();
        store = [this](qint64 value) { m_strip->setDurationMinutes(value); };
    } else if (field == m_tfBreakdownHours || field == m_tfBreakdownMinutes) {
        hours = m_tfBreakdownHours;
        minutes = m_tfBreakdownMinutes;
        stored = m_strip->estimatedBreakdownMinutes();
        store = [this](qint64 value) { m_strip->setEstimatedBreakdownMinutes(value); };
    } else {
        return;
    }
    const qint64 total = minutesOfFields(hours->text(), minutes->text());
    hours->setText(QString::number(kestrin::longLongValue(hours->text())));
    minutes->setText(QString::number(kestrin::longLongValue(minutes->text())));
    if (total != stored) {
        store(total);
        if (!m_strip->save()) {
            writeFailed(field);
            return;
        }
        const TimeFields fields = timeFieldsForMinutes(total);
        hours->setText(fields.hours);
        minutes->setText(fields.minutes);
    }
    postStripChanged();
}

void StripWindow::continuityDayEdited() {
    if (!m_strip || m_tfContinuityDay->isReadOnly() ||
        m_tfContinuityDay->text() == m_strip->continuityDay()) {
        return;
    }
    // The script day of the strip's only scene follows when the strip is that scene's only one;
    // both are written together.
    const auto scenes = scenesForStrip();
    const bool sceneStrip = m_strip->stripType() == kestrin::kSceneStrip && scenes.size() == 1;
    kestrin::UnitOfWork work(m_production);
    m_strip->setContinuityDay(m_tfContinuityDay->text());
    bool written = work.save(m_strip);
    if (sceneStrip) {
        const auto& scene = scenes.front();
        kestrin::RetainedRecords<kestrin::StripScene> links(m_production);
        kestrin::retainStripScenesForSceneUUID(m_production, links.list(), scene->sceneUUID());
        if (links.list().size() == 1) {
            work.touch(scene);
            scene->setScriptDay(m_strip->continuityDay());
            written = work.save(scene) && written;
        }
    }
    if (!written || !work.commit()) {
        work.rollback();
        writeFailed(m_tfContinuityDay);
        return;
    }
    if (!sceneStrip) {
        return;
    }
    const auto& scene = scenes.front();
    post(kestrin::TRSceneContinuityDayChangedNotification, nullptr,
         {{QString::fromLatin1(kestrin::kSceneUUIDKey), scene->sceneUUID()}});
    postStripChanged();
}

void StripWindow::eighthsEdited() {
    if (!m_strip) {
        return;
    }
    const TimeFields lengths = eighthsFields(m_tfEighths->text());
    m_tfEighths->setText(lengths.hours);
    m_tfPages->setText(lengths.minutes);
    m_strip->setStripEighths(kestrin::longLongValue(lengths.hours));
    if (!m_strip->save()) {
        writeFailed(m_tfEighths);
        return;
    }
    post(kestrin::TRStripEighthsChangedNotification, m_strip.get(),
         {{QString::fromLatin1(kestrin::kStripUUIDKey), m_stripUUID}});
    postStripChanged();
}

void StripWindow::pagesEdited() {
    if (!m_strip) {
        return;
    }
    const std::optional<qint64> eighths = eighthsOfPageText(m_tfPages->text());
    if (!eighths) {
        return;  // two blanks or more: no entry
    }
    m_tfEighths->setText(QString::number(*eighths));
    m_strip->setStripEighths(*eighths);
    if (!m_strip->save()) {
        writeFailed(m_tfPages);
        return;
    }
    post(kestrin::TRStripEighthsChangedNotification, m_strip.get(),
         {{QString::fromLatin1(kestrin::kStripUUIDKey), m_stripUUID}});
    postStripChanged();
}

void StripWindow::listValueEdited(QComboBox* combo) {
    if (!m_strip || m_skipIt) {
        return;
    }
    const QString text = combo->currentText().toUpper();
    if (text.isEmpty() && combo == m_cmbSet) {
        showMessage(tr("Set"), tr("The Set cannot be blank."), m_cmbSet);
        return;
    }
    // Typing is a change of the strip like picking: the same rule guards both.
    if (!mayChangeStripSelections(m_production.currentUser().get(), *m_strip)) {
        comboSetBack(combo);
        return;
    }
    if (text.isEmpty()) {
        if (combo == m_cmbIntExt) {
            m_strip->setIntExtUUID(QString());
        } else {
            m_strip->setDayNightUUID(QString());
        }
        saveStrip();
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
                     [this, combo](qint64 button) { addListValueAnswered(combo, button); });
    } else if (combo == m_cmbSet) {
        showQuestion(QStringLiteral("addSet"), tr("Set"),
                     tr("The Set you entered is not in the list. Do you want to add it?"),
                     tr("Yes"), tr("No"), combo,
                     [this, combo](qint64 button) { addListValueAnswered(combo, button); });
    } else {
        showQuestion(QStringLiteral("addDayNight"), tr("Day/Night"),
                     tr("The Day/Night you entered is not in the list. Do you want to add it?"),
                     tr("Yes"), tr("No"), combo,
                     [this, combo](qint64 button) { addListValueAnswered(combo, button); });
    }
}

void StripWindow::comboSetBack(QComboBox* combo) {
    const bool skipping = m_skipIt;
    m_skipIt = true;
    selectStripValues();
    if (combo->isEditable() && combo->currentIndex() < 0) {
        combo->setEditText(QString());
    }
    m_skipIt = skipping;
}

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
                     [this, combo](qint64 button) { phaseOrTypeAnswered(combo, button); });
        return;
    }
    if (combo == m_cmbDepartmentGroup) {
        showQuestion(QStringLiteral("changeType"), tr("Change Strip Type"),
                     tr("Are you sure you want to change this strip's type? The applicable "
                        "departments will be removed or added along with applicable elements."),
                     tr("No"), tr("Yes"), combo,
                     [this, combo](qint64 button) { phaseOrTypeAnswered(combo, button); });
        return;
    }
    if (combo == m_cmbIntExt) {
        m_strip->setIntExtUUID(keyAtIndex(keptList<kestrin::IntExt>(m_production), index));
    } else if (combo == m_cmbSet) {
        m_strip->setSceneLocationUUID(
            keyAtIndex(keptList<kestrin::SceneLocation>(m_production), index));
    } else if (combo == m_cmbDayNight) {
        m_strip->setDayNightUUID(keyAtIndex(keptList<kestrin::DayNight>(m_production), index));
    } else {
        return;
    }
    if (!m_strip->save()) {
        writeFailed(combo);
        return;
    }
    postStripChanged();
}

void StripWindow::addTypedListValue(QComboBox* combo) {
    const QString text = combo->currentText().toUpper();
    bool written = false;
    if (combo == m_cmbIntExt) {
        if (const auto added = kestrin::addIntExt(m_production, text)) {
            m_strip->setIntExtUUID(added->intExtUUID());
            written = m_strip->save();
        }
    } else if (combo == m_cmbSet) {
        const QString key = kestrin::addSceneLocation(m_production, text);
        if (!key.isEmpty()) {
            m_strip->setSceneLocationUUID(key);
            written = m_strip->save();
        }
    } else if (combo == m_cmbDayNight) {
        if (const auto added = kestrin::addDayNight(m_production, text)) {
            m_strip->setDayNightUUID(added->dayNightUUID());
            written = m_strip->save();
        }
    }
    m_skipIt = true;
    fillCombos();
    selectStripValues();
    m_skipIt = false;
    if (!written) {
        writeFailed(combo);
    }
}

}  // namespace tarvo
