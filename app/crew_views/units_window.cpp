#include "app/crew_views/units_window.h"

#include "app/crew_views/unit_crew_model.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/records/unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <array>

namespace tarvo {

UnitsWindow::UnitsWindow(kestrin::Production& production, QWidget* parent,
                         kestrin::MasterData* masterData)
    : QWidget(parent), m_editor(production), m_masterData(masterData) {
    setObjectName(QStringLiteral("UnitsWindow"));
    setWindowTitle(tr("Units"));
    m_unitsModel = new UnitCrewModel(m_editor, true, this);
    m_crewModel = new UnitCrewModel(m_editor, false, this);
    m_unitsView = new QListView(this);
    m_unitsView->setModel(m_unitsModel);
    m_crewView = new QListView(this);
    m_crewView->setModel(m_crewModel);
    m_crewView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_title = new QLineEdit(this);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search"));
    m_departments = new QComboBox(this);
    m_roles = new QComboBox(this);
    const std::array<std::pair<CrewRoleFilter, QString>, 8> roles{{
        {CrewRoleFilter::All, tr("All")},
        {CrewRoleFilter::ScheduleOwners, tr("Schedule Owners")},
        {CrewRoleFilter::StripboardApprovers, tr("Stripboard Approvers")},
        {CrewRoleFilter::PaperworkPAs, tr("Paperwork PAs")},
        {CrewRoleFilter::CallSheetApprovers, tr("Call Sheet Approvers")},
        {CrewRoleFilter::DepartmentHeads, tr("Department Heads")},
        {CrewRoleFilter::DepartmentParticipants, tr("Department Participants")},
        {CrewRoleFilter::CallSheetReviewers, tr("Call Sheet Reviewers")},
    }};
    for (const auto& [filter, caption] : roles) {
        m_roles->addItem(caption, static_cast<int>(filter));
    }
    m_cmdAddUnit = new QPushButton(tr("Add Unit"), this);
    m_cmdDeleteUnit = new QPushButton(tr("Delete Unit"), this);
    m_cmdAddCrew = new QPushButton(tr("Add Crew"), this);
    m_cmdRemoveCrew = new QPushButton(tr("Remove"), this);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(m_unitsView, 1);
    auto* unitButtons = new QHBoxLayout;
    unitButtons->addWidget(m_cmdAddUnit);
    unitButtons->addWidget(m_cmdDeleteUnit);
    leftLayout->addLayout(unitButtons);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(m_title);
    auto* filters = new QHBoxLayout;
    filters->addWidget(m_departments, 1);
    filters->addWidget(m_roles, 1);
    filters->addWidget(m_search, 1);
    rightLayout->addLayout(filters);
    rightLayout->addWidget(m_crewView, 1);
    auto* crewButtons = new QHBoxLayout;
    crewButtons->addWidget(m_cmdAddCrew);
    crewButtons->addWidget(m_cmdRemoveCrew);
    crewButtons->addStretch(1);
    rightLayout->addLayout(crewButtons);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(760, 480);

    m_editor.refreshUnits();
    m_unitsModel->reset();
    m_departments->addItems(m_editor.departmentFilterItems());

    connect(m_unitsView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = m_unitsView->selectionModel()->selectedRows();
        m_editor.setSelectedUnitIndex(selected.size() == 1 ? selected.front().row() : -1);
        const auto unit = m_editor.selectedUnit();
        m_title->setText(unit ? unit->title() : QString());
        refreshCrew();
    });
    connect(m_crewView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateButtons(); });
    connect(m_departments, &QComboBox::currentIndexChanged, this, [this](int item) {
        m_editor.setDepartmentFilter(item);
        refreshCrew();
    });
    connect(m_roles, &QComboBox::currentIndexChanged, this, [this] {
        m_editor.setRoleFilter(static_cast<CrewRoleFilter>(m_roles->currentData().toInt()));
        refreshCrew();
    });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_editor.setSearchText(text);
        refreshCrew();
    });
    connect(m_cmdAddUnit, &QPushButton::clicked, this, [this] {
        if (const auto unit = m_editor.addUnit()) {
            m_unitsModel->reset();
            selectUnit(m_editor.selectedUnitIndex());
        }
    });
    connect(m_cmdAddCrew, &QPushButton::clicked, this, [this] { addCrew(); });
    connect(m_title, &QLineEdit::editingFinished, this, [this] {
        const auto unit = m_editor.selectedUnit();
        if (!unit || m_title->isReadOnly()) {
            return;
        }
        // A name another unit has in any case is refused: the field shows the stored name again.
        if (m_editor.renameSelectedUnit(m_title->text()) != UnitsEditor::RenameResult::Renamed) {
            m_title->setText(unit->title());
            return;
        }
        m_unitsModel->reset();
        selectUnit(m_editor.selectedUnitIndex());
    });
    refreshCrew();
}

UnitsWindow::~UnitsWindow() = default;

void UnitsWindow::closeEvent(QCloseEvent* event) {
    m_editor.cleanHouse();
    m_unitsModel->reset();
    m_crewModel->reset();
    QWidget::closeEvent(event);
}

void UnitsWindow::addCrew() {
    const auto unit = m_editor.selectedUnit();
    if (!unit) {
        return;
    }
    // New crew starts in the filtered department, when one is chosen.
    const int filter = m_editor.departmentFilter();
    QString department;
    if (filter > 0) {
        department = m_editor.departmentUUIDOfFilterItem(filter);
    }
    auto* sheet = new UnitSelectParticipantsViewController(m_editor.production(), m_masterData,
                                                           unit->unitUUID(), department);
    sheet->setFinished([this, sheet](bool saved) {
        SheetHost::dismissSheet(sheet);
        if (saved) {
            refreshCrew();
        }
    });
    SheetHost::presentAsSheet(sheet, this);
}

void UnitsWindow::selectUnit(int index) {
    m_unitsView->setCurrentIndex(m_unitsModel->index(index));
}

void UnitsWindow::refreshCrew() {
    m_editor.refreshParticipants();
    m_crewModel->reset();
    updateButtons();
}

void UnitsWindow::updateButtons() {
    const UnitButtons units = m_editor.unitButtons();
    m_cmdAddUnit->setVisible(units.addShown);
    m_cmdDeleteUnit->setVisible(units.deleteShown);
    m_title->setReadOnly(!units.titleEditable);
    QList<int> rows;
    for (const QModelIndex& index : m_crewView->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    const CrewButtons crew = m_editor.crewButtons(rows);
    m_cmdAddCrew->setVisible(crew.addShown);
    m_cmdRemoveCrew->setVisible(crew.deleteShown);
}

}  // namespace tarvo
