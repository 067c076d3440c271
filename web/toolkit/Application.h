#pragma once

#include "form/Handlers.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

class TComponent;

// What VCL's TApplication does for the lesson: every event handler runs through
// Dispatch, so an exception ends that handler with an error box and the page
// goes on.
namespace Application {

// The application's title, as the desktop program's file name gives it.
std::string Title();

// Shows the error's message in the page's modal error box. The box closes on
// OK; timers tick on while it is open.
void HandleException(const std::exception& error);

// Runs the handler (if any); a std::exception it throws goes to HandleException.
// OnHandled's hooks run after every handler, however it ended, told the
// control or timer whose event it was (none for the window's own events).
void Dispatch(const std::function<void()>& handler, const TComponent* sender = nullptr);

inline form::HandledHooks<TComponent> OnHandled;

// The files the creation handler reads; the page fetches them before it runs it.
void ReadFilesBeforeCreate(const std::vector<std::string>& bareNames);

}
