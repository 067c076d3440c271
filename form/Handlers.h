#pragma once

#include <exception>
#include <functional>

namespace form {

// Runs one event handler as the application object does: an error ends the
// handler there and goes to handleException (the error box); after every
// handler, however it ended, handled is told whose event it was.
template <class Sender>
void RunHandler(const std::function<void()>& handler, const Sender* sender,
    void (&handleException)(const std::exception&), const std::function<void(const Sender*)>& handled)
{
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            handleException(error);
        }
    }
    // A copy, so a hook that replaces itself does not destroy itself.
    if (const auto hook = handled)
        hook(sender);
}

}
