#pragma once

#include <QApplication>
#include <QByteArray>
#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <memory>

// The application of a window under benchmark. It reports to the bench over the
// file descriptor named by HM_BENCH_REPORT_FD, one line per event:
//   <event> <monotonic ns> <process cpu ns> [values...]
// and reads one command a line from standard input. It notes the first painted
// frame and adds up the device pixels of every paint event.
class BenchProbe : public QApplication {
public:
    BenchProbe(int& argc, char** argv);
    ~BenchProbe() override;

    // Commands other than "sample" and "quit".
    std::function<void(const QByteArray& command)> OnCommand;

    void Report(const char* event, const QByteArray& values = {});
    // Device pixels of all paint events so far.
    int64_t PaintedPixels() const { return m_paintedPixels; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ReadCommands();

    int m_reportFd = -1;
    std::unique_ptr<QSocketNotifier> m_commands;
    QByteArray m_pending;
    int m_depth = 0;
    bool m_paintedTopLevel = false;
    bool m_frameReported = false;
    int64_t m_paintedPixels = 0;
};
