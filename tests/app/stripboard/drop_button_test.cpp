// Tests of the schedule's add-strips button as a drop target: it grows about its centre as soon as
// any drag enters it and shrinks back when the drag leaves or drops; it takes only scheduled
// strips and banners (and plain texts, whose drop does nothing) from a source that offers a move,
// and hands a drop to its owner.

#include "app/stripboard/drop_button.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QWidget>

namespace tarvo {
namespace {

class DropButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = new DropButton(&host);
        button->move(100, 100);
        host.resize(300, 300);
    }
    // Sends the event and answers whether the button accepted it.
    bool send(QEvent& event) {
        QCoreApplication::sendEvent(button, &event);
        return event.isAccepted();
    }
    // A drag of the text entering the button and dropped on it; whether the drop was taken.
    bool dropText(const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(enter);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        return send(drop);
    }
    QWidget host;
    DropButton* button = nullptr;
};

TEST_F(DropButtonTest, AnyDragGrowsItAndOnlyMovableScheduledItemsAreTaken) {
    const struct {
        const char* text;
        Qt::DropActions actions;
        bool taken;
    } cases[] = {
        {"ScheduledStrip:board:strip:3", Qt::MoveAction | Qt::CopyAction, true},
        {"ScheduledBanner:board:banner:4", Qt::MoveAction, true},
        {"ScheduledStrip:board:strip:3", Qt::CopyAction, false},
        {"UnscheduledStripBoardStrip:board:strip", Qt::MoveAction, false},
        // A text without fields is let in (and its drop does nothing).
        {"no fields", Qt::MoveAction, true},
        {"no fields", Qt::CopyAction, false},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setText(QString::fromUtf8(c.text));
        const QPoint centre = button->rect().center();
        QDragEnterEvent enter(centre, c.actions, &data, Qt::LeftButton, Qt::NoModifier);
        send(enter);
        EXPECT_EQ(button->size(), QSize(DropButton::kDragSize, DropButton::kDragSize)) << c.text;
        EXPECT_EQ(button->pos(), QPoint(91, 91)) << c.text;
        QDragMoveEvent move(button->rect().center(), c.actions, &data, Qt::LeftButton,
                            Qt::NoModifier);
        EXPECT_EQ(send(move), c.taken) << c.text;
        QDragLeaveEvent leave;
        send(leave);
        EXPECT_EQ(button->size(), QSize(DropButton::kRestingSize, DropButton::kRestingSize));
        EXPECT_EQ(button->pos(), QPoint(100, 100)) << c.text;
    }
}

TEST_F(DropButtonTest, ADropHandsTheItemsToItsOwnerAndShrinksTheButton) {
    QSignalSpy dropped(button, &DropButton::itemsDropped);
    button->setValidator([](const QStringList& items, bool) {
        return !items.front().contains(QStringLiteral("other"));
    });
    EXPECT_TRUE(dropText(QStringLiteral("ScheduledStrip:board:strip:3")));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.front().front().toStringList(),
              QStringList{QStringLiteral("ScheduledStrip:board:strip:3")});
    EXPECT_EQ(button->size(), QSize(DropButton::kRestingSize, DropButton::kRestingSize));

    // The owner's rule refuses an item of another board: nothing is handed over.
    EXPECT_FALSE(dropText(QStringLiteral("ScheduledStrip:other:strip:3")));
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_EQ(button->size(), QSize(DropButton::kRestingSize, DropButton::kRestingSize));

    // A plain text is taken with Move, the owner's rule not asked, and hands nothing over.
    button->setValidator([](const QStringList&, bool) { return false; });
    EXPECT_TRUE(dropText(QStringLiteral("hello")));
    EXPECT_EQ(dropped.size(), 1);
}

}  // namespace
}  // namespace tarvo
