// palace-art: the build's step from the SVG art to the sheets that the client loads.

#include <iostream>

#include "ArtPacker.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::cerr << "usage: palace-art CONTENT_ROOT FONT_FILE OUTPUT_FOLDER\n";
        return 2;
    }
    const auto [frames, sheets, rendered] = palace::packArt(palace::ContentFolder(argv[1]), argv[2], argv[3]);
    if (rendered > 0)
        std::cout << "Rendered " << rendered << " of the " << sheets << " sheets that hold " << frames << " frames.\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
