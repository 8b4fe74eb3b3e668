// The registry from (storyboard, identifier) to the factory of a window, the desktop form of
// instantiating a window controller from an interface file. Each window subsystem registers its
// windows in its registration function; a route to a window nobody registered is answered as
// unavailable.

#pragma once

#include "app/shell/window_route.h"

#include <QHash>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace tarvo {

class Document;

// Makes a new top-level window for `document` (null for windows of the application itself). The
// caller owns the window.
using WindowFactory = std::function<QWidget*(Document* document)>;

// Main thread only; owned by the application's services, one per run.
class WindowRegistry {
public:
    // Registers (or replaces) the factory of a storyboard's controller identifier. A later
    // subsystem may replace an earlier one's window (the scenes window takes the main window's
    // place).
    void registerFactory(const QString& storyboard, const QString& identifier,
                         WindowFactory factory);
    void registerFactory(const WindowIdentifier& window, WindowFactory factory) {
        registerFactory(QString::fromLatin1(window.storyboard),
                        QString::fromLatin1(window.identifier), std::move(factory));
    }
    void unregisterFactory(const QString& storyboard, const QString& identifier);
    bool contains(const QString& storyboard, const QString& identifier) const;
    // A new window, or null when nothing is registered under the pair.
    QWidget* instantiate(const QString& storyboard, const QString& identifier,
                         Document* document) const;
    QWidget* instantiate(const WindowIdentifier& window, Document* document) const {
        return instantiate(QString::fromLatin1(window.storyboard),
                           QString::fromLatin1(window.identifier), document);
    }

private:
    static QString keyOf(const QString& storyboard, const QString& identifier);
    QHash<QString, WindowFactory> m_factories;
};

}  // namespace tarvo
