// A later launch hands its production files to the running instance, which takes paths of
// production files and nothing else, and opens them as File > Open does once start-up is ready.

#include "app/shell/running_instance.h"

#include "app/shell/app_controller.h"
#include "app/shell/device_secret.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <future>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The bytes of a literal, its inner NULs too.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL as well, so one is taken off: bytes("\0") has an N of 2
    // and gives a single NUL byte. Passing the length keeps QByteArray from stopping at the first
    // inner NUL.
    return QByteArray(text, qsizetype(N) - 1);
}

// Each path in a message ends with a NUL, and an empty entry, one more NUL, ends the message. An
// entry that is refused is counted and passed over without spoiling its neighbours: the case with
// invalid UTF-8 refuses one entry and still yields /films/c.tarvo.
TEST(RunningInstanceTest, AMessageCarriesAbsoluteProductionPathsOnly) {
    const struct {
        QByteArray message;
        QStringList paths;
        int refused;
        // True once the empty entry has arrived. In the last case "/films/b.ta" has no NUL yet, so
        // it counts neither as a path nor as refused.
        bool complete;
    } cases[] = {
        {bytes("/films/Kesä.tarvo\0/films/b.TARVO\0\0"),
         {QStringLiteral("/films/Kesä.tarvo"), QStringLiteral("/films/b.TARVO")},
         0,
         true},
        {bytes("/films/../films/./a.tarvo\0\0"), {QStringLiteral("/films/a.tarvo")}, 0, true},
        // No path given: the running instance comes to the front.
        {bytes("\0"), {}, 0, true},
        {bytes("a.tarvo\0\0"), {}, 1, true},
        {bytes("file:///films/a.tarvo\0\0"), {}, 1, true},
        {bytes("/films/a.txt\0--version\0\0"), {}, 2, true},
        {bytes("/films/a\nb.tarvo\0\0"), {}, 1, true},
        {bytes("/films/\xff\xfe.tarvo\0/films/c.tarvo\0\0"),
         {QStringLiteral("/films/c.tarvo")},
         1,
         true},
        // Still arriving.
        {bytes("/films/a.tarvo\0/films/b.ta"), {QStringLiteral("/films/a.tarvo")}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const HandedPaths handed = decodeHandedPaths(c.message);
        EXPECT_EQ(handed.paths, c.paths);
        EXPECT_EQ(handed.refused, c.refused);
        EXPECT_EQ(handed.complete, c.complete);
        EXPECT_FALSE(handed.tooLong);
    }
    const QStringList paths = {QStringLiteral("/a/Ö b.tarvo"), QStringLiteral("/c.tarvo")};
    // Order, spaces and letters outside ASCII have to survive the round trip through the encoder
    // and the decoder.
    EXPECT_EQ(decodeHandedPaths(encodeHandedPaths(paths)).paths, paths);
}

TEST(RunningInstanceTest, AMessageOverItsLimitsIsRefusedWhole) {
    QByteArray manyPaths;
    // The bound is inclusive, so the message holds one path more than kMaximumPaths.
    for (int i = 0; i <= kMaximumPaths; ++i) {
        manyPaths += "/a.tarvo";
        manyPaths += '\0';
    }
    // With no NUL in it this looks like a path still arriving, so the limit has to apply before a
    // path's end is seen.
    const QByteArray unterminated(kMaximumPathBytes + 1, 'a');
    // The last message begins with a NUL and would otherwise read as an empty, complete one, as
    // bytes("\0") does in the test above. It is expected to be refused for its size alone.
    for (const QByteArray& message :
         {manyPaths, unterminated, QByteArray(kMaximumMessageBytes + 1, '\0')}) {
        const HandedPaths handed = decodeHandedPaths(message);
        EXPECT_TRUE(handed.tooLong) << message.size();
        // The many paths are each acceptable by themselves, yet none of those already read may be
        // kept.
        EXPECT_TRUE(handed.paths.isEmpty());
    }
}

TEST(RunningInstanceTest, ALaterLaunchHandsItsPathsToTheInstanceThatClaimedTheSocket) {
    test::TempFolder folder;
    const QString socket = folder.filePath(QStringLiteral("tarvo-instance"));
    // A socket file an ended instance left behind.
    folder.writeFile(QStringLiteral("tarvo-instance"), QByteArray());
    RunningInstance running;
    // The claim has to succeed although an ordinary file already lies at the socket's path.
    ASSERT_TRUE(running.claim(socket));
    QList<QStringList> handed;
    QObject::connect(&running, &RunningInstance::pathsHanded,
                     [&](const QStringList& paths) { handed.append(paths); });
    // The second claimant is a temporary that is gone at the end of this statement. Its failed
    // claim must leave the first instance's socket in place, since the launch below still connects
    // to it.
    EXPECT_FALSE(RunningInstance().claim(socket));

    // The launch blocks while it hands over; the instance answers from its event loop.
    const QStringList paths = {QStringLiteral("/films/Kesä.tarvo")};
    // The hand-over runs on a thread of its own because this one must keep running events for the
    // instance to answer.
    std::future<RunningInstance::HandOff> launch =
        std::async(std::launch::async, [&] { return RunningInstance::handTo(socket, paths); });
    ASSERT_TRUE(test::waitFor([&] { return !handed.isEmpty(); }));
    // get() blocks without running events, so it comes only after waitFor has seen the paths
    // arrive; called earlier, it would keep the instance from answering.
    EXPECT_EQ(launch.get(), RunningInstance::HandOff::Handed);
    EXPECT_EQ(handed, QList<QStringList>{paths});

    // Anything but a path is refused: nothing is handed on.
    QLocalSocket sender;
    sender.connectToServer(socket);
    ASSERT_TRUE(sender.waitForConnected(5000));
    // The second entry ends in .tarvo but is a URL, not an absolute path, so both entries are
    // refused.
    sender.write(bytes("--open-url\0https://example.com/a.tarvo\0\0"));
    ASSERT_TRUE(test::waitFor([&] { return sender.state() == QLocalSocket::UnconnectedState; }));
    // One more round of events lets a signal that was still queued arrive before the count below
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(sender.readAll(), QByteArray());
    EXPECT_EQ(handed.size(), 1);
}

TEST(RunningInstanceTest, WithNoInstanceRunningALaunchFindsNone) {
    test::TempFolder folder;
    EXPECT_EQ(RunningInstance::handTo(folder.filePath(QStringLiteral("none")), {}, 300),
              RunningInstance::HandOff::Unreachable);
    {
        // The inner scope destroys this instance before the same path is claimed again.
        RunningInstance ended;
        ASSERT_TRUE(ended.claim(folder.filePath(QStringLiteral("tarvo-instance"))));
    }
    // The ended instance's claim is given back.
    EXPECT_TRUE(RunningInstance().claim(folder.filePath(QStringLiteral("tarvo-instance"))));
}

TEST(RunningInstanceTest, HandedFilesOpenOnceStartUpIsReadyAndAtOnceAfter) {
    test::ShellFixture shell;
    DeviceSecret::store(QStringLiteral("device-secret-of-the-last-run"));
    const QString first = shell.makeProductionFile(QStringLiteral("First.tarvo"));
    const QString second = shell.makeProductionFile(QStringLiteral("Second.tarvo"));
    AppController& app = shell.app();

    // Files handed over before launching has finished are held back, so nothing is open yet on the
    // next line.
    app.openFilesOfAnotherLaunch({first});
    EXPECT_FALSE(shell.documents().hasOpenDocuments());
    app.applicationDidFinishLaunching({QStringLiteral("tarvo")});
    ASSERT_TRUE(test::waitFor([&] { return shell.documents().documentForPath(first); }, 20000));

    // The first production is open already and must not open twice, so the count below stays at 2.
    // The second is looked up without waiting: after start-up the files open within this call.
    app.openFilesOfAnotherLaunch({second, first});
    Document* opened = shell.documents().documentForPath(second);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(shell.documents().documents().size(), 2);
    EXPECT_TRUE(opened->mainWindow()->isVisible());
}

}  // namespace
}  // namespace tarvo
