// Tests of scroll following between two scroll areas, and of the focus rules of the combo box and
// the table that go with them.

#include "brannock/views/dual_table_view_scroll_view.h"

#include "brannock/views/combo_box.h"
#include "brannock/views/dual_table_view.h"

#include <gtest/gtest.h>
#include <QScrollBar>

namespace brannock {
namespace {

// A scroll area with content taller and wider than itself.
void fill(QScrollArea& area) {
    // The scroll area takes ownership of the content widget in setWidget, so nothing here deletes
    // it. With 2000 pixels of content in 200 of area, the bars have room for the positions the
    // tests set, up to 300, and none of them is clamped.
    auto* content = new QWidget;
    content->resize(1000, 2000);
    area.setWidget(content);
    area.resize(200, 200);
}

// Counts real moves of a bar, since Qt emits valueChanged only when the value differs from the one
// before. The lambda holds the address of this object, so a counter must stay where it was built
// and not be copied.
struct ValueChanges {
    explicit ValueChanges(QScrollBar* bar) {
        QObject::connect(bar, &QScrollBar::valueChanged, [this] { ++count; });
    }
    int count = 0;
};

TEST(DualTableViewScrollViewTest, TheFollowerTakesOnlyTheVerticalPosition) {
    // The first point is the follower's own origin and the second the followed area's. Equal
    // origins need no scroll. A difference in x alone still gives an answer, but it is the
    // follower's own origin, and (70, 90) passes on just its 90.
    EXPECT_EQ(synchronizedScrollOrigin({10, 40}, {10, 40}), std::nullopt);
    EXPECT_EQ(synchronizedScrollOrigin({10, 40}, {70, 40}), QPoint(10, 40));
    EXPECT_EQ(synchronizedScrollOrigin({10, 40}, {70, 90}), QPoint(10, 90));
}

TEST(DualTableViewScrollViewTest, TwoAreasFollowingEachOtherScrollOnce) {
    DualTableViewScrollView first;
    DualTableViewScrollView second;
    fill(first);
    fill(second);
    first.setSynchronizedScrollView(&second);
    second.setSynchronizedScrollView(&first);
    ValueChanges firstMoves(first.verticalScrollBar());
    ValueChanges secondMoves(second.verticalScrollBar());

    // The second area follows to 120 and its own change is reported back to the first, which is
    // already there. One move on each bar shows that the echo ends instead of going round.
    first.verticalScrollBar()->setValue(120);
    EXPECT_EQ(second.verticalScrollBar()->value(), 120);
    EXPECT_EQ(firstMoves.count, 1);
    EXPECT_EQ(secondMoves.count, 1);

    // Sideways scrolling moves no follower.
    second.horizontalScrollBar()->setValue(40);
    // The follower was put at 40 beforehand, so a copied 300 or a reset to 0 would both show.
    first.horizontalScrollBar()->setValue(300);
    EXPECT_EQ(second.horizontalScrollBar()->value(), 40);
    EXPECT_EQ(first.horizontalScrollBar()->value(), 300);
    EXPECT_EQ(firstMoves.count, 1);
    EXPECT_EQ(secondMoves.count, 1);
}

TEST(DualTableViewScrollViewTest, OnlyTheLastFollowedAreaIsFollowed) {
    DualTableViewScrollView follower;
    QScrollArea old;
    QScrollArea followed;
    // The cast gives the braced list one element type, without which the loop could not deduce it.
    for (QScrollArea* area : {static_cast<QScrollArea*>(&follower), &old, &followed}) {
        fill(*area);
    }
    follower.stopSynching();  // following nothing: harmless
    follower.setSynchronizedScrollView(&old);
    follower.setSynchronizedScrollView(&followed);
    EXPECT_EQ(follower.synchronizedScrollView(), &followed);

    // Following a new area has to drop the connection to the old one, or this would pull the
    // follower to 300.
    old.verticalScrollBar()->setValue(300);
    EXPECT_EQ(follower.verticalScrollBar()->value(), 0);
    followed.verticalScrollBar()->setValue(200);
    EXPECT_EQ(follower.verticalScrollBar()->value(), 200);

    follower.stopSynching();
    followed.verticalScrollBar()->setValue(50);
    // Stopping leaves the follower at its last position, neither back at 0 nor at the 50 just set.
    EXPECT_EQ(follower.verticalScrollBar()->value(), 200);
    EXPECT_EQ(follower.synchronizedScrollView(), nullptr);
}

TEST(DualTableViewScrollViewTest, TheComboBoxTakesFocusAndTheTableNever) {
    ComboBox combo;
    EXPECT_EQ(combo.focusPolicy(), Qt::StrongFocus);
    DualTableView table;
    EXPECT_EQ(table.focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace brannock
