// libFuzzer entry for the picture loader: every input is a picture file's bytes.
// At exit it prints the slowest input (an input that seems slow is timed again
// at once) and the most heap one input added while it was loaded, and keeps the
// slowest input as slowest-input.bmp, so that a slow one can join the cases.
//
// HM_FUZZ_FROM_FILE=1 writes each input to a file on /dev/shm and loads it by
// name instead of from memory.

#include "PictureLoad.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <limits>

namespace {

picturefuzz::Source InputSource = picturefuzz::Source::Memory;
QString ScratchFile;

// Heap added by the input under way: bytes now held beyond its start, and their peak.
long long HeapNow = 0;
long long HeapPeak = 0;
bool Counting = false;

void OnMalloc(const volatile void*, size_t size)
{
    if (!Counting)
        return;
    HeapNow += static_cast<long long>(size);
    HeapPeak = std::max(HeapPeak, HeapNow);
}

void OnFree(const volatile void* pointer)
{
    if (Counting && pointer)
        HeapNow -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
}

long long Inputs = 0;
qint64 SlowestOnceNs = 0;
qint64 SlowestNs = 0;
QByteArray Slowest;
long long MostHeap = 0;
size_t MostHeapSize = 0;

// Qt's decoder warns about every odd colour index it meets; at thousands of inputs a second that says nothing.
void OnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// How long an input takes at best in three more loads: on a shared machine one
// slow load may be the machine's, three are the input's.
qint64 BestOfReplays(const QByteArray& bytes)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer clock;
        clock.start();
        picturefuzz::LoadOnePicture(bytes, InputSource, ScratchFile);
        best = std::min(best, clock.nsecsElapsed());
    }
    return best;
}

void Report()
{
    std::printf("picture fuzzer: %lld inputs from %s; slowest %.2f ms at best of three loads (%lld bytes, kept as "
                "slowest-input.bmp), %.2f ms the slowest single load; most heap added %.2f MiB (an input of %zu bytes)\n",
        Inputs, InputSource == picturefuzz::Source::File ? "files" : "memory", SlowestNs / 1e6,
        static_cast<long long>(Slowest.size()), SlowestOnceNs / 1e6, MostHeap / (1024.0 * 1024.0), MostHeapSize);
    std::ofstream keep("slowest-input.bmp", std::ios::binary);
    keep.write(Slowest.constData(), Slowest.size());
    if (!ScratchFile.isEmpty()) {
        std::remove(ScratchFile.toLocal8Bit().constData());
        ::rmdir(QFileInfo(ScratchFile).absolutePath().toLocal8Bit().constData());
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "hm_fuzz_picture";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
    qInstallMessageHandler(OnlyFatalMessages);
    if (qEnvironmentVariableIntValue("HM_FUZZ_FROM_FILE")) {
        InputSource = picturefuzz::Source::File;
        char folder[] = "/dev/shm/hm-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        ScratchFile = QString::fromLocal8Bit(folder) + QStringLiteral("/Pocatek.bmp");
    }
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    picturefuzz::MakeButton();
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    HeapNow = 0;
    HeapPeak = 0;
    Counting = true;
    QElapsedTimer clock;
    clock.start();
    picturefuzz::LoadOnePicture(bytes, InputSource, ScratchFile);
    const qint64 ns = clock.nsecsElapsed();
    Counting = false;
    ++Inputs;
    SlowestOnceNs = std::max(SlowestOnceNs, ns);
    if (ns > SlowestNs) {
        const qint64 best = std::min(ns, BestOfReplays(bytes));
        if (best > SlowestNs) {
            SlowestNs = best;
            Slowest = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
        }
    }
    if (HeapPeak > MostHeap) {
        MostHeap = HeapPeak;
        MostHeapSize = size;
    }
    return 0;
}
