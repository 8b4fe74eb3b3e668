// Tests of the alert dialog: button numbering and captions, the default button and Return, the
// modal run (over a window that goes away while it runs too), the popover and sheet forms and
// their ownership; the popover's place and the click that closes it.

#include "app/shell/dialogs/alert_view_controller.h"

#include "app/shell/dialogs/popover.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

namespace tarvo {
namespace {

// The name is copied at the moment of the click, so it stays readable once the alert is deleted.
// The pointer does not own the alert; after a deletion it is good only for comparing, not for
// following.
struct Click {
    AlertViewController* alert;
    qint64 button;
    QString alertName;
};

// Records the clicks the answer it gives to an alert is called with.
class ClickRecorder {
public:
    // The answer keeps bare pointers to this recorder and to the alert, so the recorder has to
    // stay in place for as long as the alert can be clicked. The answer's enum value is stored as
    // the button's number, which lets tests compare it with 1, 2 or 3.
    void answer(AlertViewController* alert) {
        alert->setAnswer([this, alert](AlertAnswer answer) {
            clicks.push_back({alert, static_cast<qint64>(answer), alert->alertName()});
            // Dismissing comes after recording, since the entry reads the alert's name. The flag
            // is read at the click, not when the answer is set, so a test can turn it on before or
            // after calling answer().
            if (dismissOnClick) {
                alert->dismiss();
            }
        });
    }
    std::vector<Click> clicks;
    bool dismissOnClick = false;
};

// The press goes straight to the given widget, whatever has the keyboard focus, and sendEvent
// returns only after it has been handled. A test can therefore check the clicks on its next line.
// No release follows, so what is tested has to act on the press.
void pressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Objects given to deleteLater() in a test body wait for an event loop that is not running there,
// and processEvents() alone leaves them alive. Sending the deferred deletions by name destroys
// them now, so that a QPointer can be checked for null afterwards. The second call then runs what
// the deletions themselves posted.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(AlertViewControllerTest, ButtonsAreNumberedByPositionWhateverTheirCaptions) {
    AlertViewController alert(QStringLiteral("CloseProject"), QStringLiteral("Close Project"),
                              QStringLiteral("Are you sure you want to close this project?"),
                              QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1);
    ClickRecorder recorder;
    recorder.answer(&alert);

    EXPECT_EQ(alert.title(), QStringLiteral("Close Project"));
    EXPECT_EQ(alert.message(), QStringLiteral("Are you sure you want to close this project?"));
    EXPECT_EQ(alert.buttonCaption(1), QStringLiteral("No"));
    EXPECT_EQ(alert.buttonCaption(2), QStringLiteral("Yes"));
    // The third caption was an empty string, and an empty caption hides its button.
    EXPECT_FALSE(alert.isButtonShown(3));

