// The non-owning delegate reference that Brannock's views keep. A view never owns its delegate
// (the opener does), and a delegate that goes away before its view must not be called.

#pragma once

#include <QObject>
#include <QPointer>

namespace brannock {

// Holds a delegate without owning it. When the delegate is a QObject (as the application's view
// controllers are), the pointer empties itself when that object is destroyed; any other delegate
// must be unset before it goes away.
template <typename Delegate>
class DelegatePointer {
public:
    DelegatePointer& operator=(Delegate* delegate) {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_guarded = m_guard != nullptr;
        return *this;
    }

    Delegate* get() const { return m_guarded && m_guard.isNull() ? nullptr : m_delegate; }

private:
    Delegate* m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};

}  // namespace brannock
