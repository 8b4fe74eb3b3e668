// Tests of the progress view and window: messages and the stop sent from another thread take
// effect on the main thread in order, a stop after the view is gone is harmless, and both hosts
// hand the view back to its owner.

#include "app/shell/dialogs/progress_view_controller.h"

#include "app/shell/dialogs/progress_window_controller.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <thread>

namespace tarvo {
namespace {

// Records every text the message label shows, on the main thread.
class MessageRecorder : public QObject {
public:
    explicit MessageRecorder(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            (shown.isEmpty() || shown.last() != m_label->text())) {
            shown << m_label->text();
        }
        return false;
    }

private:
    QLabel* m_label;
};

TEST(ProgressViewControllerTest, MessagesFromAnotherThreadShowInTheOrderSent) {
    ProgressViewController view(QStringLiteral("messageOnly"), QStringLiteral("Publishing"),
                                QStringLiteral("Starting"));
    view.show();
    QCoreApplication::processEvents();
    auto* label = view.findChild<QLabel*>(QStringLiteral("lblMessage"));
    ASSERT_NE(label, nullptr);
    MessageRecorder recorder(label);
    view.startProgress();
    EXPECT_TRUE(view.isAnimating());

    QStringList sent;
    for (int step = 1; step <= 20; ++step) {
        sent << QStringLiteral("Uploading change %1").arg(step);
    }
    std::thread job([&] {
        EXPECT_NE(QThread::currentThread(), view.thread());
        for (const QString& message : sent) {
            view.updateMessage(message);
        }
        view.stopProgress();
    });
    job.join();
    // Nothing has touched the view yet: the work waits for the main thread.
    EXPECT_EQ(view.message(), QStringLiteral("Starting"));
    EXPECT_TRUE(view.isAnimating());

    QCoreApplication::processEvents();
    EXPECT_EQ(view.message(), sent.last());
    EXPECT_EQ(recorder.shown.mid(recorder.shown.indexOf(sent.first())), sent);
    EXPECT_FALSE(view.isAnimating());
    EXPECT_FALSE(view.isIndicatorVisible());
}

TEST(ProgressViewControllerTest, AStopQueuedForAViewThatIsGoneDoesNothing) {
    QMainWindow window;
    window.show();
    // Two jobs end at once on another thread; one view is gone before the main thread runs.
    auto* gone = new ProgressViewController(
        QStringLiteral("messageOnly"), QStringLiteral("Stripboard"), QStringLiteral("Copying"));
    ProgressViewController kept(QStringLiteral("messageOnly"), QStringLiteral("Stripboard"),
                                QStringLiteral("Deleting"));
    gone->startProgress();
    kept.startProgress();
    const QPointer<QDialog> sheet = gone->presentAsSheet(&window);
    std::thread job([&] {
        for (ProgressViewController* view : {gone, &kept}) {
            view->updateMessage(QStringLiteral("Done"));
            view->stopProgress();
        }
    });
    job.join();
    gone->dismiss();
    delete gone;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The live view got its own work; the work queued for the deleted one was dropped with it
    // (under the sanitizers a use after free would stop here), and its sheet went with it.
    EXPECT_EQ(kept.message(), QStringLiteral("Done"));
    EXPECT_FALSE(kept.isAnimating());
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(window.isVisible());
}

TEST(ProgressViewControllerTest, AMessageWithALineBreakShowsOnTwoLines) {
    ProgressViewController view(QStringLiteral("messageOnly"), QStringLiteral("Tarvo"),
                                QStringLiteral("Configuring Master Preferences."));
    auto* label = view.findChild<QLabel*>(QStringLiteral("lblMessage"));
    const int oneLine = label->heightForWidth(400);
    view.updateMessage(QStringLiteral(
        "Configuring Master Preferences.\nThis process could take several minutes."));
    QCoreApplication::processEvents();
    EXPECT_GE(label->heightForWidth(400), 2 * oneLine - 2);
}

TEST(ProgressViewControllerTest, TheSheetLeavesTheViewWithItsOwner) {
    QMainWindow window;
    window.show();
    ProgressViewController view(QStringLiteral("messageOnly"), QStringLiteral("Episode"),
                                QStringLiteral("Setting up the new episode"));
    view.startProgress();
    QDialog* sheet = view.presentAsSheet(&window);
    QPointer<QDialog> watched(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    view.stopProgress();
    view.dismiss();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(view.parentWidget(), nullptr);
    EXPECT_FALSE(view.isAnimating());
}

// The sheet's Cancel shows only while the job offers it, and stops the job once.
TEST(ProgressViewControllerTest, CancelShowsWhileOfferedAndRunsOnce) {
    QMainWindow window;
    window.show();
    ProgressViewController view(QStringLiteral("messageOnly"), QStringLiteral("Publish Updates"),
                                QStringLiteral("Downloading data from server."));
    view.startProgress();
    view.presentAsSheet(&window);
    QPushButton* cancel = view.cancelButton();
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isHidden());
    int stops = 0;
    view.setCancel([&stops] { ++stops; });
    EXPECT_FALSE(cancel->isHidden());
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    cancel->click();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(cancel->isEnabled());
    view.setCancel({});
    EXPECT_TRUE(cancel->isHidden());
    view.dismiss();
}

TEST(ProgressWindowControllerTest, ShowsTheViewStartedAndGivesItBackWhenClosed) {
    ProgressViewController view(QStringLiteral("messageOnly"), QStringLiteral("Tarvo"),
                                QStringLiteral("Configuring Master Preferences."));
    {
        ProgressWindowController window;
        window.showProgressView(&view);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(view.isVisible());
        EXPECT_TRUE(view.isAnimating());
        EXPECT_TRUE(window.messageView()->isAncestorOf(&view));
        view.stopProgress();
        window.close();
        EXPECT_EQ(view.parentWidget(), nullptr);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.isAnimating());
}

}  // namespace
}  // namespace tarvo
