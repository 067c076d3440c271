#include "window/TerminalTexts.h"

#include <QByteArray>
#include <QList>

#include <cctype>
#include <iterator>

namespace {

struct Translation {
    const char* czech;
    const char* english;
};

// In the order of TerminalText; one row a message, ready to become a catalogue.
constexpr Translation Texts[] = {
    { "Použití: %1 [přepínače]\n"
      "Hledání maxima: lekce pro žáky, jak najít největší ze sedmi čísel.\n"
      "\n"
      "Lekce čte pět obrázků tlačítek (Pocatek.bmp, KrokZpet.bmp, Spustit.bmp,\n"
      "Zastavit.bmp, KrokVpred.bmp) ze složky, ve které běží; nainstalovaný\n"
      "příkaz ji spouští ve složce nainstalovaných obrázků.\n"
      "\n"
      "Přepínače:\n"
      "  -h, --help     Vypíše tuto nápovědu.\n"
      "  -v, --version  Vypíše verzi programu.\n"
      "  -f, --fullscreen\n"
      "                 Spustí lekci na celou obrazovku; F11 celou obrazovku\n"
      "                 zapíná a vypíná, Esc ji opustí.\n"
      "  --zoom FAKTOR  Zvětší (nebo zmenší) lekci FAKTORkrát, od 0,5 do 4,\n"
      "                 například 1,5 pro projektor. Bez něj má okno původní\n"
      "                 velikost, a kde se na obrazovku nevejde, zmenší se tak,\n"
      "                 aby bylo vidět celé.\n"
      "\n"
      "Přijímá také běžné přepínače programů v Qt, například -platform, -display,\n"
      "-geometry, -style nebo -reverse.\n",
      "Usage: %1 [options]\n"
      "Hledání maxima (Finding the Maximum): a lesson for pupils on finding the\n"
      "greatest of seven numbers.\n"
      "\n"
      "The lesson reads its five button pictures (Pocatek.bmp, KrokZpet.bmp,\n"
      "Spustit.bmp, Zastavit.bmp, KrokVpred.bmp) from the folder it runs in; the\n"
      "installed command runs it in the folder of the installed pictures.\n"
      "\n"
      "Options:\n"
      "  -h, --help     Displays this help.\n"
      "  -v, --version  Displays the program's version.\n"
      "  -f, --fullscreen\n"
      "                 Starts the lesson in full screen; F11 turns full screen\n"
      "                 on and off, Esc leaves it.\n"
      "  --zoom FACTOR  Enlarges (or shrinks) the lesson FACTOR times, from 0.5\n"
      "                 to 4, for example 1.5 for a projector. Without it the\n"
      "                 window has its own size, and where that does not fit the\n"
      "                 screen it is shrunk until all of it shows.\n"
      "\n"
      "It also takes the standard options of Qt programs, such as -platform,\n"
      "-display, -geometry, -style or -reverse.\n" },
    { "%1: neznámý přepínač „%2“ (přepínače vypíše „%1 --help“)\n",
      "%1: unknown option \"%2\" (\"%1 --help\" lists the options)\n" },
    { "%1: u přepínače „%2“ chybí hodnota\n",
      "%1: option \"%2\" needs a value\n" },
    { "%1: nečekaný argument „%2“; lekce žádné argumenty nebere\n",
      "%1: unexpected argument \"%2\"; the lesson takes no arguments\n" },
    { "%1: není k dispozici žádný displej (DISPLAY není nastaven); lekci spusťte v grafickém sezení\n",
      "%1: no display is available (DISPLAY is not set); start the lesson in a graphical session\n" },
    { "%1: displej „%2“ nelze otevřít; lekci spusťte v grafickém sezení\n",
      "%1: cannot open display \"%2\"; start the lesson in a graphical session\n" },
    { "%1: přepínač „%2“ chce zvětšení od 0,5 do 4 (například 1,5), ne „%3“\n",
      "%1: option \"%2\" takes a zoom from 0.5 to 4 (for example 1.5), not \"%3\"\n" },
};
static_assert(std::size(Texts) == static_cast<std::size_t>(TerminalText::BadZoom) + 1);

// "en", "en_GB", "en_US.UTF-8", "en@quot": the language is what comes before
// the first character that is not a letter.
bool IsLanguage(const QByteArray& entry, const char* language)
{
    const qsizetype length = qstrlen(language);
    return entry.startsWith(language)
        && (entry.size() == length || !std::isalpha(static_cast<unsigned char>(entry[length])));
}

bool EnglishFirst()
{
    QByteArray locale;
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = qgetenv(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return false;
    QByteArray languages = qgetenv("LANGUAGE");
    if (languages.isEmpty())
        languages = locale;
    // The first language of the list that the program has wins.
    for (const QByteArray& entry : languages.split(':')) {
        if (IsLanguage(entry, "cs"))
            return false;
        if (IsLanguage(entry, "en"))
            return true;
    }
    return false;
}

}

QString Tr(TerminalText text)
{
    const Translation& row = Texts[static_cast<int>(text)];
    return QString::fromUtf8(EnglishFirst() ? row.english : row.czech);
}

QString CommandName(int argc, char* argv[])
{
    const QByteArray path = argc > 0 ? QByteArray(argv[0]) : QByteArray("hledani-maxima");
    return QString::fromLocal8Bit(path.mid(path.lastIndexOf('/') + 1));
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
