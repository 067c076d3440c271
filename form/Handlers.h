#pragma once

#include <exception>
#include <functional>
#include <map>

namespace form {

// What is told after every handler, whose event it was: one hook for each
// window that keeps its focus by the rules of its own.
template <class Sender>
class HandledHooks {
public:
    using Hook = std::function<void(const Sender*)>;

    // Returns the key that removes it again.
    int Add(Hook hook)
    {
        m_hooks.emplace(++m_lastKey, std::move(hook));
        return m_lastKey;
    }
    void Remove(int key) { m_hooks.erase(key); }

    void operator()(const Sender* sender) const
    {
        // A copy, so a hook that adds or removes hooks does not pull the ground from under itself.
        const auto hooks = m_hooks;
        for (const auto& [key, hook] : hooks)
            hook(sender);
    }

private:
    std::map<int, Hook> m_hooks;
    int m_lastKey = 0;
};

// Runs one event handler as the application object does: an error ends the
// handler there and goes to handleException (the error box); after every
// handler, however it ended, the hooks are told whose event it was.
template <class Sender>
void RunHandler(const std::function<void()>& handler, const Sender* sender,
    void (&handleException)(const std::exception&), const HandledHooks<Sender>& handled)
{
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            handleException(error);
        }
    }
    handled(sender);
}

}
