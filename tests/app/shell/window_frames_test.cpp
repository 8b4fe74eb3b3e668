// Where a production's windows open: the fitting of a frame to the screen's room (a table of
// cases), the kept frame's text, and through the application a window reopening at the size and
// place it closed at, a kept frame that would reach off the screen brought onto it, and the
// stripboards list keeping its frame under its own key but never below its smallest size.

#include "app/shell/window_frames.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/stripboards/strip_boards_view_controller.h"
#include "kestrin/platform/user_defaults.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>

namespace tarvo::test {
namespace {

struct FitCase {
    const char* what;
    QRect wanted;
    QMargins margins;
    QSize minimum;
    QRect fitted;
};

const QRect kRoom(0, 30, 1280, 770);

const FitCase kFitCases[] = {
    {"within the room: as it is", {100, 100, 600, 400}, {}, {}, {100, 100, 600, 400}},
    {"past the right edge: moved left", {1000, 100, 600, 400}, {}, {}, {680, 100, 600, 400}},
    {"above the room: moved down", {100, 0, 600, 400}, {}, {}, {100, 30, 600, 400}},
    {"left of the screen: moved right", {-300, 100, 600, 400}, {}, {}, {0, 100, 600, 400}},
    {"taller than the room: lowered and moved", {0, 200, 600, 900}, {}, {}, {0, 30, 600, 770}},
    {"the frame's margins count", {0, 30, 1280, 770}, {2, 20, 2, 2}, {}, {2, 50, 1276, 748}},
    {"never below its smallest size", {0, 30, 1400, 900}, {}, {1300, 500}, {0, 30, 1300, 770}},
};

TEST(WindowFrames, AFrameIsMovedThenMadeSmallerUntilItLiesInTheRoom) {
    for (const FitCase& test : kFitCases) {
        EXPECT_EQ(fittedGeometry(test.wanted, test.margins, test.minimum, kRoom), test.fitted)
            << test.what;
    }
}

// A window of a kind already shown opens a step down and to the right of it, as many steps as
// windows sit there, and stays in the room when it reaches an edge.
TEST(WindowFrames, AWindowOpensOffTheCornersOfItsKind) {
    const struct {
        const char* what;
        QRect wanted;
        QList<QPoint> taken;
        QRect placed;
    } cases[] = {
        {"nothing there: as it is", {100, 100, 600, 400}, {{400, 400}}, {100, 100, 600, 400}},
        {"one there: a step off", {100, 100, 600, 400}, {{100, 100}}, {128, 128, 600, 400}},
        {"near enough counts", {100, 100, 600, 400}, {{104, 97}}, {128, 128, 600, 400}},
        {"two there: two steps",
         {100, 100, 600, 400},
         {{100, 100}, {128, 128}},
         {156, 156, 600, 400}},
        {"at the right edge: down only", {680, 100, 600, 400}, {{680, 100}}, {680, 128, 600, 400}},
        {"pinned in the corner: stays", {0, 30, 1280, 770}, {{0, 30}}, {0, 30, 1280, 770}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cascadedGeometry(c.wanted, c.taken, {}, {}, kRoom), c.placed) << c.what;
    }
}

TEST(WindowFrames, AFrameIsKeptAsRectangleText) {
    EXPECT_EQ(textForFrame(QRect(10, -20, 900, 400)), QStringLiteral("{{10, -20}, {900, 400}}"));
    EXPECT_EQ(frameFromText(QStringLiteral("{{10, -20}, {900, 400}}")), QRect(10, -20, 900, 400));
    EXPECT_EQ(frameFromText(QStringLiteral("{{10.5, 20}, {900.25, 400}}")),
              QRect(10, 20, 900, 400));
    EXPECT_TRUE(frameFromText(QStringLiteral("{{10, 20}, {900}}")).isNull());
    EXPECT_TRUE(frameFromText(QString()).isNull());
}

class DocumentWindowFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = shell.makeProductionFile(QStringLiteral("Frames.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        room = QGuiApplication::primaryScreen()->availableGeometry();
    }
    // The window the command opens (a new one), once it is shown.
    template <class W>
    W* openByCommand(const char* command) {
        EXPECT_TRUE(document->performCommand(QString::fromLatin1(command))) << command;
        const auto windows = openWindowsOf<W>(*document);
        W* window = windows.empty() ? nullptr : windows.back();
        EXPECT_TRUE(window && window->isVisible()) << command;
        return window;
    }
    static void closeAndWait(QWidget* window) {
        const QPointer<QWidget> closing(window);
        window->close();
        waitFor([&] { return closing.isNull(); }, 1000);
    }

    ShellFixture shell;
    QString path;
    Document* document = nullptr;
    QRect room;
};

TEST_F(DocumentWindowFramesTest, AWindowReopensAtTheSizeAndPlaceItClosedAtOnTheScreen) {
    QWidget* main = document->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(room.contains(main->frameGeometry()));
    const QString units = QStringLiteral("UnitsWindowController");

    // Opened for the first time: its own size, in the middle of the screen.
    QWidget* window = openByCommand<QWidget>("unitsMenuClicked");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(room.contains(window->frameGeometry()));
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - room.center().x()), 2);

