/*
 * Runs a program in a forked process wired to three channels: command lines go to its standard
 * input, report lines come back from its descriptor 3, and its standard output and error go to a
 * temporary log file. Await reads report lines and parses each into an event name, two clock
 * readings and any further integers, skipping other events until the wanted one arrives or the
 * deadline passes. Quit must be the last call. It marks the child ended, asks it to quit, then
 * escalates to signals. The destructor calls Quit if it has not been called, then closes both
 * pipes and deletes the log.
 */
#include "Child.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The same clock the reports' first number uses, so StartedNs and report times can be subtracted
// directly.
int64_t MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {

// A line gives nothing unless it starts with a word and two integers. Trailing values are read up
// to the first non-integer, so "verdict 5 7 2465 300" yields Values {2465, 300}.
std::optional<Report> Parse(const std::string& line)
{
    std::istringstream in(line);
    Report report;
    if (!(in >> report.Event >> report.MonotonicNs >> report.CpuNs))
        return std::nullopt;
    int64_t value = 0;
    while (in >> value)
        report.Values.push_back(value);
    return report;
}

}

Child::Child(const Options& options)
{
    int commands[2] = { -1, -1 };
    int reports[2] = { -1, -1 };
    // Close-on-exec keeps the unused pipe ends out of the program. The dup2 copies made in the
    // child do not inherit the flag, so those survive the exec.
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(reports, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    char logPath[] = "/tmp/hm-bench-XXXXXX";
    const int logFd = ::mkstemp(logPath);
    m_logPath = logPath;

    std::vector<std::string> environment = options.Environment;
    environment.push_back("HM_BENCH_REPORT_FD=3");

    // Taken before the fork: if the bench dies before prctl runs, the child is reparented, getppid
    // differs, and it exits instead of running on unwatched.
    const pid_t parent = ::getpid();
    // Read just before the fork, so a first-frame time counts the fork and exec too.
    m_startedNs = MonotonicNs();
    m_pid = ::fork();
    if (m_pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(commands[0], STDIN_FILENO);
        ::dup2(logFd, STDOUT_FILENO);
        ::dup2(logFd, STDERR_FILENO);
        ::dup2(reports[1], 3);
        if (options.NiceIncrement != 0) {
            // nice may legitimately return -1, so errno is cleared to tell a real failure apart.
            errno = 0;
            if (::nice(options.NiceIncrement) == -1 && errno != 0)
                ::_exit(126);
        }
        if (!options.WorkingDirectory.empty() && ::chdir(options.WorkingDirectory.c_str()) != 0)
            ::_exit(125);
        // putenv keeps the pointers themselves, which stay valid because this local vector lives
        // until exec.
        for (const std::string& setting : environment)
            ::putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : options.Arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(commands[0]);
    ::close(reports[1]);
    ::close(logFd);
    m_commandFd = commands[1];
    m_reportFd = reports[0];
    ::signal(SIGPIPE, SIG_IGN);
}

Child::~Child()
{
    if (!m_ended)
        Quit(2.0);
    ::close(m_commandFd);
    ::close(m_reportFd);
    ::unlink(m_logPath.c_str());
}

void Child::Send(const std::string& command)
{
    const std::string line = command + "\n";
    [[maybe_unused]] ssize_t written = ::write(m_commandFd, line.data(), line.size());
}

std::optional<std::string> Child::NextLine(int64_t deadlineNs)
{
    for (;;) {
        if (const std::size_t end = m_buffer.find('\n'); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const int64_t left = deadlineNs - MonotonicNs();
        if (left <= 0)
            return std::nullopt;
        pollfd ready { m_reportFd, POLLIN, 0 };
        // The remaining time is rounded down to whole milliseconds, then 1 is added, so 0.4 ms
        // left polls for 1 ms instead of 0 and busy-spinning.
        const int polled = ::poll(&ready, 1, int(left / 1'000'000) + 1);
        if (polled <= 0)
            continue;
        char bytes[4096];
        const ssize_t got = ::read(m_reportFd, bytes, sizeof bytes);
        if (got <= 0)
            return std::nullopt; // the child has ended
        m_buffer.append(bytes, std::size_t(got));
    }
}

std::optional<Report> Child::Await(const std::string& event, double timeoutSeconds)
{
    // The deadline is fixed once, so skipped events do not extend the wait.
    const int64_t deadline = MonotonicNs() + int64_t(timeoutSeconds * 1e9);
    while (std::optional<std::string> line = NextLine(deadline)) {
        std::optional<Report> report = Parse(*line);
        if (report && report->Event == event)
            return report;
    }
    return std::nullopt;
}

int64_t Child::PeakRssKib() const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches only lines starting with "VmHWM:"; strtoll skips the spaces and stops before the
        // "kB" unit.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtoll(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int Child::Quit(double timeoutSeconds)
{
    if (m_ended)
        return 0;
    // Set before waiting, so the destructor never repeats this.
    m_ended = true;
    // A driver quits when asked; one that does not gets a termination signal
    // half way.
    Send("quit");
    const int64_t start = MonotonicNs();
    // With the default 5 s, SIGTERM is sent after 2.5 s and SIGKILL at 5 s, with the status polled
    // every 10 ms.
    const int64_t half = int64_t(timeoutSeconds * 0.5e9);
    bool terminated = false;
    int status = 0;
    while (MonotonicNs() - start < 2 * half) {
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (!terminated && MonotonicNs() - start >= half) {
            ::kill(m_pid, SIGTERM);
            terminated = true;
        }
        ::usleep(10'000);
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, &status, 0);
    return -1;
}

std::string Child::Log() const
{
    std::ifstream log(m_logPath);
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}
