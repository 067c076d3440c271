#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One line a driver reported: "<event> <monotonic ns> <process cpu ns> [values...]".
struct Report {
    std::string Event;
    int64_t MonotonicNs = 0;
    int64_t CpuNs = 0;
    std::vector<int64_t> Values;
};

int64_t MonotonicNs();

// A driver (or any program) started by the bench: standard input carries the
// bench's commands, descriptor 3 the driver's reports (or whatever else the
// program writes there), and its output goes to a log that is shown when
// something goes wrong.
class Child {
public:
    struct Options {
        std::vector<std::string> Arguments; // the program first
        std::string WorkingDirectory;
        std::vector<std::string> Environment; // "NAME=value", added to the bench's own
        int NiceIncrement = 0;
    };

    explicit Child(const Options& options);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int Pid() const { return m_pid; }
    // CLOCK_MONOTONIC just before the process was created.
    int64_t StartedNs() const { return m_startedNs; }

    void Send(const std::string& command);
    // The next report of this event, skipping others; nothing when the time is up or the child ended.
    std::optional<Report> Await(const std::string& event, double timeoutSeconds);
    // The next line written to descriptor 3, before the deadline (CLOCK_MONOTONIC).
    std::optional<std::string> NextLine(int64_t deadlineNs);
    // The peak resident set (VmHWM) in KiB, or -1.
    int64_t PeakRssKib() const;
    // Asks it to quit, then terminates it, then kills it; the exit status, or -1 if it had to be killed.
    int Quit(double timeoutSeconds = 5.0);
    std::string Log() const;

private:
    int m_pid = -1;
    int m_commandFd = -1;
    int m_reportFd = -1;
    int64_t m_startedNs = 0;
    std::string m_logPath;
    std::string m_buffer;
    bool m_ended = false;
};