    // The buttons are clicked in the order 2, 1, so a number counted from the order of clicks
    // would fail here. The recorder does not dismiss the alert, which is why the same alert can
    // take both clicks.
    alert.button(2)->click();
    alert.button(1)->click();
    ASSERT_EQ(recorder.clicks.size(), 2u);
    EXPECT_EQ(recorder.clicks[0].button, 2);
    EXPECT_EQ(recorder.clicks[0].alertName, QStringLiteral("CloseProject"));
    EXPECT_EQ(recorder.clicks[0].alert, &alert);
    EXPECT_EQ(recorder.clicks[1].button, 1);
}

// The rule under the title is a black bar 10 points high, as wide as the text.
TEST(AlertViewControllerTest, TheRuleUnderTheTitleIsTenPointsOfBlack) {
    AlertViewController alert(AlertViewController::kMessageOnly, QStringLiteral("Time"),
                              QStringLiteral("You have entered an invalid time."),
                              QStringLiteral("OK"), QString(), QString(), 1, 1);
    // The rule has its final size only once the alert has been shown and its layout has run, so
    // the height, the width and the picture are read after the events are processed.
    alert.show();
    QApplication::processEvents();
    const auto* rule = alert.findChild<QFrame*>(QStringLiteral("bxLine"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->height(), 10);
    EXPECT_GT(rule->width(), 100);
    const QImage drawn = alert.grab().toImage();
    // The picture is measured in device pixels and the geometry in widget points. At a scale of 2,
    // the point (10, 30) is looked up at pixel (20, 60); without the factor the test would read
    // the wrong place on a dense screen.
    const qreal scale = drawn.devicePixelRatio();
    // The geometry is relative to the rule's parent, while the picture is of the alert. The two
    // agree only while the rule is a direct child of the alert; if it were nested in another
    // widget, the points would have to be mapped first.
    const QRect area = rule->geometry();
    // QRect's bottomRight() is the last point inside the rectangle: a rule at (20, 50) that is 300
    // wide and 10 high ends at (319, 59). So the three points lie on the bar itself, two of them
    // at its extreme corners.
    for (const QPoint at : {area.topLeft(), area.center(), area.bottomRight()}) {
        EXPECT_EQ(drawn.pixelColor((QPointF(at) * scale).toPoint()), QColor(Qt::black))
            << at.x() << "," << at.y();
    }
}

TEST(AlertViewControllerTest, AClickResetsTheNoClickAction) {
    AlertViewController alert(AlertViewController::kMessageOnly, QStringLiteral("Time"),
                              QStringLiteral("You have entered an invalid time."),
                              QStringLiteral("OK"), QString(), QString(), 1, 1);
    // The last constructor argument is the action for an alert that closes without a click; the
    // one before it is the default button.
    EXPECT_EQ(alert.noButtonClickedAction(), 1);
    alert.button(1)->click();
    // The click clears the action to 0 even though no answer was set. Code that reads the action
    // when the alert closes can thus tell a clicked alert from one closed unanswered.
    EXPECT_EQ(alert.noButtonClickedAction(), 0);
}

TEST(AlertViewControllerTest, OnlyADefaultButtonOfOneToThreeIsHighlightedAndAnswersReturn) {
    struct Case {
        qint64 defaultButton;
        qint64 expectedClick;  // 0: Return does nothing
    };
    // The values 0, 4 and -1 lie outside the three buttons. They must neither be moved to the
    // nearest button nor make Return click something.
    for (const Case& c :
         {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 0}, Case{4, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.defaultButton);
        // A new alert and a new recorder for each case keep a click from one round out of the
        // next.
        AlertViewController alert(QStringLiteral("question"), QStringLiteral("Title"),
                                  QStringLiteral("Message"), QStringLiteral("One"),
                                  QStringLiteral("Two"), QStringLiteral("Three"), c.defaultButton,
                                  0);
        ClickRecorder recorder;
        recorder.answer(&alert);
        for (qint64 button = 1; button <= 3; ++button) {
            // For a default of 0, 4 or -1 the comparison is false for each of the three buttons,
            // so the same line also requires that none is highlighted.
            EXPECT_EQ(alert.isButtonHighlighted(button), button == c.defaultButton);
        }
        pressKey(&alert, Qt::Key_Return);
        if (c.expectedClick == 0) {
            EXPECT_TRUE(recorder.clicks.empty());
        } else {
            ASSERT_EQ(recorder.clicks.size(), 1u);
            EXPECT_EQ(recorder.clicks[0].button, c.expectedClick);
        }
    }
}

TEST(AlertViewControllerTest, KeysOtherThanReturnHaveNoEffect) {
    AlertViewController alert(QStringLiteral("question"), QStringLiteral("Title"),
                              QStringLiteral("Message"), QStringLiteral("OK"), QString(), QString(),
                              1, 0);
    ClickRecorder recorder;
    recorder.answer(&alert);
    // The keys are sent to the alert itself, not to its button. Space, which would press a button
    // that has the focus, must do nothing here, and Escape must not count as an answer.
    for (int key : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_A, Qt::Key_Space, Qt::Key_Tab}) {
        pressKey(&alert, key);
    }
    EXPECT_TRUE(recorder.clicks.empty());
    // The keypad's Enter counts as Return. It also shows that keys sent this way do reach the
    // alert, so the empty list above is not the result of lost events.
    pressKey(&alert, Qt::Key_Enter);
    EXPECT_EQ(recorder.clicks.size(), 1u);
}

TEST(AlertViewControllerTest, AnAlertWithoutCaptionsShowsNoButtonAndTakesMessageUpdates) {
    AlertViewController alert(QStringLiteral("status"), QStringLiteral("Inviting"),
                              QStringLiteral("Starting"), QString(), QString(), QString(), 0, 0);
    ClickRecorder recorder;
    recorder.answer(&alert);
    for (qint64 button = 1; button <= 3; ++button) {
        EXPECT_FALSE(alert.isButtonShown(button));
    }
    pressKey(&alert, Qt::Key_Return);
    EXPECT_TRUE(recorder.clicks.empty());

    // The message can be replaced while the alert stays the same object, which lets a caller
    // report progress without building a new alert.
    alert.updateMessage(QStringLiteral("Inviting participant 2 of 3"));
    EXPECT_EQ(alert.message(), QStringLiteral("Inviting participant 2 of 3"));
}

TEST(AlertViewControllerTest, TheModalRunAnswersTheClickedNumberAndNeverCallsTheAnswer) {
    AlertViewController alert(QStringLiteral("loginFirst"), QStringLiteral("Open File"),
                              QStringLiteral("Please log in first."), QStringLiteral("Cancel"),
                              QStringLiteral("Log In"), QString(), 2, 0);
    ClickRecorder recorder;
    recorder.answer(&alert);
    // runModal() does not return until the alert is answered, so the click has to be queued
    // beforehand. A timer of zero fires once the run's own event loop turns, when the alert is
    // already on screen.
    QTimer::singleShot(0, &alert, [&] {
        EXPECT_TRUE(alert.isVisible());
        alert.button(2)->click();
    });
    EXPECT_EQ(alert.runModal(), AlertAnswer::Second);
    // This still reads true after the run has ended, so it does not tell whether a run is going
    // on.
    EXPECT_TRUE(alert.isModal());
    // An answer had been set, yet the number came back only as the return value. A caller that
    // uses both ways therefore does not handle one click twice.
    EXPECT_TRUE(recorder.clicks.empty());
    // The alert is the caller's again, and can run a second time.
    EXPECT_EQ(alert.parentWidget(), nullptr);
    // Button 2 is the default, so Return ends the second run with the same answer as the click did
    // the first.
    QTimer::singleShot(0, &alert, [&] { pressKey(&alert, Qt::Key_Return); });
    EXPECT_EQ(alert.runModal(), AlertAnswer::Second);
}

TEST(AlertViewControllerTest, AModalWindowClosedWithoutAClickAnswersZero) {
    AlertViewController alert(AlertViewController::kMessageOnly, QStringLiteral("Title"),
                              QStringLiteral("Message"), QStringLiteral("OK"), QString(), QString(),
                              1, 1);
    // The run ends when the window around the alert is closed, so the test closes window() and not
    // a button.
    QTimer::singleShot(0, &alert, [&] { alert.window()->close(); });
    // The no-click action given above is 1, but a modal run does not return it: it answers None,
    // and the caller decides what that means.
    EXPECT_EQ(alert.runModal(), AlertAnswer::None);
}

// A window deleted while a modal alert runs over it (its deletion waiting for the run's own
// loop) takes neither the alert, which its caller holds, nor the modal window with it.
TEST(AlertViewControllerTest, AModalRunOutlivesTheWindowItIsShownOver) {
    auto* window = new QMainWindow;
    window->setCentralWidget(new QPushButton(QStringLiteral("Field")));
    window->show();
    QPointer<QMainWindow> watched(window);
    // This only posts the deletion. The window is still alive when runModal() receives it and is
    // destroyed inside the run's loop, which is the case under test.
    window->deleteLater();
    AlertViewController alert(AlertViewController::kMessageOnly, QStringLiteral("New Episode"),
                              QStringLiteral("The file is open."), QStringLiteral("OK"), QString(),
                              QString(), 1, 1);
    // The 50 milliseconds give the run's loop time to carry out the deletion before the checks; a
    // timer of zero could fire first and find the window still there.
    QTimer::singleShot(50, &alert, [&] {
        EXPECT_TRUE(watched.isNull());
        EXPECT_TRUE(alert.isVisible());
        alert.button(1)->click();
    });
    // The bare pointer is valid on entry but dangles when the run returns, so from here on only
    // the QPointer is asked about the window.
    EXPECT_EQ(alert.runModal(window), AlertAnswer::First);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(alert.parentWidget(), nullptr);
}

TEST(AlertViewControllerTest, APopoverShowsBesideItsControlAndGoesAwayWithTheAlert) {
    QMainWindow window;
    auto* control = new QPushButton(QStringLiteral("Field"), &window);
    window.setCentralWidget(control);
    window.show();

    // The alert is made without a parent and is never deleted by the test: the popover takes it
    // over and carries it along when it goes, as the last checks show.
    auto* alert =
        new AlertViewController(AlertViewController::kMessageOnly, QStringLiteral("Episode Number"),
                                QStringLiteral("Please enter the episode number."),
                                QStringLiteral("OK"), QString(), QString(), 1, 0);
    QPointer<AlertViewController> watched(alert);
    ClickRecorder recorder;
    recorder.dismissOnClick = true;
    recorder.answer(alert);
    Popover* popover = alert->showInPopover(control);
    QPointer<Popover> watchedPopover(popover);
    bool closed = false;
    QObject::connect(popover, &Popover::closed, [&] { closed = true; });

    EXPECT_EQ(alert->parentPopover(), popover);
    EXPECT_TRUE(popover->isVisible());
    // The popover is a window of its own, so its x() is a screen position. The control's corner
    // has to be mapped to the screen before the two can be compared.
    const QRect anchor(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_GT(popover->x(), anchor.left());

    alert->button(1)->click();
    // The closed signal arrives during the click, but the objects are destroyed later, so code in
    // a click handler can still use the alert until the event loop deletes it.
    EXPECT_TRUE(closed);
    ASSERT_EQ(recorder.clicks.size(), 1u);
    flushDeletes();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(watchedPopover.isNull());
}

// A message shown with no answer and nobody hearing its buttons (an "Ok" that only closes it) goes
// away with its button; one whose owner hears the click is left for the owner to close.
TEST(AlertViewControllerTest, APopoverMessageNobodyAnswersClosesOnItsButton) {
    QWidget window;
    window.show();
    for (const bool heard : {false, true}) {
        auto* alert = new AlertViewController(
            AlertViewController::kMessageOnly, QStringLiteral("Invitations Sent"),
            QStringLiteral("The invitations have been sent."), QStringLiteral("Ok"), QString(),
            QString(), 1, 0, &window);
        int clicks = 0;
        // A connection to the signal is enough to count as an owner that hears the click, even
        // though no answer is set in either round.
        if (heard) {
            QObject::connect(alert, &AlertViewController::didClickButton, &window,
                             [&clicks] { ++clicks; });
        }
        QPointer<Popover> popover(alert->showInPopover(&window));
        alert->button(1)->click();
        flushDeletes();
        EXPECT_EQ(popover.isNull(), !heard) << "heard " << heard;
        EXPECT_EQ(clicks, heard ? 1 : 0);
        // In the heard round the click left the popover open, so the test closes it in the owner's
        // place.
        if (popover) {
            popover->close();
            flushDeletes();
        }
    }
}

TEST(AlertViewControllerTest, APopoverClosedWithoutAClickLeavesTheNoClickActionToItsOwner) {
    QWidget window;
    window.show();
    auto* alert = new AlertViewController(QStringLiteral("question"), QStringLiteral("Title"),
                                          QStringLiteral("Message"), QStringLiteral("No"),
                                          QStringLiteral("Yes"), QString(), 1, 2);
    Popover* popover = alert->showInPopover(&window);
    // The start value -1 is no action the alert was given, so a closed signal that never came
    // could not pass for a result.
    qint64 actOn = -1;
    QObject::connect(popover, &Popover::closed, [&] {
        // The alert is still the popover's content while closed is being emitted, so a slot can
        // read the action there. With no click it is still 2, the constructor's last argument.
        actOn =
            qobject_cast<AlertViewController*>(popover->contentWidget())->noButtonClickedAction();
    });
    popover->close();
    EXPECT_EQ(actOn, 2);
    flushDeletes();
}

TEST(AlertViewControllerTest, ASheetIsWindowModalAndDismissedByItsOwner) {
    QMainWindow window;
    window.show();
    auto* alert =
        new AlertViewController(QStringLiteral("CloseProject"), QStringLiteral("Close Project"),
                                QStringLiteral("Are you sure?"), QStringLiteral("No"),
                                QStringLiteral("Yes"), QString(), 1, 1);
    QPointer<AlertViewController> watched(alert);
    ClickRecorder recorder;
    recorder.dismissOnClick = true;
    recorder.answer(alert);
    QDialog* sheet = alert->presentAsSheet(&window);
    QPointer<QDialog> watchedSheet(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &window);

    alert->button(2)->click();
    // Dismissing hides the sheet at once but leaves its deletion to the event loop, which is why
    // the sheet can still be asked here and is gone only after flushDeletes().
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_EQ(recorder.clicks.size(), 1u);
    EXPECT_EQ(recorder.clicks[0].button, 2);
    flushDeletes();
    EXPECT_TRUE(watchedSheet.isNull());
    EXPECT_TRUE(watched.isNull());
}

// A window with a button, and a popover beside it or, with a sheet, beside the sheet that blocks
// the window.
struct PopoverOverWindow {
    explicit PopoverOverWindow(bool overSheet = false) {
        window.setGeometry(100, 100, 300, 200);
        button = new QPushButton(QStringLiteral("Beneath"), &window);
        button->setGeometry(20, 20, 120, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        // The click is sent to the native window, which has to be on screen first. EXPECT is used
        // because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWidget* anchor = &window;
        if (overSheet) {
            sheet = new QDialog(&window);
            sheet->setWindowModality(Qt::WindowModal);
            // The window covers x from 100 to 399 and the sheet starts at 500, so the sheet does
            // not lie over the button. A click that fails to arrive was stopped by the sheet's
            // modality, not by its position.
            sheet->setGeometry(500, 100, 200, 100);
            sheet->open();
            anchor = sheet;
        }
        popover = new Popover(&window);
        popover->setContentWidget(new QPushButton(QStringLiteral("Content")));
        QObject::connect(popover, &Popover::closed, [this] { ++closings; });
        // The rectangle is in the coordinates of the anchor, so the same numbers stand beside the
        // sheet when there is one.
        popover->showRelativeToRect(QRect(160, 20, 20, 20), anchor);
    }
    // A click as the window system gives it: to the window, which hands it to the open popup.
    void clickButton() {
        // The button is a direct child of the window, so its geometry can be used as a window
        // position: a button at (20, 20) of 120 by 40 is clicked at (79, 39).
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->geometry().center());
    }
    // The button, the sheet and the popover are children of this window and go with it, so the
    // struct deletes nothing itself. The slots above hold its address, so it must not be moved.
    QWidget window;
    QPushButton* button = nullptr;
    QDialog* sheet = nullptr;
    // A closed popover is deleted later by the event loop; a QPointer turns null then instead of
    // dangling.
    QPointer<Popover> popover;
    int clicks = 0;
    int closings = 0;
};

// The click that closes a popover reaches what it lands on, as though no popover had been there.
TEST(PopoverTest, TheClickThatClosesItGoesOnToTheWindowBeneath) {
    PopoverOverWindow shown;
    ASSERT_EQ(QApplication::activePopupWidget(), shown.popover);
    shown.clickButton();
    EXPECT_EQ(shown.closings, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(shown.clicks, 1);
    // With no popover open, a click must count exactly once, so passing the first one on has left
    // nothing behind that swallows or doubles the next.
    shown.clickButton();
    EXPECT_EQ(shown.clicks, 2);
}

// ... but not past a modal sheet that blocks that window.
TEST(PopoverTest, TheClosingClickDoesNotReachAWindowBlockedByASheet) {
    PopoverOverWindow shown(true);
    ASSERT_EQ(QApplication::activePopupWidget(), shown.popover);
    shown.clickButton();
    EXPECT_EQ(shown.closings, 1);
    EXPECT_EQ(shown.clicks, 0);
}

// Beside a control at the right-hand edge of its window, the popover opens on its other side,
// inside the window; beside one in the window's bottom corner, it is moved up into it too.
TEST(PopoverTest, OpensInsideTheWindowOfItsAnchor) {
    QWidget window;
    window.setGeometry(100, 100, 420, 260);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Both controls end at x 410 in a window 420 wide, so a label of 220 cannot fit to their
    // right. The second is centred near y 242, where a content 60 high would reach 272, below the
    // window's 260, and must be moved up.
    for (const QRect& control : {QRect(370, 20, 40, 24), QRect(370, 230, 40, 24)}) {
        auto* popover = new Popover(&window);
        auto* content = new QLabel(QStringLiteral("Publish completed successfully."));
        // The fixed size keeps the sums independent of the font in use.
        content->setFixedSize(220, 60);
        popover->setContentWidget(content);
        popover->showRelativeToRect(control, &window);
        const QRect shown = popover->frameGeometry();
        EXPECT_TRUE(window.frameGeometry().contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        // Pushing the popover back inside the window without changing sides would pass the check
        // above but cover the control.
        EXPECT_FALSE(
            shown.intersects(QRect(window.mapToGlobal(control.topLeft()), control.size())));
        popover->close();
    }
}

TEST(PopoverTest, PlacesItselfOnTheChosenSideOfItsAnchor) {
    const QRect anchor(100, 100, 50, 20);
    const QSize size(80, 40);
    // The gap is 6. To the right, x is 100 + 50 + 6 = 156; to the left it is 100 - 80 - 6 = 14. In
    // both cases the popover is centred on the anchor's height: 100 + 10 - 20 = 90.
    EXPECT_EQ(Popover::positionBeside(anchor, size, Popover::Edge::MaxX), QPoint(156, 90));
    EXPECT_EQ(Popover::positionBeside(anchor, size, Popover::Edge::MinX), QPoint(14, 90));
    // MaxY is below the anchor, since y grows downwards: 100 + 20 + 6 = 126. Above it, the
    // popover's own height is taken off too: 100 - 40 - 6 = 54. Both are centred across: 100 + 25
    // - 40 = 85.
    EXPECT_EQ(Popover::positionBeside(anchor, size, Popover::Edge::MaxY), QPoint(85, 126));
    EXPECT_EQ(Popover::positionBeside(anchor, size, Popover::Edge::MinY), QPoint(85, 54));
}

TEST(PopoverTest, TheStripThroughARowsMiddleSpansItAtItsCentre) {
    struct Case {
        const char* what;
        QRect row;
        QRect strip;
    };
    const Case cases[] = {
        {"an even height: the upper of its two middle lines", QRect(0, 20, 100, 20),
         QRect(0, 29, 100, 1)},
        {"an odd height: its middle line", QRect(5, 10, 50, 15), QRect(5, 17, 50, 1)},
        {"no row shown", QRect(), QRect(0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stripThroughRowMiddle(c.row), c.strip) << c.what;
    }
    // A popover opened beside it stands centred on the row.
    const QRect row(0, 20, 100, 20);
    // An odd height has one middle line, so the centres can match exactly: around the strip at y
    // 29, a popover 41 high must run from 9 to 49.
    const QSize size(80, 41);
    const QRect beside(
        Popover::positionBeside(stripThroughRowMiddle(row), size, Popover::Edge::MaxX), size);
    EXPECT_EQ(beside.center().y(), row.center().y());
    EXPECT_GT(beside.left(), row.right());
}

}  // namespace
}  // namespace tarvo
