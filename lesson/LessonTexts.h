#pragma once

#include <array>
#include <string_view>

namespace lesson::texts {

// The instructions in Memo1, one entry a line.
inline constexpr std::array<std::string_view, 14> Introduction {
    "Vašim úkolem bude naučit se vytvořit program pro nalezení maximálního a minimálního čísla ze sady čísel.",
    " ",
    "Nejprve vyzkoušíte vyhledat maximální číslo ze zobrazené sady čísel sami:",
    "- stačí kliknout myší na terčík s nejvyšším číslem",
    " ",
    "Pak bude následovat složitější úloha, která povede k pochopení jakým způsobem je schopen maxima a minima vyhledávat počítačový program.",
    " ",
    "Tvorba vlastního algoritmu bude vysvětlena na vývojovém diagramu, avšak v další animaci.",
    " ",
    "Na jeho základě bude vytvořen program v programovacím jazyku Delphi.",
    " ",
    "Program lze následně spustit, přičemž jsou jednotlivé kroky zobrazovány ve vývojovém diagramu i vlastním zdrojovém kódu programu. Výsledky každého kroku jsou vidět v animaci práce s čísly.",
    " ",
    "Celý postup můžete spustit tlačítem s označením \">\" - \"Spustit úlohu\" .",
};

inline constexpr std::string_view StartPrompt = "Nyní stiskněte tlačítko s označením \"Spustit úlohu\"";
inline constexpr std::string_view FirstTaskPrompt = "Najděte nejvyšší číslo a klikněte na něj myší";
inline constexpr std::string_view SecondTaskPrompt = "Nyní najděte nejvyšší číslo a klikněte na něj myší";

// A praise is three lines; the greatest number stands between the two halves of the first.
struct Praise {
    std::string_view Before;
    std::string_view After;
    std::string_view Separator;
    std::string_view Last;
};

inline constexpr Praise FirstPraise {
    "Ano, úkol se Vám povedl, nebylo to složité. Nejvyšší číslo je opravdu ",
    ".",
    " ",
    "Nyní bude úkol podstatně těžší, nejprve stiskněte pravé tlačítko a pak zkuste také kliknout myší na nejvyšší číslo.",
};

inline constexpr Praise SecondPraise {
    "Ano, úkol jste vyřešili velmi dobře. Nejvyšší číslo je ",
    ", tak jak jste označili.",
    "  ",
    "Pokud jste skutečně přišli na strategii hledání maxima, zkuste již napsat algoritmus. Pomoc můžete hledat v následné animaci.",
};

inline constexpr std::string_view Warning = "BOHUŽEL TO NENÍ HLEDANÉ ČÍSLO, ZKOUŠEJTE DÁLE.";

}
