// Tests of the custom drawn views and controls: the bordered view's colours and painting, the
// standard Cut ending in the view, the hover button's messages, the button title colour, and the
// plain containers.

#include "brannock/views/custom_view.h"

#include "brannock/views/button_text_color.h"
#include "brannock/views/custom_button.h"
#include "brannock/views/flipped_view.h"
#include "brannock/views/view_with_line_at_bottom.h"

#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>

namespace brannock {
namespace {

// The view painted on its own, without any window background, so unpainted pixels stay clear.
QImage painted(CustomView& view) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A 100 x 60 view with a 2-point red border around a blue inside.
void giveRedBorderOnBlue(CustomView& view) {
    view.resize(100, 60);
    view.setBorderWidth(2);
    view.setBorderColor(Qt::red);
    view.setBackgroundColor(Qt::blue);
}

TEST(CustomViewTest, ColoursAreNoneUntilTheFirstPainting) {
    CustomView view;
    view.resize(40, 30);
    EXPECT_FALSE(view.backgroundColor().isValid());
    EXPECT_FALSE(view.borderColor().isValid());
    const QImage image = painted(view);
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(view.borderColor(), QColor(Qt::lightGray));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

TEST(CustomViewTest, WithoutABorderTheWholeViewIsFilled) {
    for (const qint64 width : {qint64(0), qint64(-3)}) {
        CustomView view;
        view.resize(40, 30);
        view.setBorderWidth(width);
        view.setBackgroundColor(Qt::blue);
        const QImage image = painted(view);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(39, 29), QColor(Qt::blue));
    }
}

TEST(CustomViewTest, TheFillCoversTheInnerHalfOfTheBorder) {
    CustomView view;
    giveRedBorderOnBlue(view);
    const QImage image = painted(view);
    // The path is inset by 2: a 2-wide line shows 1 point outside it, and the edge stays clear.
    EXPECT_EQ(image.pixelColor(0, 30).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(98, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(99, 59).alpha(), 0);
}

TEST(CustomViewTest, ARectangleShorterThanTheViewDrawsNoBorder) {
    CustomView view;
    giveRedBorderOnBlue(view);
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.drawBorder(painter, QRectF(0, 0, 100, 30));
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 15).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 15).alpha(), 0);
}

// A background of many colours, so that every blend of the border's edge is seen.
QImage patterned(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x + y) * 11 % 256));
        }
    }
    return image;
}

// The view's painting, kept between paintings, gives every pixel what drawBorder gives it.
TEST(CustomViewTest, PaintingGivesThePixelsOfTheBorderDrawnOverTheBackground) {
    struct Case {
        QSize size;
        qint64 width;
        QColor border;
        QColor inside;
        double radius;
    };
    const Case cases[] = {
        {{153, 121}, 1, QColor(211, 211, 211), Qt::white, 0},
        {{40, 30}, 1, QColor(211, 211, 211), Qt::white, 0},
        {{61, 47}, 2, QColor(200, 30, 60, 130), QColor(10, 90, 200), 0},
        {{50, 50}, 3, Qt::black, Qt::yellow, 0},
        {{70, 40}, 1, Qt::red, Qt::white, 6},
        {{70, 40}, 1, Qt::red, QColor(0, 0, 255, 100), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        CustomView view;
        view.resize(c.size);
        view.setBorderWidth(c.width);
        view.setBorderColor(c.border);
        view.setBackgroundColor(c.inside);
        view.setCornerRadius(c.radius);
        QImage expected = patterned(c.size);
        {
            QPainter painter(&expected);
            view.drawBorder(painter, QRectF(QPointF(0, 0), QSizeF(c.size)));
        }
        for (int time = 0; time < 2; ++time) {
            QImage image = patterned(c.size);
            view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_EQ(image, expected) << time;
        }
    }
}

class HoverDelegate : public QObject, public CustomButtonDelegate {
public:
    void customButtonMouseEntered(CustomButton*) override { ++entries; }
    void customButtonMouseExited(CustomButton*) override { ++exits; }
    int entries = 0;
    int exits = 0;
};

void enterAndLeave(QWidget& widget) {
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), widget.mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(&widget, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// The standard Cut ends in the view: a slot by that name, which the application's Edit menu finds
// along the focus chain, logs "here" and changes nothing. The view has no Ctrl+X of its own,
// which would make the menu's ambiguous.
TEST(CustomViewTest, TheStandardCutIsASlotThatLogsAndChangesNothing) {
    CustomView view;
    auto* field = new QLineEdit(QStringLiteral("12:30"), &view);
    field->setSelection(0, 2);
    EXPECT_GE(view.metaObject()->indexOfSlot("cut()"), 0);
    tarvo::test::LogCapture log;
    ASSERT_TRUE(QMetaObject::invokeMethod(&view, "cut", Qt::DirectConnection));
    EXPECT_EQ(log.count(QStringLiteral("brannock.views: here")), 1);
    EXPECT_EQ(field->text(), QStringLiteral("12:30"));
    for (const QAction* action : view.actions()) {
        EXPECT_NE(action->shortcut(), QKeySequence(QKeySequence::Cut));
    }
}

TEST(CustomButtonTest, EachEntryAndExitGivesOneMessage) {
    CustomButton button(QStringLiteral("Print"));
    enterAndLeave(button);  // no delegate: nothing to tell
    HoverDelegate delegate;
    button.setDelegate(&delegate);
    enterAndLeave(button);
    enterAndLeave(button);
    EXPECT_EQ(delegate.entries, 2);
    EXPECT_EQ(delegate.exits, 2);
}

TEST(ButtonTextColorTest, ColoursTheTitleAndKeepsTheFont) {
    QWidget parent;
    auto* button = new CustomButton(QStringLiteral("Save"), &parent);
    auto* check = new QCheckBox(QStringLiteral("Erase"), &parent);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    const QColor inherited = parent.palette().color(QPalette::Active, QPalette::ButtonText);

    setButtonTextColor(*button, Qt::red);
    setButtonTextColor(*check, Qt::darkGreen);
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(button->palette().color(QPalette::Inactive, QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(check->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(Qt::darkGreen));
    EXPECT_TRUE(button->font().bold());

    setButtonTextColor(*button, QColor());
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), inherited);
}

TEST(PlainContainersTest, StoreWhatTheyAreGiven) {
    ViewWithLineAtBottom line;
    EXPECT_FALSE(line.underlineColor().isValid());
    line.setUnderlineColor(Qt::black);
    line.setBackgroundColor(Qt::yellow);
    line.setTextColor(Qt::darkBlue);
    EXPECT_EQ(line.underlineColor(), QColor(Qt::black));
    EXPECT_EQ(line.backgroundColor(), QColor(Qt::yellow));
    EXPECT_EQ(line.textColor(), QColor(Qt::darkBlue));

    // A flipped view can stand as a box's delegate without acting on any message.
    FlippedView flipped;
    ViewResponderDelegate* delegate = &flipped;
    delegate->viewResponderMouseDown(nullptr, nullptr);
}

}  // namespace
}  // namespace brannock
