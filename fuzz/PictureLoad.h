#pragma once

#include <QByteArray>
#include <QString>

// The whole way from a picture file's bytes to a button's looks, with what must
// hold on it: the load ends in a picture or in the one error text, a refused
// file leaves the old picture, the transparent colour shows the button face and
// a disabled button is drawn in the face's three shades only. A breach aborts.
// The fuzzer feeds it, and the regression cases replay what the fuzzer found.
namespace picturefuzz {

enum class Source {
    Memory, // the bytes as a file would hold them
    File,   // written to a file first and read back by its name
};

// Makes the button every load goes to; needs a QApplication. Whatever is set
// up after this (an exit handler) goes before the button at exit.
void MakeButton();

// Needs a QApplication. `scratchFile` is the file that Source::File writes.
void LoadOnePicture(const QByteArray& bytes, Source source, const QString& scratchFile = {});

}
