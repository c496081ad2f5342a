/*
 * Draws lists of textured quads, either to the window or into a bitmap. `present` and `capture`
 * share `draw`, which uploads all quads at once and then walks the calls, each taking the next run
 * of quads with its own shading, texture and clip. The constructor binds the vertex and index
 * buffers and enables blending, and `draw` relies on that state staying as it was. The display's
 * GL context must be current for as long as the renderer lives.
 */
#include "platform/sdl/GlesRenderer.h"

#include <cmath>

#include "platform/sdl/GlesProgram.h"
#include "platform/sdl/GlesTexture.h"

namespace palace {
namespace {

/// How many quads the index buffer covers; a longer call is drawn in several rounds.
constexpr std::size_t quadsPerRound = 4096;
// Two triangles share corners 1 and 2, so four vertices make a quad. Quad 1 gets the indices 4, 5,
// 6, 6, 5, 7.
constexpr std::array<GLushort, 6> quadCorners{0, 1, 2, 2, 1, 3};

// Maps pixels from the bottom left corner to GL's range of -1 to 1, column by column. In a view
// 800 wide x is scaled by 0.0025 and moved by -1, so 0 becomes -1 and 800 becomes 1.
Matrix4 projectionOf(PixelSize view) {
    const float x = 2.0f / static_cast<float>(view.width);
    const float y = 2.0f / static_cast<float>(view.height);
    return {x, 0, 0, 0, 0, y, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
}

// The index buffer always counts from vertex 0 and ES 2 cannot add a base to it, so a round starts
// at a later quad by moving the attribute pointers. They are byte offsets into the bound vertex
// buffer. Colour bytes are normalised, so 255 reaches the shader as 1.0.
void pointAttributesAt(std::size_t quad) {
    const auto point = [quad](GLuint attribute, GLint count, GLenum type, std::size_t member) {
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(quad * sizeof(Quad) + member));
    };
    point(GlesProgram::position, 2, GL_FLOAT, offsetof(Vertex, position));
    point(GlesProgram::texCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    point(GlesProgram::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// The edges are rounded, not the width, so that clips sharing an edge neither overlap nor leave a
// gap. From 10.4 to 20.6 gives 10 to 21, a width of 11, though 10.2 alone would round to 10.
void clipTo(const Rect& clip) {
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glScissor(whole(clip.x), whole(clip.y), whole(clip.right()) - whole(clip.x), whole(clip.top()) - whole(clip.y));
}

}  // namespace

GlesRenderer::GlesRenderer(SdlDisplay& display)
    : display_(display), standard_{std::make_shared<GlesProgram>("", ""), {}} {
    // The last index is 4095 * 4 + 3 = 16383, well within 16 bits.
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerRound; ++quad)
        for (const GLushort corner : quadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (const GLuint attribute : {GlesProgram::position, GlesProgram::texCoord, GlesProgram::color})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in a captured picture: half over half
    // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlesRenderer::~GlesRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

std::shared_ptr<Texture> GlesRenderer::createTexture(PixelSize size, PixelFormat format) {
    return std::make_shared<GlesTexture>(size, format);
}

std::shared_ptr<const ShaderProgram> GlesRenderer::createProgram(std::string_view vertex, std::string_view fragment) {
    return std::make_shared<GlesProgram>(vertex, fragment);
}

void GlesRenderer::present(const DrawList& list) {
    draw(list);
    display_.swap();
}

// Draws into a temporary texture instead of the window, so nothing is swapped.
Bitmap GlesRenderer::capture(const DrawList& list) {
    const auto [width, height] = list.view;
    Bitmap picture(list.view);
    const GlesTexture target(list.view, PixelFormat::rgba8888);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    // The result is kept and the throw put off until the framebuffer is unbound and deleted;
    // otherwise later drawing would still go to it.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        draw(list);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    if (!complete) throw std::runtime_error("the renderer cannot draw a picture of this size into memory");

    // With 5 rows, 0 changes places with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y)  // The rows were read from the bottom up.
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width, &picture.at(0, height - 1 - y));
    return picture;
}

void GlesRenderer::finish() {
    glFinish();
}

void GlesRenderer::draw(const DrawList& list) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glViewport(0, 0, list.view.width, list.view.height);
    // Clearing obeys the scissor, so the last clip of the previous list would otherwise leave part
    // of the old picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(unit(list.background.r), unit(list.background.g), unit(list.background.b), unit(list.background.a));
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The calls hold only counts, so their quads must lie in the list in the order of the calls.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(Quad)), list.quads.data(),
                 GL_STREAM_DRAW);

    const Matrix4 projection = projectionOf(list.view);
    // Shadings are compared by address, so successive calls with the same one set its uniforms
    // once. Starting from null makes the first call of each list set the projection, which may
    // have changed with the view.
    const Shading* inUse = nullptr;
    std::size_t next = 0;
    for (const auto& [state, quadCount] : list.calls) {
        const Shading* shading = state.shading ? state.shading.get() : &standard_;
        if (shading != inUse) static_cast<const GlesProgram&>(*shading->program).use(projection, shading->uniforms);
        inUse = shading;
        // The casts are unchecked: textures and programs must come from this kind of renderer, and
        // each call needs a texture.
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlesTexture&>(*state.texture).name());
        clipTo(state.clip);
        // A call of 10000 quads is drawn as 4096, 4096 and 1808; an empty one draws nothing.
        for (const std::size_t end = next + quadCount; next < end;) {
            const std::size_t count = std::min(quadsPerRound, end - next);
            pointAttributesAt(next);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * quadCorners.size()), GL_UNSIGNED_SHORT, nullptr);
            next += count;
        }
    }
}

}  // namespace palace
