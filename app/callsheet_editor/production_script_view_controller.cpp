// The script-progress pane. Integer fields are rewritten as their own leading number; the pages
// and time fields keep the eighths and seconds fields beside them in step.

#include "app/callsheet_editor/production_script_view_controller.h"

#include "app/callsheet_editor/production_script_progress.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "brannock/views/select_date_view_controller.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

qint64 integerOf(const QLineEdit* field) {
    return kestrin::longLongValue(field->text());
}

}  // namespace

ProductionScriptViewController::ProductionScriptViewController(QWidget* parent)
    : CallSheetPane(parent) {
    auto* grid = new QGridLayout(this);
    addField(grid, 0, 0, tr("Scenes Shot"), "tfScenesShot");
    addField(grid, 1, 0, tr("Eighths"), "tfEighths");
    addField(grid, 2, 0, tr("Pages"), "tfPages");
    addField(grid, 3, 0, tr("Retakes"), "tfRetakes");
    addField(grid, 4, 0, tr("Retake Eighths"), "tfRetakeEighths");
    addField(grid, 5, 0, tr("Retake Pages"), "tfRetakePages");
    addField(grid, 6, 0, tr("Setups"), "tfSetups");
    addField(grid, 7, 0, tr("Setup Seconds"), "tfSeconds");
    addField(grid, 8, 0, tr("Setup Time"), "tfTime");
    addField(grid, 9, 0, tr("Sound Rolls"), "tfSoundRolls");
    addField(grid, 10, 0, tr("Camera Rolls"), "tfCameraRolls");
    addField(grid, 0, 2, tr("Sound Rolls List"), "tfSoundRollsList");
    addField(grid, 1, 2, tr("Camera Rolls List"), "tfCameraRollsList");
    addField(grid, 2, 2, tr("Scenes Shot"), "tfScenesList");
    addField(grid, 3, 2, tr("Partially Shot"), "tfPartialsList");
    addField(grid, 4, 2, tr("Scheduled, Not Shot"), "tfScheduledNotShotList");
    addField(grid, 5, 2, tr("Shot, Not Scheduled"), "tfNotScheduledShotList");
    addField(grid, 6, 2, tr("Additional Setups"), "tfAdditionalSetupsList");
    for (const char* name :
         {"tfSoundRollsList", "tfCameraRollsList", "tfScenesList", "tfPartialsList",
          "tfScheduledNotShotList", "tfNotScheduledShotList", "tfAdditionalSetupsList"}) {
        m_fields.value(QLatin1String(name))->setMaxLength(200);
    }
    grid->addWidget(new QLabel(tr("Schedule"), this), 7, 2);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(-31, 31);
    m_slider->setObjectName(QStringLiteral("sliOnSchedule"));
    grid->addWidget(m_slider, 7, 3);
    m_lblDays = new QLabel(this);
    grid->addWidget(m_lblDays, 8, 3);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_filling) {
            onScheduleSliderChanged(value);
        }
    });
    grid->addWidget(new QLabel(tr("Projected Finish"), this), 9, 2);
    m_tfProjectedFinish = new QLineEdit(this);
    m_tfProjectedFinish->setReadOnly(true);
    grid->addWidget(m_tfProjectedFinish, 9, 3);
    m_cmdSelect = new QPushButton(tr("Select"), this);
    grid->addWidget(m_cmdSelect, 10, 3);
    connect(m_cmdSelect, &QPushButton::clicked, this,
            &ProductionScriptViewController::selectProjectedFinishDate);
    grid->setRowStretch(11, 1);
}

ProductionScriptViewController::~ProductionScriptViewController() {
    if (m_popover) {
        m_popover->close();
    }
}

QLineEdit* ProductionScriptViewController::addField(QGridLayout* grid, int row, int column,
                                                    const QString& caption, const char* name) {
    grid->addWidget(new QLabel(caption, this), row, column);
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    grid->addWidget(field, row, column + 1);
    m_fields.insert(QLatin1String(name), field);
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        if (!m_filling && !field->isReadOnly()) {
            controlTextDidEndEditing(field);
        }
    });
    return field;
}

void ProductionScriptViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    if (stripBoardDay) {
        fill();
    }
}

