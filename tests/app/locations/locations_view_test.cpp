// The locations picker over a real production and master file: its list model holds under Qt's
// model tester while the list is searched and the saved locations are let in.

#include "app/locations/locations_view.h"

#include "support/app/model_checking.h"
#include "support/files/master_file.h"
#include "support/files/saved_location.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListView>

namespace tarvo {
namespace {

TEST(LocationsViewTest, ItsModelHoldsThroughASearchAndTheSavedLocationsLetIn) {
    test::StripsFixture f;
    test::MasterFile master;
    ASSERT_TRUE(test::addSavedLocationWithLogo(master));
    f.addLocation(QStringLiteral("Harbour"), QStringLiteral("Pier 4"), QStringLiteral("Turku"));
    f.addLocation(QStringLiteral("Barn"), QStringLiteral("Farm road 1"), QStringLiteral("Salo"));
    LocationsView view(&f.production(), &master.masterData());
    view.refreshView();
    QAbstractItemModel* model = view.tvLocations()->model();
    ASSERT_EQ(model->rowCount(), 2);
    test::checkModelThrough(model, [&] {
        view.tfSearch()->setText(QStringLiteral("har"));
        view.refreshView();
        EXPECT_EQ(model->rowCount(), 1);
        view.tfSearch()->clear();
        view.lockChanged();
    });
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Acme"));
}

}  // namespace
}  // namespace tarvo
