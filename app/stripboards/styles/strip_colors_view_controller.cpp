/*
 * Shows one StripColorGrid as three tables, for background, border and text, above a sample strip.
 * Each table has its own model, and these models keep no colours but ask the shared grid, so after
 * the grid is read or emptied all three must be reloaded. A click goes through cellClicked() and
 * the colour dialog to chooseColor(), which stores the colour, repaints the cell and updates the
 * sample. The tables stay empty until refreshView() runs, and closing the window empties them
 * again.
 */
#include "app/stripboards/styles/strip_colors_view_controller.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include "app/stripboard/strip_color_header_cell.h"
#include "app/stripboards/styles/white_background.h"
#include "app/stripboards/tr.h"

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using Kind = StripColorGrid::Kind;

namespace {

constexpr int kColorColumnWidth = 68;
constexpr int kRowTitleWidth = 143;

// The enum value is the slot in m_tables and m_models, so a new kind needs a slot in both arrays.
int indexOf(Kind kind) {
    return static_cast<int>(kind);
}

}  // namespace

StripColorGridModel::StripColorGridModel(StripColorGrid& grid, Kind kind, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_kind(kind) {}

// Called after the grid was read or emptied, as row and column counts may both have changed.
void StripColorGridModel::reload() {
    beginResetModel();
    endResetModel();
}

void StripColorGridModel::cellChanged(int row, int column) {
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

int StripColorGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int StripColorGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.columnCount();
}

// Cells carry a background and no text. An invalid colour is answered as an empty variant, so the
// view falls back to its normal background.
QVariant StripColorGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::BackgroundRole) {
        return QVariant();
    }
    const QColor color = m_grid.color(m_kind, index.row(), index.column());
    return color.isValid() ? QVariant(color) : QVariant();
}

QVariant StripColorGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    const QStringList titles =
        orientation == Qt::Horizontal ? m_grid.columnTitles() : m_grid.rowTitles();
    // The titles are fetched anew for each call and the section is checked against them, so an
    // emptied grid answers nothing instead of reading past the end.
    return section >= 0 && section < titles.size() ? QVariant(titles[section]) : QVariant();
}

Qt::ItemFlags StripColorGridModel::flags(const QModelIndex& index) const {
    // No cell is ever selected; a click picks its colour.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

StripColorsViewController::StripColorsViewController(kestrin::Production* production,
                                                     kestrin::MasterData* masterData,
                                                     QWidget* parent)
    : QWidget(parent), m_grid(production, masterData) {
    setObjectName(QStringLiteral("stripColorsWindow"));
    giveWhiteBackground(*this);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(Tr::tr("Strip Colors"), this);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);
    const std::pair<Kind, QString> kinds[] = {{Kind::Background, Tr::tr("Background")},
                                              {Kind::Border, Tr::tr("Border")},
                                              {Kind::Text, Tr::tr("Text")}};
    for (const auto& [kind, title] : kinds) {
        layout->addWidget(new QLabel(title, this));
        auto* view = new QTableView(this);
        // The model belongs to its view, while the grid behind it is shared by all three.
        auto* model = new StripColorGridModel(m_grid, kind, view);
        view->setModel(model);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        // The sizes below are set on the headers the table has at that moment, so they come after
        // install().
        StripColorHeaderView::install(*view);
        view->horizontalHeader()->setDefaultSectionSize(kColorColumnWidth);
        view->verticalHeader()->setFixedWidth(kRowTitleWidth);
        view->verticalHeader()->setDefaultSectionSize(24);
        // A plain copy, because C++17 lambdas cannot capture a structured binding such as kind.
        const Kind cellKind = kind;
        connect(view, &QTableView::clicked, this,
                [this, cellKind](const QModelIndex& index) { cellClicked(cellKind, index); });
        m_tables[indexOf(kind)] = view;
        m_models[indexOf(kind)] = model;
        // Equal stretch lets the three tables share the spare height evenly.
        layout->addWidget(view, 1);
    }
    m_sample = new QFrame(this);
    // showSample() selects the frame by this name in its style sheet; the two must change
    // together.
    m_sample->setObjectName(QStringLiteral("bxStrip"));
    m_sample->setFixedHeight(40);
    auto* sampleLayout = new QHBoxLayout(m_sample);
    for (const QString& text :
         {Tr::tr("Strip"), Tr::tr("INT. SCENE HEADING - DAY"), Tr::tr("1, 2, 3")}) {
        auto* label = new QLabel(text, m_sample);
        m_sampleTexts.append(label);
        sampleLayout->addWidget(label);
    }
    layout->addWidget(m_sample);
    // The sample starts with the colours of a pair that has no record and then follows the pair
    // last changed by chooseColor().
    showSample(ColorScheme{Qt::white, QColor(193, 193, 193), Qt::black});
    resize(720, 640);
}

StripColorsViewController::~StripColorsViewController() = default;

QTableView* StripColorsViewController::table(Kind kind) const {
    return m_tables[indexOf(kind)];
}

void StripColorsViewController::refreshView() {
    if (managingMasterStripColors()) {
        m_heading->setText(Tr::tr("Default Strip Colors"));
    }
    // The grid is read once, before the loop, and only then do the three models ask it for their
    // new counts.
    m_grid.refresh();
    for (StripColorGridModel* model : m_models) {
        model->reload();
    }
}

void StripColorsViewController::setRouteArguments(const QVariantMap&) {}

// The models are reset right after the release, so the tables ask again and find no rows.
void StripColorsViewController::cleanHouse() {
    m_grid.cleanHouse();
    for (StripColorGridModel* model : m_models) {
        model->reload();
    }
}

void StripColorsViewController::closeEvent(QCloseEvent* event) {
    cleanHouse();
    QWidget::closeEvent(event);
}

void StripColorsViewController::showSample(const ColorScheme& scheme) {
    // The name selector keeps background and border on the frame itself; without it the labels
    // inside would inherit the border. Their text colour is therefore set one by one below.
    m_sample->setStyleSheet(QStringLiteral("#bxStrip { background: %1; border: 2px solid %2; }")
                                .arg(styleSheetColor(scheme.fill), styleSheetColor(scheme.border)));
    for (QLabel* label : m_sampleTexts) {
        label->setStyleSheet(QStringLiteral("color: %1;").arg(styleSheetColor(scheme.text)));
    }
}

void StripColorsViewController::cellClicked(Kind kind, const QModelIndex& index) {
    // The cell's present colour is where the dialog starts. If there is none to show, the click
    // does nothing.
    const QColor current = m_grid.color(kind, index.row(), index.column());
    if (!current.isValid()) {
        return;
    }
    // The dialog answers once, with the final colour: one record written, one announcement.
    const QColor chosen =
        QColorDialog::getColor(current, this, QString(), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog answers an invalid colour, and nothing is stored.
    if (chosen.isValid()) {
        chooseColor(kind, index.row(), index.column(), chosen);
    }
}

// Works without the dialog, for a colour already decided. When the grid refuses it, cell and
// sample both keep their old look and the answer is false.
bool StripColorsViewController::chooseColor(Kind kind, int row, int column, const QColor& color) {
    if (!m_grid.choose(kind, row, column, color)) {
        return false;
    }
    // Only the table of this kind has changed, but the sample needs the pair's whole scheme, which
    // is read from the grid after the store and so includes the new colour.
    m_models[indexOf(kind)]->cellChanged(row, column);
    showSample(m_grid.scheme(row, column));
    return true;
}

}  // namespace tarvo
