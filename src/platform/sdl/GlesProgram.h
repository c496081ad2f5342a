// A linked program of OpenGL ES 2, with what the renderer supplies to every program.
#pragma once

#include <GLES2/gl2.h>

#include <span>

#include "platform/Renderer.h"

namespace palace {

class GlesProgram final : public ShaderProgram {
public:
    /// Where every program finds `a_position`, `a_texCoord` and `a_color`.
    enum Attribute : GLuint { position, texCoord, color };

    /// An empty source stands for the standard stage. Throws `ShaderError`.
    GlesProgram(std::string_view vertex, std::string_view fragment);
    GlesProgram(const GlesProgram&) = delete;
    ~GlesProgram() override { glDeleteProgram(name_); }

    void use(const Matrix4& projection, std::span<const Uniform> uniforms) const;

private:
    GLuint name_ = 0;
    GLint projection_ = -1;
};

}  // namespace palace
