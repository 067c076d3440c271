#pragma once

#include <QString>

// The verdicts as the pupil must read them, written out here on their own so
// that a text changed in the lesson shows as a failure.
namespace expected {

inline const QString Warning = QStringLiteral("BOHUŽEL TO NENÍ HLEDANÉ ČÍSLO, ZKOUŠEJTE DÁLE.");

inline QString FirstPraise(int max)
{
    return QStringLiteral("Ano, úkol se Vám povedl, nebylo to složité. Nejvyšší číslo je opravdu %1.\n \n"
                          "Nyní bude úkol podstatně těžší, nejprve stiskněte pravé tlačítko a pak zkuste také kliknout myší na nejvyšší číslo.")
        .arg(max);
}

inline QString SecondPraise(int max)
{
    return QStringLiteral("Ano, úkol jste vyřešili velmi dobře. Nejvyšší číslo je %1, tak jak jste označili.\n  \n"
                          "Pokud jste skutečně přišli na strategii hledání maxima, zkuste již napsat algoritmus. Pomoc můžete hledat v následné animaci.")
        .arg(max);
}

}
