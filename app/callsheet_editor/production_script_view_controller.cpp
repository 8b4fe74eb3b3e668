// The script-progress pane. Integer fields are rewritten as their own leading number; the pages
// and time fields keep the eighths and seconds fields beside them in step.

#include "app/callsheet_editor/production_script_view_controller.h"

#include "app/callsheet_editor/production_script_progress.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/shell/dialogs/number_field_limit.h"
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

// Shows a shoot day's script figures in named line edits and saves a figure when its editing ends.
// The object name that addField() sets is both the key in m_fields and what
// controlTextDidEndEditing() matches to find the column. fill() copies the day into the widgets
// while m_filling silences the handlers, so showing a day saves nothing. Eighths and pages, like
// seconds and time, are two forms of one stored number, and an edit to either updates the other.
// The slider and the date popover save through handlers of their own.
qint64 integerOf(const QLineEdit* field) {
    return kestrin::longLongValue(field->text());
}

}  // namespace

ProductionScriptViewController::ProductionScriptViewController(QWidget* parent)
    : CallSheetPane(parent) {
    auto* grid = new QGridLayout(this);
    // The label takes the given grid column and the field the next one, so columns 0 and 2 here
    // put the fields in 1 and 3. The names are plain strings repeated in the loops below, in
    // fill() and in controlTextDidEndEditing(); a rename has to reach all of them.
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
        // value() gives null for a name that was never added, so each name in these loops must
        // have gone through addField() above.
        m_fields.value(QLatin1String(name))->setMaxLength(200);
    }
    // The counts read their leading number, pages ("3 7/8") and the setup time ("1:30:00") each
    // of theirs; the lists are text.
    for (const char* name : {"tfScenesShot", "tfEighths", "tfRetakes", "tfRetakeEighths",
                             "tfSetups", "tfSeconds", "tfSoundRolls", "tfCameraRolls"}) {
        NumberFieldLimit::watch(m_fields.value(QLatin1String(name)));
    }
    for (const char* name : {"tfPages", "tfRetakePages", "tfTime"}) {
        NumberFieldLimit::watch(m_fields.value(QLatin1String(name)),
                                NumberFieldLimit::Reading::EveryNumber);
    }
    grid->addWidget(new QLabel(tr("Schedule"), this), 7, 2);
    m_slider = new QSlider(Qt::Horizontal, this);
    // One step past 30 on each side: the end positions 31 and -31 stand for more than 30 days in
    // the label.
    m_slider->setRange(-31, 31);
    m_slider->setObjectName(QStringLiteral("sliOnSchedule"));
    grid->addWidget(m_slider, 7, 3);
    m_lblDays = new QLabel(this);
    grid->addWidget(m_lblDays, 8, 3);
    // valueChanged also fires when code moves the slider. Without the m_filling test, showing a
    // day would save the slider's clamped position over the stored value.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_filling) {
            onScheduleSliderChanged(value);
        }
    });
    grid->addWidget(new QLabel(tr("Projected Finish"), this), 9, 2);
    m_tfProjectedFinish = new QLineEdit(this);
    // The date comes only from the picker, so no typed date has to be parsed.
    m_tfProjectedFinish->setReadOnly(true);
    grid->addWidget(m_tfProjectedFinish, 9, 3);
    m_cmdSelect = new QPushButton(tr("Select"), this);
    grid->addWidget(m_cmdSelect, 10, 3);
    connect(m_cmdSelect, &QPushButton::clicked, this,
            &ProductionScriptViewController::selectProjectedFinishDate);
    // Row 11 lies below the last used row and takes the spare height, which keeps the rows above
    // together.
    grid->setRowStretch(11, 1);
}

// The picker in the popover has this pane as its delegate, so the popover is closed before the
// pane goes.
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
    // Return in a read-only field also ends editing, so the read-only test keeps users without the
    // right from saving.
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        if (!m_filling && !field->isReadOnly()) {
            controlTextDidEndEditing(field);
        }
    });
    return field;
}

void ProductionScriptViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    // The base class takes the day first, because fill() reads it back through stripBoardDay().
    CallSheetPane::setStripBoardDay(stripBoardDay);
    if (stripBoardDay) {
        fill();
    }
}

// Needs a day, since it is dereferenced without a test; setStripBoardDay() calls this only when
// there is one.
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
    // Despite its name, setupsMinutes() is used as seconds throughout this pane: 5400 is shown as
    // it is here and goes to timeText() as seconds, an hour and a half.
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
    // Takes the stored number and not the slider's: with 45 stored, the slider stands at 31 but
    // the label is made from 45.
    showSchedule(day.onScheduleDays());
    showProjectedFinish();
    // The right is asked for at each fill, and without it every field, the slider and the date
    // button are locked together.
    const bool manager = canManageCallSheet();
    for (QLineEdit* each : std::as_const(m_fields)) {
        each->setReadOnly(!manager);
    }
    m_slider->setEnabled(manager);
    m_cmdSelect->setEnabled(manager);
    // Cleared last, so that every widget change above runs with the handlers silenced.
    m_filling = false;
}

// Sets the label's text and colour. The text has no sign, so the colour carries it: -3 reads "3
// days" in red, 3 reads the same in green, and 0 is black. The tone is always set, as
// scheduleLabel() writes it whenever it gets a pointer.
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

// Needs a day. An empty stored date empties the field without being converted.
void ProductionScriptViewController::showProjectedFinish() {
    const QString stored = stripBoardDay()->projectedFinishDate();
    m_tfProjectedFinish->setText(
        stored.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, stored));
}

// Finds the edited field by object name, first among the counts, then among the text lists, and
// last among the pages and time fields, which need parsing. A name found in none of them saves
// nothing.
void ProductionScriptViewController::controlTextDidEndEditing(QLineEdit* edited) {
    const kestrin::StripBoardDayPtr day = stripBoardDay();
    if (!day || !edited) {
        return;
    }
    using Day = kestrin::StripBoardDay;
    // A count: its column, whether the field shows the number read back, and the field that shows
    // it another way.
    struct Count {
        const char* name;
        int column;
        // When false, the field keeps the text as typed, although only its leading number is
        // saved.
        bool rewritten;
        // The name of the field with the other form and the function that makes its text; both are
        // null when there is no such field, and only the name is tested.
        const char* shownIn;
        QString (*shown)(qint64);
    };
    static const Count counts[] = {
        {"tfScenesShot", Day::kNumberOfScenesShot, false, nullptr, nullptr},
        {"tfEighths", Day::kEighthsShot, true, "tfPages", &ProductionScriptProgress::pagesText},
        {"tfRetakes", Day::kNumberOfRetakesShot, false, nullptr, nullptr},
        {"tfRetakeEighths", Day::kRetakesEighthsShot, true, "tfRetakePages",
         &ProductionScriptProgress::pagesText},
        {"tfSetups", Day::kTotalSetups, true, nullptr, nullptr},
        {"tfSeconds", Day::kSetupsMinutes, true, "tfTime", &ProductionScriptProgress::timeText},
        {"tfSoundRolls", Day::kSoundRollsCount, true, nullptr, nullptr},
        {"tfCameraRolls", Day::kCameraRollsCount, true, nullptr, nullptr},
    };
    static const std::pair<const char*, int> lists[] = {
        {"tfSoundRollsList", Day::kSoundRollsList},
        {"tfCameraRollsList", Day::kCameraRollsList},
        {"tfScenesList", Day::kScenesShotList},
        {"tfPartialsList", Day::kPartialScenesShotList},
        {"tfScheduledNotShotList", Day::kScheduledButNotShotList},
        {"tfNotScheduledShotList", Day::kNotScheduledButShotList},
        {"tfAdditionalSetupsList", Day::kAdditionalSetupsList},
    };
    const QString name = edited->objectName();
    for (const Count& count : counts) {
        if (name != QLatin1String(count.name)) {
            continue;
        }
        // "12 extra" gives 12, which is what gets saved.
        const qint64 value = integerOf(edited);
        if (count.rewritten) {
            edited->setText(QString::number(value));
        }
        if (count.shownIn) {
            // 31 typed as eighths is written to the pages field through pagesText(). setText()
            // does not emit editingFinished, so the other field's handler does not run and save in
            // turn.
            field(QLatin1String(count.shownIn))->setText(count.shown(value));
        }
        saveDayInteger(count.column, value);
        return;
    }
    for (const auto& [listName, column] : lists) {
        if (name == QLatin1String(listName)) {
            saveDayText(column, edited->text());
            return;
        }
    }
    // The pages of the eighths, and the time of the setups' seconds.
    const auto pages = [&](const char* eighthsName, int column) {
        // "3 7/8" puts 31 in the eighths field and saves 31, while the pages field keeps the typed
        // text. A text that gives no total changes and saves nothing.
        if (const std::optional<qint64> total =
                ProductionScriptProgress::eighthsFromPagesText(edited->text())) {
            field(QLatin1String(eighthsName))->setText(QString::number(*total));
            saveDayInteger(column, *total);
        }
    };
    if (name == QLatin1String("tfPages")) {
        pages("tfEighths", Day::kEighthsShot);
    } else if (name == QLatin1String("tfRetakePages")) {
        pages("tfRetakeEighths", Day::kRetakesEighthsShot);
    } else if (name == QLatin1String("tfTime")) {
        // "90:00" and "1:30:00" both give 5400. The time field is then rewritten from that number,
        // so both end up in the same form.
        if (const std::optional<qint64> seconds =
                ProductionScriptProgress::secondsFromTimeText(edited->text())) {
            field(QStringLiteral("tfSeconds"))->setText(QString::number(*seconds));
            edited->setText(ProductionScriptProgress::timeText(*seconds));
            saveDayInteger(Day::kSetupsMinutes, *seconds);
        }
    }
}

