// The routing of a production's windows: the lookup of an open window by class and key, the one
// way a window opens (where it is placed, and its frame kept when it closes), the production
// commands of the registry, and the production's menu validation by the rule each item was
// declared with.

#include "app/shell/document.h"

#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_window.h"
#include "app/shell/read_only_bar.h"
#include "app/shell/routed_window.h"
#include "app/shell/window_frames.h"
#include "app/shell/window_in_front.h"
#include "app/shell/window_registry.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/production.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace tarvo {

// The list m_windows records the production's windows, and the lookups here answer from it which
// window is open, which was last in front and which frame belongs to it. openWindow() follows a
// route: it reuses a visible match, or creates the window, lists it, hands it its arguments,
// places it and shows it. Listing a window also makes the document its event filter, so activation
// updates the front order and closing stores the frame. Entries hold guarded pointers that can
// turn null before the entry is removed, so lookups must allow for that. Commands and menu items
// are checked against the read-only state and the user's role.
QList<QWidget*> Document::windowControllers() const {
    QList<QWidget*> windows;
    for (const WindowEntry& entry : m_windows) {
        if (entry.window) {
            windows.append(entry.window.data());
        }
    }
    return windows;
}

// Adding a listed window again does nothing, so it has one entry and one set of connections.
// Without a class name it counts as the main window, which is how mainWindow() finds it. The new
// entry takes the next front number and so ranks as latest even before its first activation.
void Document::addWindowController(QWidget* window, const QString& className) {
    if (!window || ownsWindow(window)) {
        return;
    }
    const QString kind = className.isEmpty() ? QString::fromLatin1(kMainWindowClass) : className;
    m_windows.append(WindowEntry{window, kind, QString(), QString(), QString(), ++m_inFrontCount,
                                 windowFrameKey(kind), QSize()});
    // The menu bar first: the read-only bar goes under it.
    m_services.mainMenu().attachMenuBar(window);
    ReadOnlyBar::attach(window, *this);
    window->installEventFilter(this);
    // A window leaves the list when it goes away.
    connect(window, &QObject::destroyed, this, [this] {
        // Qt clears guarded pointers before it emits destroyed(), so the entry is found by its
        // null pointer and not by the window's address.
        m_windows.removeIf([](const WindowEntry& entry) { return entry.window.isNull(); });
    });
}

bool Document::ownsWindow(const QWidget* window) const {
    for (const WindowEntry& entry : m_windows) {
        if (entry.window && entry.window.data() == window) {
            return true;
        }
    }
    return false;
}

