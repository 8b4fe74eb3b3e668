// The registry from (storyboard, identifier) to the factory of a window, the desktop form of
// instantiating a window controller from an interface file. Each subsystem registers its windows
// at start-up; a route to a window nobody registered yet is answered as unavailable.

#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace tarvo {

class Document;

// Makes a new top-level window for `document` (null for windows of the application itself). The
// caller owns the window; it is shown by the router.
using WindowFactory = std::function<QWidget*(Document* document)>;

// Main thread only. One shared registry per process.
class WindowRegistry {
public:
    static WindowRegistry& shared();

    // Registers (or replaces) the factory of a storyboard's controller identifier.
    void registerFactory(const QString& storyboard, const QString& identifier,
                         WindowFactory factory);
    void unregisterFactory(const QString& storyboard, const QString& identifier);
    bool contains(const QString& storyboard, const QString& identifier) const;
    // A new window, or null when nothing is registered under the pair.
    QWidget* instantiate(const QString& storyboard, const QString& identifier,
                         Document* document) const;

private:
    static QString keyOf(const QString& storyboard, const QString& identifier);
    QHash<QString, WindowFactory> m_factories;
};

}  // namespace tarvo