// Runs only for moves made outside fill(). The label follows at once; the value is saved only with
// a day set and the right to manage.
void ProductionScriptViewController::onScheduleSliderChanged(int value) {
    showSchedule(value);
    if (const kestrin::StripBoardDayPtr day = stripBoardDay(); day && canManageCallSheet()) {
        saveDayInteger(kestrin::StripBoardDay::kOnScheduleDays, value);
    }
}

void ProductionScriptViewController::selectProjectedFinishDate() {
    const kestrin::StripBoardDayPtr day = stripBoardDay();
    if (!day || !canManageCallSheet()) {
        return;
    }
    // Stays without a value when no date is stored, so the picker gets no start date.
    std::optional<QDateTime> start;
    if (!day->projectedFinishDate().isEmpty()) {
        start = kestrin::dateFromString(day->projectedFinishDate());
    }
    auto* picker = new brannock::SelectDateViewController(start, true);
    picker->setDelegate(this);
    // A popover still open is closed before the pointer is replaced, as the pane could not reach
    // it afterwards.
    if (m_popover) {
        m_popover->close();
    }
    m_popover = new Popover(this);
    m_popover->setContentWidget(picker);
    m_popover->showRelativeToWidget(m_tfProjectedFinish);
}

// The picker calls this through its delegate. A choice without a date stores an empty text, which
// clears the projected finish.
void ProductionScriptViewController::selectDateViewWantsToSelectDate(
    brannock::SelectDateViewController* picker, const std::optional<QDateTime>& date) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
    // Asked again because the pane's day may have changed while the popover was open.
    if (stripBoardDay()) {
        saveDayText(kestrin::StripBoardDay::kProjectedFinishDate,
                    date ? kestrin::dateStringForTransportingFromDate(*date) : QString());
        // Reads the date back from the day, so the field shows what the day now holds and not the
        // picker's value.
        showProjectedFinish();
    }
}

// Closes the popover and leaves the stored date as it was.
void ProductionScriptViewController::selectDateViewWantsToCancel(
    brannock::SelectDateViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

}  // namespace tarvo

// Ties the pane's key to a function that makes it. The pane is made without a parent, so it
// belongs to whoever calls that function until it is placed in a widget.
TARVO_CALL_SHEET_PANE("productionScriptViewController",
                      [] { return new tarvo::ProductionScriptViewController; })
