// A texture of OpenGL ES 2, in 16 or 32 bits a pixel.
#pragma once

#include <GLES2/gl2.h>

#include "platform/Renderer.h"

namespace palace {

class GlesTexture final : public Texture {
public:
    GlesTexture(PixelSize size, PixelFormat format);
    GlesTexture(const GlesTexture&) = delete;
    ~GlesTexture() override { glDeleteTextures(1, &name_); }

    PixelSize size() const override { return size_; }
    PixelFormat format() const override { return format_; }
    void write(int x, int y, const Bitmap& pixels) override;

    GLuint name() const { return name_; }

private:
    PixelSize size_;
    PixelFormat format_;
    GLuint name_ = 0;
};

}  // namespace palace