    const QRect moved(QPoint(room.left() + 100, room.top() + 80),
                      QSize(700, 500).expandedTo(window->minimumSize()));
    window->setGeometry(moved);
    closeAndWait(window);
    window = openByCommand<QWidget>("unitsMenuClicked");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), moved);

    // A frame kept on a larger screen comes back onto this one, as large as it has room for.
    window->setGeometry(room.right() - 200, room.bottom() - 100, room.width() + 300, 700);
    closeAndWait(window);
    EXPECT_FALSE(kestrin::UserDefaults::standard().stringForKey(windowFrameKey(units)).isEmpty());
    window = openByCommand<QWidget>("unitsMenuClicked");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(room.contains(window->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().width(), room.width());
    EXPECT_EQ(window->height(), 700);

    // The production's main window too, when the production is opened again.
    const QRect mainFrame(room.left() + 40, room.top() + 30, 1000, 640);
    main->setGeometry(mainFrame);
    document->close();
    document = shell.documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->mainWindow()->geometry(), mainFrame);
}

// A second production opened beside the first does not open exactly on top of it.
TEST_F(DocumentWindowFramesTest, ASecondProductionOpensOffTheFirst) {
    QWidget* first = document->mainWindow();
    ASSERT_NE(first, nullptr);
    // Both where the main window was last kept, with room to move on the small test screen.
    const QRect kept(room.left() + 10, room.top() + 10, room.width() - 200, room.height() - 150);
    first->setGeometry(kept);
    kestrin::UserDefaults::standard().setString(
        windowFrameKey(QString::fromLatin1(Document::kMainWindowClass)), textForFrame(kept));
    const QString second = shell.makeProductionFile(QStringLiteral("Second.tarvo"));
    Document* other = shell.documents().openDocumentWithPath(second);
    ASSERT_NE(other, nullptr);
    QWidget* main = other->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->isVisible());
    EXPECT_NE(main->geometry().topLeft(), first->geometry().topLeft());
    EXPECT_TRUE(room.contains(main->frameGeometry()));
}

// A kept frame narrower than 838 or lower than 360 points (or none) gives the list that size at
// its own place; a larger one is used as kept. The user may make the window smaller.
TEST_F(DocumentWindowFramesTest, TheStripboardsListTakesItsKeptFrameOnlyFromItsSmallestSizeUp) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const QString key = StripBoardsViewController::kFrameDefault;
    const QPoint place(room.left() + 10, room.top() + 40);
    for (const QString& kept : {QString(), QStringLiteral("{{10, 40}, {800, 500}}"),
                                QStringLiteral("{{10, 40}, {900, 300}}")}) {
        defaults.setString(key, kept);
        auto* list = openByCommand<StripBoardsViewController>("stripboardsMenuClicked");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->size(), QSize(838, 360)) << kept.toStdString();
        EXPECT_LT(list->minimumWidth(), 838);
        EXPECT_LT(list->minimumHeight(), 360);
        closeAndWait(list);
    }
    defaults.setString(key, textForFrame(QRect(place, QSize(900, 400))));
    auto* list = openByCommand<StripBoardsViewController>("stripboardsMenuClicked");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(), QRect(place, QSize(900, 400)));
    list->setGeometry(room.left() + 10, room.top() + 40, 950, 420);
    closeAndWait(list);
    EXPECT_EQ(frameFromText(defaults.stringForKey(key)).size(), QSize(950, 420));
}

}  // namespace
}  // namespace tarvo::test
