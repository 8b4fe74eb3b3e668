// Tests of the notification centre: matching by name and sender, removal (also from inside a
// delivery), context lifetime, and queued delivery on the owner thread from a worker thread.

#include "kestrin/platform/notification_center.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace kestrin;

// Observers registered on a local centre count their calls, and the tests compare those counts
// after posting. An observer's name and sender each narrow what it receives, and leaving either
// out matches everything. post calls observers before it returns, on the posting thread, while
// postToOwnerThread only queues the delivery until the owner's event loop runs. The token from
// addObserver, or the context object given to it, decides when an observer goes.
TEST(NotificationCenter, DeliversByNameAndSender) {
    NotificationCenter center;
    int a = 0, b = 0;
    QStringList all;
    QVariantMap received;
    // Only the addresses serve as sender identities, so it does not matter that both values are 0.
    const int senderA = 0, senderB = 0;
    center.addObserver("tarvoTestNotification", nullptr,
                       [&](const Notification& n) { received = n.userInfo; });
    center.addObserver("tarvoTestNotification", &senderA, [&](const Notification&) { ++a; });
    center.addObserver("tarvoTestNotification", &senderB, [&](const Notification&) { ++b; });
    center.addObserver(QString(), nullptr, [&](const Notification& n) { all << n.name; });

    center.post("tarvoTestNotification", &senderA, {{"Key", 5}});
    // The sender matches the second counter's observer but the name does not, so b stays 0; only
    // the observer without a name receives this post.
    center.post("tarvoOtherNotification", &senderB);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(received.value("Key").toInt(), 5);
    EXPECT_EQ(all, QStringList({"tarvoTestNotification", "tarvoOtherNotification"}));
}

TEST(NotificationCenter, RemovedObserversAreNotCalled) {
    NotificationCenter center;
    int first = 0, second = 0;
    // Declared ahead of the first observer because its lambda captures the token by reference and
    // reads it at delivery, after the second registration has filled it in.
    NotificationCenter::ObserverToken secondToken = 0;
    // The first observer removes the second during the delivery that would reach it.
    const auto firstToken = center.addObserver("n", nullptr, [&](const Notification&) {
        ++first;
        center.removeObserver(secondToken);
    });
    secondToken = center.addObserver("n", nullptr, [&](const Notification&) { ++second; });
    EXPECT_NE(firstToken, 0u);
    center.post("n");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    center.removeObserver(firstToken);
    center.removeObserver(firstToken);  // twice is harmless
    center.post("n");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(center.observerCount(), 0);
}

TEST(NotificationCenter, ObserverGoesWithItsContext) {
    NotificationCenter center;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    center.addObserver(
        "n", nullptr, [&](const Notification&) { ++calls; }, context.get());
    center.post("n");
    // Destroying the context is enough to end the observation; no token is needed.
    context.reset();
    center.post("n");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(), 0);

    QObject other;
    center.addObserver(
        "n", nullptr, [&](const Notification&) { ++calls; }, &other);
    // Here the context is still alive, so the observer goes through the explicit call and calls
    // stays at 1.
    center.removeObserversWithContext(&other);
    center.post("n");
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, PostToOwnerThreadDeliversOnTheOwnerThread) {
    NotificationCenter center;
    QThread* deliveredOn = nullptr;
    int calls = 0;
    center.addObserver("n", nullptr, [&](const Notification& n) {
        deliveredOn = QThread::currentThread();
        calls += n.userInfo.value("Count").toInt();
    });
    QThread* worker = QThread::create([&] {
        center.postToOwnerThread("n", nullptr, {{"Count", 1}});
        center.postToOwnerThread("n", nullptr, {{"Count", 2}});
    });
    worker->start();
    // Both posts are queued by the time the worker ends, so the zero count below shows that
    // delivery waits for the event loop.
    worker->wait();
    delete worker;
    EXPECT_EQ(calls, 0);  // nothing until the owner's event loop runs
    QElapsedTimer timer;
    timer.start();
    // The counts carried by the two posts add up to 1 + 2 = 3. The time limit turns a lost post
    // into a failed check instead of an endless loop.
    while (calls < 3 && timer.elapsed() < 5000) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

TEST(NotificationCenter, ConcurrentPostsAndRemovals) {
    NotificationCenter center;
    // Atomic because the observers run on whichever of the four threads is posting.
    std::atomic<int> calls = 0;
    std::vector<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads.push_back(QThread::create([&] {
            for (int i = 0; i < 500; ++i) {
                const auto token =
                    center.addObserver("n", nullptr, [&](const Notification&) { ++calls; });
                center.post("n");
                center.removeObserver(token);
            }
        }));
        threads.back()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    // Four threads with 500 posts each reach at least their own observer, giving 2000. The total
    // may be higher, since a post can also reach observers that other threads have registered at
    // that moment.
    EXPECT_GE(calls.load(), 2000);
    EXPECT_EQ(center.observerCount(), 0);
}
