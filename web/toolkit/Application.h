#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

// What VCL's TApplication does for the lesson: every event handler runs through
// Dispatch, so an exception ends that handler with an error box and the page
// goes on.
namespace Application {

// The application's title, as the desktop program's file name gives it.
inline constexpr const char* Title = "hledani-maxima";

// Shows the error's message in the page's modal error box. The box closes on
// OK; timers tick on while it is open.
void HandleException(const std::exception& error);

// Runs the handler (if any); a std::exception it throws goes to HandleException.
// OnIdle runs after every handler, however it ended.
void Dispatch(const std::function<void()>& handler);

inline std::function<void()> OnIdle;

// The files the creation handler reads; the page fetches them before it runs it.
void ReadFilesBeforeCreate(const std::vector<std::string>& bareNames);

}
