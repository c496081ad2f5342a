// What the widgets need of a graphics library: textures, programs, and the drawing of a list of quads.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Bitmap.h"

namespace palace {

enum class PixelFormat { rgba4444, rgba8888 };

class Texture {
public:
    virtual ~Texture() = default;

    virtual PixelSize size() const = 0;
    virtual PixelFormat format() const = 0;

    /// Overwrites the pixels whose upper-left one is (x, y).
    virtual void write(int x, int y, const Bitmap& pixels) = 0;
};

/// A vertex and a fragment stage, compiled and linked.
class ShaderProgram {
public:
    virtual ~ShaderProgram() = default;
};

/// A program could not be built; the message holds the compiler's log.
class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Sixteen elements, column by column.
using Matrix4 = std::array<float, 16>;

struct Uniform {
    std::string name;
    std::variant<float, Matrix4> value;
};

/// A program with the values of its uniforms.
struct Shading {
    std::shared_ptr<const ShaderProgram> program;
    std::vector<Uniform> uniforms;
};

struct Vertex {
    Vec2 position;  ///< In pixels from the lower-left corner of the view.
    Vec2 texCoord;  ///< From the texture's upper-left corner.
    Color color;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

/// All that quads must have in common to be drawn by one call.
struct DrawState {
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Shading> shading;  ///< Null for the standard program.
    Rect clip;                               ///< In pixels of the view.

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// One draw call, over the next `quadCount` quads of its list.
struct DrawCall {
    DrawState state;
    std::size_t quadCount = 0;

    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

/// One whole picture. Equal lists give equal pictures.
struct DrawList {
    PixelSize view;
    Color background{0, 0, 0, 255};
    std::vector<DrawCall> calls;
    std::vector<Quad> quads;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

/// Textures and programs must not outlive their renderer.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// A texture whose pixels are undefined until they are written.
    virtual std::shared_ptr<Texture> createTexture(PixelSize size, PixelFormat format) = 0;

    std::shared_ptr<Texture> upload(const Bitmap& pixels, PixelFormat format) {
        auto texture = createTexture(pixels.size, format);
        texture->write(0, 0, pixels);
        return texture;
    }

    /// Builds a program from sources in the OpenGL ES Shading Language 1.00, or throws `ShaderError`. The sources use
    /// `u_projection` and `u_texture` without declaring them, and need not state a float precision. An empty vertex
    /// source stands for the standard stage, which passes on `v_texCoord` and `v_fragmentColor`.
    virtual std::shared_ptr<const ShaderProgram> createProgram(std::string_view vertex, std::string_view fragment) = 0;

    /// Draws the list and puts it on the display.
    virtual void present(const DrawList& list) = 0;

    /// Draws the list into memory; the display keeps what it shows.
    virtual Bitmap capture(const DrawList& list) = 0;
};

}  // namespace palace