void ProductionScriptViewController::fill() {
    const kestrin::StripBoardDay& day = *stripBoardDay();
    m_filling = true;
    const auto number = [](qint64 value) { return QString::number(value); };
    field(QStringLiteral("tfScenesShot"))->setText(number(day.numberOfScenesShot()));
    field(QStringLiteral("tfEighths"))->setText(number(day.eighthsShot()));
    field(QStringLiteral("tfPages"))
        ->setText(ProductionScriptProgress::pagesText(day.eighthsShot()));
    field(QStringLiteral("tfRetakes"))->setText(number(day.numberOfRetakesShot()));
    field(QStringLiteral("tfRetakeEighths"))->setText(number(day.retakesEighthsShot()));
    field(QStringLiteral("tfRetakePages"))
        ->setText(ProductionScriptProgress::pagesText(day.retakesEighthsShot()));
    field(QStringLiteral("tfSetups"))->setText(number(day.totalSetups()));
    field(QStringLiteral("tfSeconds"))->setText(number(day.setupsMinutes()));
    field(QStringLiteral("tfTime"))
        ->setText(ProductionScriptProgress::timeText(day.setupsMinutes()));
    field(QStringLiteral("tfSoundRolls"))->setText(number(day.soundRollsCount()));
    field(QStringLiteral("tfSoundRollsList"))->setText(day.soundRollsList());
    field(QStringLiteral("tfCameraRolls"))->setText(number(day.cameraRollsCount()));
    field(QStringLiteral("tfCameraRollsList"))->setText(day.cameraRollsList());
    field(QStringLiteral("tfScenesList"))->setText(day.scenesShotList());
    field(QStringLiteral("tfPartialsList"))->setText(day.partialScenesShotList());
    field(QStringLiteral("tfScheduledNotShotList"))->setText(day.scheduledButNotShotList());
    field(QStringLiteral("tfNotScheduledShotList"))->setText(day.notScheduledButShotList());
    field(QStringLiteral("tfAdditionalSetupsList"))->setText(day.additionalSetupsList());
    // Showing stores nothing: a value beyond the slider's ends keeps its stored number.
    m_slider->setValue(int(std::clamp<qint64>(day.onScheduleDays(), -31, 31)));
    showSchedule(day.onScheduleDays());
    showProjectedFinish();
    const bool manager = canManageCallSheet();
    for (QLineEdit* each : std::as_const(m_fields)) {
        each->setReadOnly(!manager);
    }
    m_slider->setEnabled(manager);
    m_cmdSelect->setEnabled(manager);
    m_filling = false;
}

void ProductionScriptViewController::showSchedule(qint64 days) {
    ProductionScriptProgress::ScheduleTone tone;
    m_lblDays->setText(ProductionScriptProgress::scheduleLabel(days, &tone));
    QPalette palette = m_lblDays->palette();
    palette.setColor(
        QPalette::WindowText,
        tone == ProductionScriptProgress::ScheduleTone::Ahead
            ? QColor(0, 128, 0)
            : (tone == ProductionScriptProgress::ScheduleTone::Behind ? QColor(Qt::red)
                                                                      : QColor(Qt::black)));
    m_lblDays->setPalette(palette);
}

void ProductionScriptViewController::showProjectedFinish() {
    const QString stored = stripBoardDay()->projectedFinishDate();
    m_tfProjectedFinish->setText(
        stored.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, stored));
}

