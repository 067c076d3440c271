// Draws the five button pictures (24-bit Windows BMP) and the lesson's icon
// in every size of the desktop's icon theme (PNG, icon-<size>.png) and the
// page's app icons (app-icon-*.png) into the folder given as the only argument.
//
// The pictures are committed to the repository; this program exists so that
// they can be changed and reproduced exactly (the assets_match_generator test
// checks that the committed files are what this program writes).

#include "AppIcon.h"
#include "BmpFile.h"
#include "ButtonPictures.h"
#include "PngFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "make_bitmaps: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_bitmaps OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "make_bitmaps: cannot create " << folder.string() << ": " << error.message() << '\n';
        return 1;
    }

    bool ok = true;
    for (const auto& [name, picture] : ButtonPictures())
        ok = WriteFile(folder / name, EncodeBmp(picture)) && ok;
    for (const int size : AppIconSizes)
        ok = WriteFile(folder / ("icon-" + std::to_string(size) + ".png"), EncodePng(DrawAppIcon(size))) && ok;
    ok = WriteFile(folder / ("app-icon-" + std::to_string(WebAppIconSize) + ".png"), EncodePng(DrawAppIcon(WebAppIconSize))) && ok;
    ok = WriteFile(folder / ("app-icon-maskable-" + std::to_string(WebAppMaskableIconSize) + ".png"),
             EncodePng(DrawMaskableAppIcon(WebAppMaskableIconSize)))
        && ok;
    return ok ? 0 : 1;
}
