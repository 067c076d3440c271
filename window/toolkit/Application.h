#pragma once

#include "form/Handlers.h"

#include <QString>

class QObject;

#include <exception>
#include <functional>

// What VCL's TApplication does for the lesson: every event handler runs through
// Dispatch, so an exception ends that handler with a message box and the program
// goes on.
namespace Application {

// Asks of the window system what has to be settled before the QApplication
// exists. The window's pixels go to the X server inside its requests, not
// through shared memory: with shared memory every repaint first waits for the
// server to finish reading the last one, a round trip on each 5 ms tick of a
// passing run. A choice made in QT_XCB_NO_MITSHM is kept.
void PrepareWindowSystem();

// The program file's base name, as VCL titles its application.
QString Title();

// Shows the exception's message in a modal stop box and returns after OK.
// Timers keep ticking while the box is open.
void HandleException(const std::exception& error);

// Runs the handler (if any); a std::exception it throws goes to HandleException.
// OnHandled's hooks run after every handler, however it ended, told the
// control or timer whose event it was (none for the window's own events).
void Dispatch(const std::function<void()>& handler, const QObject* sender = nullptr);

inline form::HandledHooks<QObject> OnHandled;

}