// The filter only watches: the event goes on to the base class, which does not stop it, so the
// window still handles its own activation and closing.
bool Document::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        noteInFront(static_cast<QWidget*>(watched));
        useProductionCurrency();
    } else if (event->type() == QEvent::Close && watched->isWidgetType()) {
        // The frame is read at the request to close, while the window still has its geometry. A
        // window that then declines to close has had its frame stored all the same.
        for (const WindowEntry& entry : m_windows) {
            if (entry.window.data() == watched) {
                keepFrame(entry);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Document::keepFrame(const WindowEntry& entry) {
    if (entry.window) {
        keepWindowFrame(*entry.window, entry.frameKey, kestrin::UserDefaults::standard());
    }
}

// Reads the frame key and least frame from the entry, so these must be set before the call; a
// window that is not listed is left where it is. The menu bar's preferred width is passed along,
// or 0 when there is no bar.
void Document::placeWindow(QWidget* window) {
    for (const WindowEntry& entry : m_windows) {
        if (entry.window.data() == window) {
            const QMenuBar* bar = MainMenu::menuBarOf(window);
            restoreWindowFrame(*window, entry.frameKey, bar ? bar->sizeHint().width() : 0,
                               kestrin::UserDefaults::standard(), entry.leastKeptFrame);
            placeOffWindowsOfItsKind(*window);
            return;
        }
    }
}

// A rising counter gives the order: windows A and B added as 1 and 2 rank B first, and activating
// A makes it 3, so A then ranks before B.
void Document::noteInFront(const QWidget* window) {
    for (WindowEntry& entry : m_windows) {
        if (entry.window && entry.window.data() == window) {
            entry.inFrontSince = ++m_inFrontCount;
            return;
        }
    }
}

// Climbs from the front window through the windows of its parents. The first one this document
// owns decides: if it is of another kind the answer is null, and the climb goes no further.
QWidget* windowOfMenu(const Document& document, const QMetaObject& kind) {
    // The window of the menu in use, else the active one; a sheet or dialog counts as the window
    // it is over.
    QWidget* front = document.services().documentController().windowInFront();
    for (QWidget* window = front; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (document.ownsWindow(window)) {
            return window->metaObject()->inherits(&kind) ? window : nullptr;
        }
    }
    return nullptr;
}

// When the menu's window does not fit, the visible window of that kind with the highest front
// number is taken. Passing QWidget's own meta object accepts a window of any class.
QWidget* Document::windowInFront(const QMetaObject& kind) const {
    if (QWidget* own = windowOfMenu(*this, kind)) {
        return own;
    }
    const WindowEntry* latest = nullptr;
    for (const WindowEntry& entry : m_windows) {
        if (entry.window && entry.window->isVisible() &&
            entry.window->metaObject()->inherits(&kind) &&
            (!latest || entry.inFrontSince > latest->inFrontSince)) {
            latest = &entry;
        }
    }
    return latest ? latest->window.data() : nullptr;
}

void Document::declineClose() {
    Q_EMIT closeDeclined(this);
}

QWidget* Document::mainWindow() const {
    for (const WindowEntry& entry : m_windows) {
        if (entry.window && entry.className == QLatin1String(kMainWindowClass)) {
            return entry.window.data();
        }
    }
    return nullptr;
}

// A hidden window is not reused. The key is compared only when the route has one, so a route with
// an empty key takes the first visible window of its class whatever that window's key is, while
// alwaysNew skips the search.
RouteResult Document::openWindow(const WindowRoute& route) {
    if (!route.alwaysNew) {
        for (const WindowEntry& entry : m_windows) {
            if (!entry.window || !entry.window->isVisible() || entry.className != route.className) {
                continue;
            }
            if (!route.key.isEmpty() && entry.key != route.key) {
                continue;
            }
            if (route.matchListTitle && entry.listTitle != route.listTitle) {
                continue;
            }
            QWidget* window = entry.window.data();
            window->raise();
            window->activateWindow();
            if (route.handToOpenWindow) {
                if (auto* routed = dynamic_cast<RoutedWindow*>(window)) {
                    routed->routeRepeated(route.arguments);
                }
            }
            return RouteResult::Reused;
        }
    }
    QWidget* window = m_services.windows().instantiate(route.storyboard, route.identifier, this);
    auto* routed = dynamic_cast<RoutedWindow*>(window);
    if (window && !routed) {
        // A window that can't take its route would show empty: refused where it is registered.
        qCCritical(lcTarvo).noquote() << "Error: the window" << route.storyboard << route.identifier
                                      << "does not take routes";
        delete window;
        window = nullptr;
    }
    if (!window) {
        showUnavailableWindowMessage(route);
        return RouteResult::Unavailable;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    addWindowController(window, route.className);
    // The window was just created, so it cannot have been listed before and last() is its entry.
    // The reference is not used after setRouteArguments(), since adding to the list could move its
    // entries.
    WindowEntry& entry = m_windows.last();
    entry.key = route.key;
    entry.shownKey = route.key;
    entry.listTitle = route.listTitle;
    if (!route.frameKey.isEmpty()) {
        entry.frameKey = route.frameKey;
    }
    entry.leastKeptFrame = route.leastKeptFrame;
    routed->setRouteArguments(route.arguments);
    if (!route.title.isEmpty()) {
        window->setWindowTitle(windowTitle(route, baseFileName()));
    }
    // Placed before it is shown, so that it does not first appear elsewhere and jump; the refit
    // comes after, as it works on a shown window.
    placeWindow(window);
    window->show();
    refitShownWindow(*window);
    window->raise();
    window->activateWindow();
    if (route.refresh) {
        // Once shown, as the window's own first layout has run by then.
        const QPointer<QWidget> shown(window);
        // Both pointers lead to the same object, so the guard on the widget also tells whether the
        // routed interface may still be called.
        QTimer::singleShot(0, this, [shown, routed] {
            if (shown) {
                routed->refreshView();
            }
        });
    }
    return RouteResult::Opened;
}

void Document::showScene(const QString& sceneUUID) {
    QWidget* window = mainWindow();
    if (auto* production = dynamic_cast<ProductionWindow*>(window)) {
        production->showScene(sceneUUID);
        window->raise();
        window->activateWindow();
    }
}

void Document::showUnavailableWindowMessage(const WindowRoute& route) {
    const QString what =
        route.title.isEmpty() ? route.className : windowTitle(route, baseFileName());
    auto* alert = new AlertViewController(
        AlertViewController::kMessageOnly, tr("Not Available Yet"),
        tr("The window “%1” is not part of this version of Tarvo yet.").arg(what), tr("OK"),
        QString(), QString(), 1, 1);
    alert->setObjectName(QStringLiteral("unavailableWindowAlert"));
    connect(alert, &AlertViewController::didClickButton, alert,
            [alert](AlertViewController*, AlertAnswer) { alert->dismiss(); });
    // Over the window the request came from.
    if (QWidget* window = windowInFront(QWidget::staticMetaObject)) {
        alert->presentAsSheet(window);
    } else {
        // The modal run returns once answered, so the alert can be deleted at once; as a sheet it
        // has to outlive this call.
        alert->runModal();
        delete alert;
    }
}

// Compares the shown key, not the key openWindow() matches. An empty key closes the first window
// of the class, and true means a window was asked to close, not that it did.
bool Document::closeWindow(const QString& className, const QString& key) {
    for (const WindowEntry& entry : m_windows) {
        if (entry.window && entry.className == className &&
            (key.isEmpty() || entry.shownKey == key)) {
            // The loop must end here, because closing can take the entry out of the list being
            // walked.
            entry.window->close();
            return true;
        }
    }
    return false;
}

void Document::setWindowKey(const QWidget* window, const QString& key) {
    for (WindowEntry& entry : m_windows) {
        if (entry.window == window) {
            entry.key = key;
            entry.shownKey = key;
            return;
        }
    }
}

// Changes only the key closeWindow() looks for. A window opened for "A" and now showing "B" is
// closed by "B", yet a keyed route to "A" still reuses it.
void Document::setShownKey(const QWidget* window, const QString& key) {
    for (WindowEntry& entry : m_windows) {
        if (entry.window == window) {
            entry.shownKey = key;
            return;
        }
    }
}

// True means the name was dealt with, which includes a writing command refused on a read-only
// file. False is left for names that are unknown, not of production scope or without an action on
// the document.
bool Document::performCommand(const QString& name) {
    const Command* command = m_services.commands().find(name);
    if (!command || command->scope != Command::Scope::Production || !command->runOnDocument) {
        return false;
    }
    if (command->writesProduction && isReadOnly()) {
        refuseWriting(QString());
        return true;
    }
    command->runOnDocument(*this);
    return true;
}

bool Document::validateMenuItem(const QAction* item) const {
    if (!item || !m_production) {
        return true;
    }
    const MenuEnabling enabling = MainMenu::enablingOf(item);
    if (enabling == MenuEnabling::Always) {
        return true;
    }
    if (isReadOnly()) {
        return false;
    }
    const auto user = m_production->currentUser();
    if (enabling == MenuEnabling::FileOwner && (!user || user->fileOwnerFlag() == 0)) {
        return false;
    }
    // The two rules read the flag differently: FileOwner accepts any value but 0, while this one
    // accepts 1 outright and otherwise asks for a schedule owner. A flag of 2 passes the first
    // rule but needs the query here.
    if (enabling == MenuEnabling::FileOwnerOrScheduleOwner &&
        (!user || user->fileOwnerFlag() != 1)) {
        // Besides the file's first owner, a schedule owner of any unit (the empty unit key).
        return user && kestrin::participantUUIDIsScheduleOwnerForUnitUUID(
                           *m_production, user->participantUUID(), QString());
    }
    return true;
}

}  // namespace tarvo
