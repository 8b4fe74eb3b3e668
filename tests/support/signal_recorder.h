// Records the emissions of one typed change signal while it lives, so a test checks how often a
// change was announced and with what.

#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tarvo::test {

// Main thread only. `onEmit` runs inside each emission, for checks of what receivers find while
// the change is announced.
template <typename Events, typename... Params>
class SignalRecorder {
public:
    using Arguments = std::tuple<std::decay_t<Params>...>;

    SignalRecorder(Events& events, void (Events::*signal)(Params...),
                   std::function<void(const Arguments&)> onEmit = {})
        : m_onEmit(std::move(onEmit)) {
        m_connection = QObject::connect(&events, signal, [this](Params... values) {
            m_emitted.emplace_back(values...);
            if (m_onEmit) {
                m_onEmit(m_emitted.back());
            }
        });
    }
    ~SignalRecorder() { QObject::disconnect(m_connection); }
    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;

    int count() const { return static_cast<int>(m_emitted.size()); }
    const std::vector<Arguments>& emitted() const { return m_emitted; }
    // The first argument of each emission, in order.
    auto firstArguments() const {
        std::vector<std::tuple_element_t<0, Arguments>> firsts;
        for (const Arguments& arguments : m_emitted) {
            firsts.push_back(std::get<0>(arguments));
        }
        return firsts;
    }
    // How many emissions had `value` as their first argument (a key, as a sender was for posts).
    template <typename Value>
    int countOf(const Value& value) const {
        int found = 0;
        for (const Arguments& arguments : m_emitted) {
            found += std::get<0>(arguments) == value ? 1 : 0;
        }
        return found;
    }
    void clear() { m_emitted.clear(); }

private:
    std::function<void(const Arguments&)> m_onEmit;
    std::vector<Arguments> m_emitted;
    QMetaObject::Connection m_connection;
};

}  // namespace tarvo::test
