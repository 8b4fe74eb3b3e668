// One request to open a window of a production through its document: where the window comes
// from, how an open one is recognised, and what a new one is given.

#pragma once

#include <QSize>
#include <QString>
#include <QVariantMap>

namespace tarvo {

// What opening a window through the document did.
enum class RouteResult {
    Opened,      // a new window was made and shown
    Reused,      // a matching open window was brought to the front
    Unavailable  // nothing usable is registered for the storyboard and identifier (user told)
};

// A window's place in the registry: the storyboard and controller identifier it is registered
// under, and the lookup class an open one is recognised by. The folder that owns a window declares
// its identifier in its own header; registration, routes and lookups use it.
struct WindowIdentifier {
    const char* storyboard;
    const char* identifier;
    const char* className;
};

// The production's main window (the shell's, replaced by the scenes window) and the new
// production's owner sheet the crew views register.
inline constexpr WindowIdentifier kScenesWindow{"Document", "scenesWindowController",
                                                "ScenesWindowController"};
inline constexpr WindowIdentifier kSelectOwnerDepartmentSheet{"Document", "selectOwnerDepartment",
                                                              "SelectOwnerDepartment"};

// An open window matches a route when its class is `className` and, for a record window, its key
// equals `key` (and its list title equals `listTitle` when `matchListTitle` is set). A found window
// keeps what it was opened with, unless `handToOpenWindow` asks to pass the arguments on to it.
struct WindowRoute {
    QString storyboard;
    QString identifier;
    QString className;  // the lookup class
    QString key;        // the record key; empty for a single-instance window
    QString listTitle;  // part of the key when matchListTitle is set
    bool matchListTitle = false;
    bool alwaysNew = false;         // never reuse (the send-notification window)
    bool handToOpenWindow = false;  // a found window gets the arguments too (the participants)
    QString title;                  // window title when not empty; "%1" is the base file name
    QString titleArgument;          // "%2" of the title, a record's title (see windowTitle)
    QVariantMap arguments;          // what the window is about, read by the window itself
    bool refresh = true;            // refresh a new window once it is shown
    QString frameKey;  // the user default keeping the window's frame; empty: its class's own
    // When valid, a kept frame narrower or lower than this (or none) is not used: the window
    // takes this size at its own place.
    QSize leastKeptFrame;

    // Sets the storyboard, identifier and lookup class of `window`.
    void setWindow(const WindowIdentifier& window) {
        storyboard = QString::fromLatin1(window.storyboard);
        identifier = QString::fromLatin1(window.identifier);
        className = QString::fromLatin1(window.className);
    }
};

// The title a window opened by the route shows: its "%1" the base file name and its "%2" the
// route's title argument, filled in one step, so that a record's title holding "%1" is shown as
// typed rather than receiving the file's name.
inline QString windowTitle(const WindowRoute& route, const QString& baseFileName) {
    if (route.title.contains(QLatin1String("%2"))) {
        return route.title.arg(baseFileName, route.titleArgument);
    }
    return route.title.contains(QLatin1String("%1")) ? route.title.arg(baseFileName) : route.title;
}

// The route of a single-instance window (no record key), titled `title` when not empty.
inline WindowRoute singleWindowRoute(const char* storyboard, const char* identifier,
                                     const char* className, const QString& title = QString()) {
    WindowRoute route;
    route.storyboard = QString::fromLatin1(storyboard);
    route.identifier = QString::fromLatin1(identifier);
    route.className = QString::fromLatin1(className);
    route.title = title;
    return route;
}

// The route of the single-instance `window`, titled `title` when not empty.
inline WindowRoute singleWindowRoute(const WindowIdentifier& window,
                                     const QString& title = QString()) {
    return singleWindowRoute(window.storyboard, window.identifier, window.className, title);
}

}  // namespace tarvo
