// Tests of a strip style's field on screen: its layout for a type, the drag string, locking, the
// width a placed field is given by its edge, and where a released field ends up (pulled inside its
// layout, or out of it with the notification).

#include "app/stripboard/strip_field.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <vector>

namespace tarvo {
namespace {

// Drives single fields through their type, drag data, mouse events and release, and checks the
// resulting geometry and child views. Setting a type creates the caption and value views, so it
// comes before anything that reads them. Whether dragging is allowed separates the two uses of a
// field: one in the palette is dragged, one placed in a layout is resized at its right edge.
// Geometry is relative to the parent widget, which also owns a placed field until a release
// outside the layout detaches it.
TEST(StripFieldTest, ATypeLaysOutItsCaptionAndValueOnce) {
    QWidget layout;
    StripField captioned(&layout);
    captioned.setStripFieldType(12);
    EXPECT_EQ(captioned.size(), QSize(360, 17));  // the type's default size
    ASSERT_TRUE(captioned.label());
    EXPECT_EQ(captioned.label()->text(), "Set: ");
    EXPECT_EQ(captioned.textField()->x(), captioned.label()->width() + 2);
    captioned.setStripFieldType(12);
    // The two labels are the caption and the value; setting the same type again must not add a
    // second pair.
    EXPECT_EQ(captioned.findChildren<QLabel*>().size(), 2);

    StripField sized(&layout);
    // A size given before the type is kept, whereas the field above had none and took the default.
    sized.setGeometry(10, 20, 150, 40);
    sized.setStripFieldType(1);
    EXPECT_EQ(sized.geometry(), QRect(10, 20, 150, 40));
    EXPECT_FALSE(sized.label());
    EXPECT_TRUE(sized.textField()->font().bold());

    // Neither number has a layout, so both views stay null and callers must check them before use.
    for (const qint64 unknown : {0, 46}) {
        StripField none(&layout);
        none.setStripFieldType(unknown);
        EXPECT_FALSE(none.label());
        EXPECT_FALSE(none.textField());
        EXPECT_FALSE(none.canGrowVertically());
    }
}

TEST(StripFieldTest, TheDragImageIsTheFieldsFrameWithTheTitleTextOnly) {
    // Pixels drawn inside the frame's border.
    const auto inside = [](const StripField& field) {
        const QImage image = field.draggingImage().toImage();
        int drawn = 0;
        // Two pixels are skipped on each side so that the border isn't counted: an image of 360 by
        // 17 is scanned from x 2 to 357 and y 2 to 14.
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                drawn += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
            }
        }
        return drawn;
    };
    StripField title;
    title.setStripFieldType(1);
    StripField set;
    set.setStripFieldType(12);
    EXPECT_EQ(set.draggingImage().size(), set.size());
    EXPECT_GT(inside(title), 0);
    EXPECT_EQ(inside(set), 0);
    const QImage frame = set.draggingImage().toImage();
    // An opaque or partly opaque corner shows that the frame is drawn, so the zero count above
    // doesn't come from an empty image.
    EXPECT_NE(qAlpha(frame.pixel(0, 0)), 0);
}

TEST(StripFieldTest, TheDragStringCarriesTheTypeAndTheGrabPoint) {
    StripField field;
    field.setStripFieldType(12);
    // The grab point is written with six decimals after the type, x before y.
    EXPECT_EQ(field.dragString(QPointF(12.5, 8)), "StripField:12:12.500000:8.000000");
    StripField other;
    other.setStripFieldType(12);
    EXPECT_EQ(StripField::sortByStripFieldType(field, other), 1);
    EXPECT_EQ(StripField::sortByStripFieldType(other, field), 1);
    field.setLocked(true);
    EXPECT_FALSE(field.allowDrag());
    // Unlocking doesn't turn dragging on again; the field stays undraggable.
    field.setLocked(false);
    EXPECT_FALSE(field.allowDrag());
}

