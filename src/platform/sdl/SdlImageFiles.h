// PNG files through SDL2_image.
#pragma once

#include "platform/Bitmap.h"

namespace palace {

// Keeps no state between calls; a failed load or save throws `std::runtime_error` with the file's
// name.
class SdlImageFiles final : public ImageFiles {
public:
    SdlImageFiles();

    Bitmap load(const std::filesystem::path& file) override;
    void save(const Bitmap& picture, const std::filesystem::path& file) override;
};

}  // namespace palace