void ProductionScriptViewController::controlTextDidEndEditing(QLineEdit* edited) {
    const kestrin::StripBoardDayPtr day = stripBoardDay();
    if (!day || !edited) {
        return;
    }
    const QString name = edited->objectName();
    const auto rewrite = [edited] {
        const qint64 value = integerOf(edited);
        edited->setText(QString::number(value));
        return value;
    };
    const auto pages = [&](const char* eighthsName, auto store) {
        const std::optional<qint64> total =
            ProductionScriptProgress::eighthsFromPagesText(edited->text());
        if (!total) {
            return false;
        }
        field(QLatin1String(eighthsName))->setText(QString::number(*total));
        store(*total);
        return true;
    };
    if (name == QLatin1String("tfScenesShot")) {
        day->setNumberOfScenesShot(integerOf(edited));
    } else if (name == QLatin1String("tfEighths")) {
        day->setEighthsShot(rewrite());
        field(QStringLiteral("tfPages"))
            ->setText(ProductionScriptProgress::pagesText(day->eighthsShot()));
    } else if (name == QLatin1String("tfPages")) {
        if (!pages("tfEighths", [&](qint64 total) { day->setEighthsShot(total); })) {
            return;
        }
    } else if (name == QLatin1String("tfRetakes")) {
        day->setNumberOfRetakesShot(integerOf(edited));
    } else if (name == QLatin1String("tfRetakeEighths")) {
        day->setRetakesEighthsShot(rewrite());
        field(QStringLiteral("tfRetakePages"))
            ->setText(ProductionScriptProgress::pagesText(day->retakesEighthsShot()));
    } else if (name == QLatin1String("tfRetakePages")) {
        if (!pages("tfRetakeEighths", [&](qint64 total) { day->setRetakesEighthsShot(total); })) {
            return;
        }
    } else if (name == QLatin1String("tfSetups")) {
        day->setTotalSetups(rewrite());
    } else if (name == QLatin1String("tfSeconds")) {
        day->setSetupsMinutes(rewrite());
        field(QStringLiteral("tfTime"))
            ->setText(ProductionScriptProgress::timeText(day->setupsMinutes()));
    } else if (name == QLatin1String("tfTime")) {
        if (const std::optional<qint64> seconds =
                ProductionScriptProgress::secondsFromTimeText(edited->text())) {
            field(QStringLiteral("tfSeconds"))->setText(QString::number(*seconds));
            day->setSetupsMinutes(*seconds);
            edited->setText(ProductionScriptProgress::timeText(*seconds));
        }
    } else if (name == QLatin1String("tfSoundRolls")) {
        day->setSoundRollsCount(rewrite());
    } else if (name == QLatin1String("tfCameraRolls")) {
        day->setCameraRollsCount(rewrite());
    } else if (name == QLatin1String("tfSoundRollsList")) {
        day->setSoundRollsList(edited->text());
    } else if (name == QLatin1String("tfCameraRollsList")) {
        day->setCameraRollsList(edited->text());
    } else if (name == QLatin1String("tfScenesList")) {
        day->setScenesShotList(edited->text());
    } else if (name == QLatin1String("tfPartialsList")) {
        day->setPartialScenesShotList(edited->text());
    } else if (name == QLatin1String("tfScheduledNotShotList")) {
        day->setScheduledButNotShotList(edited->text());
    } else if (name == QLatin1String("tfNotScheduledShotList")) {
        day->setNotScheduledButShotList(edited->text());
    } else if (name == QLatin1String("tfAdditionalSetupsList")) {
        day->setAdditionalSetupsList(edited->text());
    }
    saveEdit(day);
}

void ProductionScriptViewController::onScheduleSliderChanged(int value) {
    showSchedule(value);
    if (const kestrin::StripBoardDayPtr day = stripBoardDay(); day && canManageCallSheet()) {
        day->setOnScheduleDays(value);
        saveEdit(day);
    }
}

void ProductionScriptViewController::selectProjectedFinishDate() {
    const kestrin::StripBoardDayPtr day = stripBoardDay();
    if (!day || !canManageCallSheet()) {
        return;
    }
    std::optional<QDateTime> start;
    if (!day->projectedFinishDate().isEmpty()) {
        start = kestrin::dateFromString(day->projectedFinishDate());
    }
    auto* picker = new brannock::SelectDateViewController(start, true);
    picker->setDelegate(this);
    if (m_popover) {
        m_popover->close();
    }
    m_popover = new Popover(this);
    m_popover->setContentWidget(picker);
    m_popover->showRelativeToWidget(m_tfProjectedFinish);
}

void ProductionScriptViewController::selectDateViewWantsToSelectDate(
    brannock::SelectDateViewController* picker, const std::optional<QDateTime>& date) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
    if (const kestrin::StripBoardDayPtr day = stripBoardDay()) {
        day->setProjectedFinishDate(date ? kestrin::dateStringForTransportingFromDate(*date)
                                         : QString());
        saveEdit(day);
        showProjectedFinish();
    }
}

void ProductionScriptViewController::selectDateViewWantsToCancel(
    brannock::SelectDateViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

}  // namespace tarvo

TARVO_CALL_SHEET_PANE("productionScriptViewController",
                      [] { return new tarvo::ProductionScriptViewController; })