TEST(StripFieldTest, APlacedFieldIsWidenedByItsRightEdgeWithinItsTypesMinimum) {
    QWidget layout;
    layout.resize(400, 100);
    auto* field = new StripField(&layout);
    field->setAllowDrag(false);
    field->setGeometry(10, 4, 200, 17);
    field->setStripFieldType(12);  // at least 110 wide
    layout.show();
    EXPECT_TRUE(field->canResizeHorizontal());
    EXPECT_FALSE(field->canResizeVertical());
    EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
    // The field stays where it is while its right edge moves, so its start stands for the screen.
    const auto send = [&](QEvent::Type type, double x, Qt::MouseButtons buttons) {
        const QPointF local(x, 8);
        // As in Qt's own events, a move names no button; the one held down is passed in the
        // buttons.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, local + QPointF(10, 4), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &event);
    };
    // The right edge is at 200, so the press lands 3 pixels inside it and starts a resize.
    send(QEvent::MouseButtonPress, 197, Qt::LeftButton);
    EXPECT_TRUE(field->resizing());
    const struct {
        double x;
        // The width is 200 plus the distance from the press at 197: 227 gives 230 and 117 gives
        // 120. 97 would give 100, below the minimum of 110, so that move is ignored and 230 stays,
        // rather than being cut to 110.
        int width;
    } steps[] = {{227, 230}, {97, 230}, {117, 120}};
    for (const auto& step : steps) {
        send(QEvent::MouseMove, step.x, Qt::LeftButton);
        EXPECT_EQ(field->geometry(), QRect(10, 4, step.width, 17)) << step.x;
    }
    send(QEvent::MouseButtonRelease, 117, Qt::NoButton);
    EXPECT_FALSE(field->resizing());
    EXPECT_EQ(field->geometry(), QRect(10, 4, 120, 17));
    // The value view follows, right of the caption.
    EXPECT_EQ(field->textField()->geometry().right(), field->width() - 1);
    EXPECT_EQ(field->textField()->x(), field->label()->width() + 2);

    // A field of the palette is dragged, never resized, and takes the focus on a click.
    StripField palette(&layout);
    palette.setAllowDrag(true);
    palette.setStripFieldType(12);
    EXPECT_FALSE(palette.canResizeHorizontal());
    EXPECT_EQ(palette.focusPolicy(), Qt::ClickFocus);
}

TEST(StripFieldTest, AReleasedFieldIsPulledInsideOrLeavesItsLayout) {
    struct Case {
        QRect released;
        bool stays;
        // A field too far right or low is moved back: x is 400 - 120 - 2 = 278 and y is 100 - 17 -
        // 1 = 82. One that is too wide starts at 1 and shrinks to 398. At x -120 a field 120 wide
        // just reaches the left edge and is pulled to 1; at -121 it is out, as it is at y 101.
        QRect placed;
    };
    // The layout is 400 by 100.
    for (const Case& c : {
             Case{QRect(-120, 20, 120, 17), true, QRect(1, 20, 120, 17)},
             Case{QRect(-121, 20, 120, 17), false, QRect()},
             Case{QRect(350, 20, 120, 17), true, QRect(278, 20, 120, 17)},
             Case{QRect(30, 20, 500, 17), true, QRect(1, 20, 398, 17)},
             Case{QRect(30, 95, 120, 17), true, QRect(30, 82, 120, 17)},
             Case{QRect(30, 101, 120, 17), false, QRect()},
         }) {
        QWidget layout;
        layout.resize(400, 100);
        auto* field = new StripField(&layout);
        field->setAllowDrag(false);
        field->setStripFieldType(12);
        field->setGeometry(c.released);
        // The recorder has to be connected before the release, or the notification would be
        // missed.
        test::SignalRecorder releases(*field, &StripField::stripFieldReleased);
        EXPECT_EQ(field->placeAfterRelease(), c.stays);
        const std::vector<qint64> released = releases.firstArguments();
        if (c.stays) {
            EXPECT_EQ(field->geometry(), c.placed);
            EXPECT_TRUE(released.empty());
        } else {
            EXPECT_EQ(released, std::vector<qint64>{12});
            // A field that has left has no parent, so the layout won't delete it and the test
            // must; one that stays is deleted with its layout.
            EXPECT_EQ(field->parentWidget(), nullptr);
            delete field;
        }
    }
}

}  // namespace
}  // namespace tarvo
