#include "app/production_reports/edit_production_report_view_controller.h"

#include "app/callsheet_editor/call_sheet_version_row_delegate.h"
#include "app/production_reports/production_report_editor_rules.h"
#include "app/production_reports/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/first_selected_row.h"
#include "brannock/views/select_date_view_controller.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/notes/production_report_writes.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

using production_reports::Tr;

namespace {

// The three lines of number fields: object names of the scenes, eighths and pages fields.
struct FieldLine {
    const char* caption;
    const char* scenes;
    const char* eighths;
    const char* pages;
};
constexpr FieldLine kLines[] = {
    {"Scripted", "tfScriptedScenes", "tfScriptedEighths", "tfScriptedPages"},
    {"Added", "tfAddedScenes", "tfAddedEighths", "tfAddedPages"},
    {"Cut", "tfCutScenes", "tfCutEighths", "tfCutPages"},
};

constexpr int kVersionRowHeight = 30;

QString number(qint64 value) {
    return QString::number(value);
}

}  // namespace

EditProductionReportViewController::EditProductionReportViewController(
    kestrin::Production& production, const kestrin::ProductionReportPtr& report,
    bool addingNewReport, QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_report(report),
      m_addingNewReport(addingNewReport),
      m_versions(production),
      m_versionsModel(m_versions.list()) {
    setObjectName(QStringLiteral("EditProductionReportViewController"));
    setWindowTitle(Tr::tr("Production Report"));
    buildView();
    fillFields();
    reloadVersions();
    configureVersionButtons();
}

EditProductionReportViewController::~EditProductionReportViewController() = default;

QLineEdit* EditProductionReportViewController::field(const char* name) const {
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton* EditProductionReportViewController::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void EditProductionReportViewController::buildView() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto makeField = [this](const char* name, bool editable) {
        auto* made = new QLineEdit(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setReadOnly(!editable);
        made->setFixedWidth(editable ? 70 : 80);
        return made;
    };
    auto* date = makeField("tfReportDate", true);
    date->setFixedWidth(120);
    // The date can be typed as well as chosen: a field that took typing but kept the chosen date
    // would store a date other than the one it shows. Only a text the user changed counts: the
    // field loses its focus to the picker and alerts.
    connect(date, &QLineEdit::editingFinished, this, [this, date] {
        if (date->isModified()) {
            date->setModified(false);
            reportDateTyped();
        }
    });
    auto* editDate = new QPushButton(Tr::tr("Choose…"), this);
    editDate->setObjectName(QStringLiteral("cmdEditDate"));
    grid->addWidget(new QLabel(Tr::tr("Report Date:"), this), 0, 0);
    grid->addWidget(date, 0, 1);
    grid->addWidget(editDate, 0, 2);
    grid->addWidget(new QLabel(Tr::tr("Scenes"), this), 1, 1);
    grid->addWidget(new QLabel(Tr::tr("Eighths"), this), 1, 2);
    grid->addWidget(new QLabel(Tr::tr("Pages"), this), 1, 3);
    int row = 2;
    for (const FieldLine& line : kLines) {
        grid->addWidget(new QLabel(Tr::tr(line.caption), this), row, 0);
        auto* scenes = makeField(line.scenes, true);
        auto* eighths = makeField(line.eighths, true);
        auto* pages = makeField(line.pages, false);
        grid->addWidget(scenes, row, 1);
        grid->addWidget(eighths, row, 2);
        grid->addWidget(pages, row, 3);
        NumberFieldLimit::watch({scenes, eighths});
        connect(scenes, &QLineEdit::editingFinished, this,
                [this, scenes] { fieldEditingFinished(scenes, nullptr); });
        connect(eighths, &QLineEdit::editingFinished, this,
                [this, eighths, pages] { fieldEditingFinished(eighths, pages); });
        ++row;
    }
    layout->addLayout(grid);

    layout->addWidget(new QLabel(Tr::tr("Versions"), this));
    m_tvVersions = new QListView(this);
    m_tvVersions->setObjectName(QStringLiteral("tvVersions"));
    m_tvVersions->setModel(&m_versionsModel);
    m_tvVersions->setItemDelegate(new CallSheetVersionRowDelegate(kVersionRowHeight, m_tvVersions));
    m_tvVersions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvVersions->setMinimumHeight(120);
    layout->addWidget(m_tvVersions);
    connect(m_tvVersions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { configureVersionButtons(); });
    connect(m_tvVersions, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT editProductionReportViewWantsToOpenVersion(m_versions.list()[index.row()], 0);
        }
    });

    // Says why Save is not offered while the date is another report's.
    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("lblSaveHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    const auto makeButton = [this, buttons](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(made);
        return made;
    };
    auto* add = makeButton("cmdAddVersion", Tr::tr("Add Version"));
    auto* remove = makeButton("cmdDeleteVersion", Tr::tr("Delete Version"));
    buttons->addStretch();
    auto* cancelButton = makeButton("cmdCancel", Tr::tr("Cancel"));
    auto* saveButton = makeButton("cmdSave", Tr::tr("Save"));
    saveButton->setDefault(true);
    layout->addLayout(buttons);
    connect(editDate, &QPushButton::clicked, this, [this] { selectDate(); });
    connect(add, &QPushButton::clicked, this, [this] { addVersion(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteVersion(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
}

void EditProductionReportViewController::fillFields() {
    const qint64 values[3][2] = {
        {m_production.scriptedSceneCount(), m_production.scriptedEighths()},
        {m_report->addedScenes(), m_report->addedEighths()},
        {m_report->cutScenes(), m_report->cutEighths()},
    };
    for (int line = 0; line < 3; ++line) {
        field(kLines[line].scenes)->setText(number(values[line][0]));
        field(kLines[line].eighths)->setText(number(values[line][1]));
        field(kLines[line].pages)->setText(ProductionReportEditorRules::pagesText(values[line][1]));
    }
    m_selectedDate = m_report->productionReportDate();
    field("tfReportDate")->setText(kestrin::localizedShortDateStringForDays(1, m_selectedDate));
    m_edited = false;
    configureSave();
}

void EditProductionReportViewController::configureSave() {
    const auto state = ProductionReportEditorRules::saveState(
        m_production, *m_report, m_addingNewReport, m_selectedDate, m_edited);
    button("cmdSave")->setEnabled(state == ProductionReportEditorRules::SaveState::Ready);
    auto* hint = findChild<QLabel*>(QStringLiteral("lblSaveHint"));
    hint->setText(ProductionReportEditorRules::saveHint(state));
    hint->setVisible(!hint->text().isEmpty());
}

void EditProductionReportViewController::fieldEditingFinished(QLineEdit* edited, QLineEdit* pages) {
    const qint64 value = ProductionReportEditorRules::integerValue(edited->text());
    edited->setText(number(value));
    if (pages) {
        pages->setText(ProductionReportEditorRules::pagesText(value));
    }
    m_edited = true;
    configureSave();
}

void EditProductionReportViewController::save() {
    const auto value = [this](const char* name) {
        return ProductionReportEditorRules::integerValue(field(name)->text());
    };
    kestrin::ProductionReportEdit edit;
    edit.scriptedSceneCount = value("tfScriptedScenes");
    edit.scriptedEighths = value("tfScriptedEighths");
    edit.productionReportDate = m_selectedDate;
    edit.addedScenes = value("tfAddedScenes");
    edit.addedEighths = value("tfAddedEighths");
    edit.cutScenes = value("tfCutScenes");
    edit.cutEighths = value("tfCutEighths");
    if (!kestrin::saveProductionReport(m_production, m_report, edit)) {
        // A refused write keeps the editor open with its fields and says so: asking the list to
        // close it would report the lost edit as saved.
        showAlert(
            new AlertViewController(AlertViewController::kMessageOnly, Tr::tr("Production Report"),
                                    Tr::tr("The production report could not be saved."),
                                    Tr::tr("Ok"), QString(), QString(), 1, 0),
            button("cmdSave"));
        return;
    }
    Q_EMIT editProductionReportViewWantsToSave(m_addingNewReport);
}

void EditProductionReportViewController::cancel() {
    Q_EMIT editProductionReportViewWantsToCancel();
}

void EditProductionReportViewController::selectDate() {
    // The picker opens on the date the field shows, chosen or typed since the editor opened.
    std::optional<QDateTime> start;
    if (!m_selectedDate.isEmpty()) {
        start = kestrin::dateFromString(m_selectedDate);
    }
    auto* picker = new brannock::SelectDateViewController(start, false);
    picker->setDelegate(this);
    if (m_popover) {
        m_popover->close();
    }
    m_popover = new Popover(this);
    m_popover->setContentWidget(picker);
    m_popover->showRelativeToWidget(button("cmdEditDate"));
    field("tfReportDate")->setFocus();
}

void EditProductionReportViewController::selectDateViewWantsToSelectDate(
    brannock::SelectDateViewController* picker, const std::optional<QDateTime>& date) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
    if (date) {
        chooseDate(date->date());
    }
}

void EditProductionReportViewController::selectDateViewWantsToCancel(
    brannock::SelectDateViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

void EditProductionReportViewController::chooseDate(const QDate& date) {
    if (ProductionReportEditorRules::dateTakenByAnotherReport(m_production, date,
                                                              m_report->productionReportUUID())) {
        field("tfReportDate")
            ->setText(
                kestrin::localizedShortDateStringForDays(1, m_report->productionReportDate()));
        showAlert(new AlertViewController(
                      AlertViewController::kMessageOnly, Tr::tr("Production Report Date"),
                      Tr::tr("You already have a production report for this date."), Tr::tr("Ok"),
                      QString(), QString(), 1, 0),
                  field("tfReportDate"));
        return;
    }
    m_selectedDate = kestrin::stringFromCalendarDay(date);
    field("tfReportDate")->setText(kestrin::localizedShortDateStringForDays(1, m_selectedDate));
    m_edited = true;
    configureSave();
}

void EditProductionReportViewController::reportDateTyped() {
    QLineEdit* dateField = field("tfReportDate");
    const std::optional<QDate> typed = ProductionReportEditorRules::typedDate(dateField->text());
    const QString shown = kestrin::localizedShortDateStringForDays(1, m_selectedDate);
    if (!typed) {
        const QString example =
            shown.isEmpty() ? kestrin::localizedShortDateStringForDays(1, QDate::currentDate())
                            : shown;
        dateField->setText(shown);
        showAlert(new AlertViewController(AlertViewController::kMessageOnly,
                                          Tr::tr("Production Report Date"),
                                          Tr::tr("Type the date as %1.").arg(example), Tr::tr("Ok"),
                                          QString(), QString(), 1, 0),
                  dateField);
        return;
    }
    if (kestrin::calendarDayFromString(m_selectedDate) == *typed) {
        dateField->setText(shown);
        return;
    }
    chooseDate(*typed);
}

void EditProductionReportViewController::showAlert(AlertViewController* alert, QWidget* anchor) {
    m_alert = alert;
    alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
    m_popover = alert->showInPopover(anchor);
}

void EditProductionReportViewController::reloadVersions() {
    m_versions.release();
    kestrin::retainProductionReportVersionsForProductionReportUUID(
        m_production, m_versions.list(), m_report->productionReportUUID());
    kestrin::mergeSort(m_versions.list(), [](const auto& later, const auto& earlier) {
        return kestrin::sortProductionReportVersionByVersionDateTime(*later, *earlier) < 0;
    });
    m_versionsModel.reload();
    for (int row = 0; row < int(m_versions.list().size()); ++row) {
        auto* cell = new CallSheetVersionCellView(m_production);
        cell->setDelegate(this);
        cell->setProductionReportVersion(m_versions.list()[std::size_t(row)]);
        m_tvVersions->setIndexWidget(m_versionsModel.index(row), cell);
    }
}

int EditProductionReportViewController::selectedVersionRow() const {
    return firstSelectedRow(*m_tvVersions);
}

void EditProductionReportViewController::configureVersionButtons() {
    const bool manage = !m_report->productionReportUUID().isEmpty() &&
                        ProductionReportEditorRules::canManageProductionReports(m_production);
    button("cmdAddVersion")->setVisible(manage);
    button("cmdDeleteVersion")->setVisible(manage && selectedVersionRow() >= 0);
}

void EditProductionReportViewController::callSheetVersionViewWantsToBeDone() {
    reloadVersions();
    configureVersionButtons();
}

void EditProductionReportViewController::addVersion() {
    if (m_report->productionReportUUID().isEmpty()) {
        return;
    }
    const qint64 numberInList = qint64(m_versions.list().size()) + 1;
    const auto version = kestrin::addProductionReportVersion(
        m_production, m_report->productionReportUUID(),
        kestrin::dateTimeStringForTransportingFromDate(QDateTime::currentDateTime()),
        ProductionReportEditorRules::colorForNewVersion(numberInList));
    if (!version) {
        return;
    }
    // The new version's use goes to the list, which gives it back with the others.
    kestrin::releaseRecords(m_production,
                            kestrin::RecordList<kestrin::ProductionReportVersion>{version}, false);
    reloadVersions();
    Q_EMIT editProductionReportViewWantsToOpenVersion(version, numberInList);
}

void EditProductionReportViewController::deleteVersion() {
    const int row = selectedVersionRow();
    if (row < 0) {
        return;
    }
    const QString versionUUID = m_versions.list()[std::size_t(row)]->productionReportVersionUUID();
    auto* alert = new AlertViewController(
        QStringLiteral("deleteVersion"), Tr::tr("Delete Production Report Version"),
        Tr::tr("Are you sure you want to delete this production report version?"), Tr::tr("No"),
        Tr::tr("Yes"), QString(), 1, 1);
    m_alert = alert;
    alert->setAnswer([this, alert, versionUUID](AlertAnswer clicked) {
        alert->dismiss();
        if (clicked == AlertAnswer::Second &&
            kestrin::deleteProductionReportVersion(m_production, versionUUID)) {
            reloadVersions();
            configureVersionButtons();
        }
    });
    m_popover = alert->showInPopover(m_tvVersions->indexWidget(m_versionsModel.index(row)));
}

void EditProductionReportViewController::callSheetVersionCellWantsToEditVersion(
    CallSheetVersionCellView* cell) {
    const auto& versions = m_versions.list();
    if (cell && std::find(versions.begin(), versions.end(), cell->productionReportVersion()) !=
                    versions.end()) {
        Q_EMIT editProductionReportViewWantsToOpenVersion(cell->productionReportVersion(), 0);
    }
}

}  // namespace tarvo
