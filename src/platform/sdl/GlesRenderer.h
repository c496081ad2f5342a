// The renderer on OpenGL ES 2.
#pragma once

#include "platform/Renderer.h"
#include "platform/sdl/SdlDisplay.h"

namespace palace {

class GlesRenderer final : public Renderer {
public:
    explicit GlesRenderer(SdlDisplay& display);
    GlesRenderer(const GlesRenderer&) = delete;
    ~GlesRenderer() override;

    std::shared_ptr<Texture> createTexture(PixelSize size, PixelFormat format) override;
    std::shared_ptr<const ShaderProgram> createProgram(std::string_view vertex, std::string_view fragment) override;
    void present(const DrawList& list) override;
    Bitmap capture(const DrawList& list) override;

    /// Waits until all that was presented has been drawn, so that a benchmark can time it.
    void finish();

private:
    void draw(const DrawList& list);

    SdlDisplay& display_;
    Shading standard_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace palace
