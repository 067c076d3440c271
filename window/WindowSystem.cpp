#include "window/WindowSystem.h"

#include "window/TerminalTexts.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int NoDisplayStatus = 1;

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> Held;
QtMessageHandler Previous = nullptr;
QString Program;

void Replay()
{
    for (const HeldMessage& held : Held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        Previous(held.type, context, held.text);
    }
    Held.clear();
}

// Qt's X11 platform says in a warning of its own that it could not reach the
// display; the fatal message that follows names no display and suggests a
// reinstall. So what Qt says while it connects is held: a fatal message after
// that warning becomes the program's one line, anything else goes on as it is.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        Held.push_back({ type, context.category ? context.category : "", text });
        return;
    }
    static const QString NotConnected = QStringLiteral("could not connect to display");
    for (const HeldMessage& held : Held) {
        if (held.category == "qt.qpa.xcb" && held.text.startsWith(NotConnected)) {
            const QString display = held.text.mid(NotConnected.size()).trimmed();
            const std::string program = Program.toStdString();
            Print(stderr, display.isEmpty() ? Tr(TerminalText::NoDisplay, { { "program", program } })
                                            : Tr(TerminalText::DisplayNotOpened, { { "program", program }, { "display", display.toStdString() } }));
            std::_Exit(NoDisplayStatus);
        }
    }
    Replay();
    Previous(type, context, text);
}

}

std::unique_ptr<QApplication> ConnectToWindowSystem(int& argc, char** argv)
{
    Program = CommandName(argc, argv);
    Previous = qInstallMessageHandler(HoldWhileConnecting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(Previous);
    Replay();
    return application;
}
