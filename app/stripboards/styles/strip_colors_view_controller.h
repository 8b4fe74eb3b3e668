// The strip colours editor: for the background, border and text colours a grid of DAY/NIGHT rows
// and INT/EXT columns, each cell showing its pair's colour; a colour chosen for a cell is stored
// once and shown with the pair's other colours on a sample strip. Production colours, or the
// user's default colours in the master file.

#pragma once

#include "app/shell/routed_window.h"
#include "app/stripboards/styles/strip_color_grid.h"

#include <QAbstractTableModel>
#include <QWidget>

class QFrame;
class QLabel;
class QTableView;

namespace tarvo {

// One colour kind of the grid as a table: a cell's colour as its background.
class StripColorGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    StripColorGridModel(StripColorGrid& grid, StripColorGrid::Kind kind, QObject* parent = nullptr);
    StripColorGrid::Kind kind() const { return m_kind; }
    void reload();
    void cellChanged(int row, int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    StripColorGrid& m_grid;
    StripColorGrid::Kind m_kind;
};

class StripColorsViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    StripColorsViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                              QWidget* parent = nullptr);
    ~StripColorsViewController() override;

    bool managingMasterStripColors() const { return m_grid.managingMasterStripColors(); }
    StripColorGrid& grid() { return m_grid; }
    QTableView* table(StripColorGrid::Kind kind) const;
    QFrame* sampleStrip() const { return m_sample; }
    // Stores the colour for the cell and shows the pair on the sample strip.
    bool chooseColor(StripColorGrid::Kind kind, int row, int column, const QColor& color);
    // Gives the entries back (when the window closes).
    void cleanHouse();

    // RoutedWindow
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSample(const ColorScheme& scheme);
    void cellClicked(StripColorGrid::Kind kind, const QModelIndex& index);

    StripColorGrid m_grid;
    QLabel* m_heading = nullptr;
    QTableView* m_tables[3] = {};
    StripColorGridModel* m_models[3] = {};
    QFrame* m_sample = nullptr;
    QList<QLabel*> m_sampleTexts;
};

}  // namespace tarvo
