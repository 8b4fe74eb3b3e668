// Factories by storyboard and identifier.

#include "app/shell/window_registry.h"

#include <QWidget>

namespace tarvo {

// Joins the pair into one hash key, such as "Document/scenesWindowController". Every access goes
// through here, so registration and lookup agree.
QString WindowRegistry::keyOf(const QString& storyboard, const QString& identifier) {
    return storyboard + QLatin1Char('/') + identifier;
}

void WindowRegistry::registerFactory(const QString& storyboard, const QString& identifier,
                                     WindowFactory factory) {
    // insert() overwrites an existing entry, which is how a later registration takes a window's
    // place.
    m_factories.insert(keyOf(storyboard, identifier), std::move(factory));
}

void WindowRegistry::unregisterFactory(const QString& storyboard, const QString& identifier) {
    m_factories.remove(keyOf(storyboard, identifier));
}

bool WindowRegistry::contains(const QString& storyboard, const QString& identifier) const {
    return m_factories.contains(keyOf(storyboard, identifier));
}

QWidget* WindowRegistry::instantiate(const QString& storyboard, const QString& identifier,
                                     Document* document) const {
    const auto found = m_factories.constFind(keyOf(storyboard, identifier));
    // An empty std::function can be registered and then counts for contains(), but calling it
    // would throw, so it is answered like a missing entry.
    if (found == m_factories.constEnd() || !found.value()) {
        return nullptr;
    }
    return found.value()(document);
}

}  // namespace tarvo
