#include "window/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The status of a wrong command line, as most command-line programs use it.
constexpr int UsageError = 2;

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

}

std::optional<int> HandleCommandLine(int argc, char* argv[])
{
    // The usual start, from the menu or the launcher, takes no arguments.
    if (argc <= 1)
        return std::nullopt;

    // Messages name the command as typed, not the full path of the program
    // that the launcher runs.
    std::vector<char*> arguments(argv, argv + argc);
    if (char* slash = std::strrchr(arguments[0], '/'))
        arguments[0] = slash + 1;
    int count = argc;
    const QCoreApplication application(count, arguments.data());
    QCoreApplication::setApplicationVersion(QStringLiteral(HM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Hledání maxima: lekce pro žáky, jak najít největší ze sedmi čísel.\n"
        "Finding the Maximum: a lesson for pupils on finding the greatest of seven numbers.\n"
        "\n"
        "The lesson reads its five button pictures (Pocatek.bmp, KrokZpet.bmp, Spustit.bmp,\n"
        "Zastavit.bmp, KrokVpred.bmp) from the folder it runs in; the installed command\n"
        "runs it in the folder of the installed pictures."));
    // Not Qt's own help option: its --help-all lists Qt's options, which this
    // program does not take.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    const QString name = QCoreApplication::applicationName();
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, error));
        return UsageError;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}
