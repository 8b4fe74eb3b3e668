// The unit picker on a real production file: the units in their order but the one left out, and
// Save usable only while a row is selected.

#include "app/crew_views/select_unit_view_controller.h"
#include "app/crew_views/select_unit_view_delegate.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

// Stands in for the owner of the sheet: it keeps the last unit handed over by Save and counts the
// cancels.
class PickedUnit : public SelectUnitViewDelegate {
public:
    void selectUnitViewWantsToSaveUnit(SelectUnitViewController*,
                                       const kestrin::UnitPtr& unit) override {
        picked = unit;
    }
    void selectUnitViewWantsToCancel(SelectUnitViewController*) override { ++cancelled; }
    kestrin::UnitPtr picked;
    int cancelled = 0;
};

TEST(SelectUnitTest, UnitsInTheirOrderButTheOneLeftOut) {
    test::CrewFile crew;
    const QString main = crew.mainUnitUUID();
    const QString zulu = crew.addUnit(QStringLiteral("Zulu Unit"), 2);
    // The names run against the numbers: sorting by name would put Alpha first, while the expected
    // order is 2 before 3, so Zulu and then Alpha.
    const QString alpha = crew.addUnit(QStringLiteral("Alpha Unit"), 3);
    QStringList order;
    for (const auto& unit : unitsToPick(crew.production(), main)) {
        order.append(unit->unitUUID());
    }
    EXPECT_EQ(order, (QStringList{zulu, alpha}));
    // With no unit to leave out the list is empty, not the full list of units.
    EXPECT_TRUE(unitsToPick(crew.production(), QString()).empty());

    PickedUnit delegate;
    SelectUnitViewController sheet(crew.production(), main);
    // The delegate is declared before the sheet and so destroyed after it, which keeps this raw
    // pointer valid for the sheet's whole life.
    sheet.setDelegate(&delegate);
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
    // The main unit has no row, so the rows are 0 for Zulu and 1 for Alpha.
    sheet.tvUnits()->selectionModel()->select(sheet.tvUnits()->model()->index(1, 0),
                                              QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(sheet.cmdSave()->isEnabled());
    // A click on a disabled button does nothing in Qt, so Save has to be enabled before this line.
    sheet.cmdSave()->click();
    ASSERT_TRUE(delegate.picked);
    EXPECT_EQ(delegate.picked->unitUUID(), alpha);
    sheet.tvUnits()->selectionModel()->clearSelection();
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
}

TEST(SelectUnitTest, OnlyUnitLeftOutGivesAnEmptyList) {
    test::CrewFile crew;
    SelectUnitViewController sheet(crew.production(), crew.mainUnitUUID());
    EXPECT_EQ(sheet.tvUnits()->model()->rowCount(), 0);
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
}

}  // namespace
}  // namespace tarvo
