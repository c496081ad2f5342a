/*
 * Builds a program from two shader sources and sets its uniforms before drawing. Each source is
 * compiled behind a prelude that declares what the renderer supplies, then both stages are linked
 * with fixed attribute locations. A failed compile or link frees its GL object and throws the log.
 * A current GL context is needed throughout.
 */
#include "platform/sdl/GlesProgram.h"

namespace palace {
namespace {

// `#line` makes the compiler's log count the lines of the source alone.
constexpr std::string_view vertexPrelude = "uniform mat4 u_projection;\n#line 1\n";
// Fragment shaders have no default precision for floats, and high precision is optional in ES 2,
// so the prelude picks the best there is. Nothing sets `u_texture`, so it keeps its initial value
// 0 and reads texture unit 0.
constexpr std::string_view fragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
uniform highp sampler2D u_texture;
#else
precision mediump float;
uniform sampler2D u_texture;
#endif
#line 1
)";

// `u_projection` comes from the prelude; a source that declared it again could clash with it.
constexpr std::string_view standardVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr std::string_view standardFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The log is cut at 4095 characters. The zeroed array yields an empty string if GL writes nothing.
std::string logOf(GLuint name, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<GLchar, 4096> log{};
    read(name, log.size(), nullptr, log.data());
    return log.data();
}

/// One compiled stage, kept until its program is linked.
class ShaderStage {
public:
    ShaderStage(GLenum type, std::string_view prelude, std::string_view source) : name_(glCreateShader(type)) {
        // A `string_view` need not end in a zero, which GL expects when no lengths are given. GL
        // copies the text, so the string may go afterwards.
        const std::string text = std::string(prelude).append(source);
        const GLchar* start = text.c_str();
        glShaderSource(name_, 1, &start, nullptr);
        glCompileShader(name_);
        GLint compiled = GL_FALSE;
        glGetShaderiv(name_, GL_COMPILE_STATUS, &compiled);
        if (compiled) return;
        const std::string log = logOf(name_, glGetShaderInfoLog);
        // The destructor does not run when a constructor throws, so the name is freed here.
        glDeleteShader(name_);
        throw ShaderError((type == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + log);
    }
    ShaderStage(const ShaderStage&) = delete;
    // GL keeps a deleted shader alive while it is attached to a program.
    ~ShaderStage() { glDeleteShader(name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_;
};

}  // namespace

GlesProgram::GlesProgram(std::string_view vertex, std::string_view fragment) {
    // Both stages compile before the program is created, so a throw here leaves no program behind.
    const ShaderStage vertexStage(GL_VERTEX_SHADER, vertexPrelude, vertex.empty() ? standardVertex : vertex);
    const ShaderStage fragmentStage(GL_FRAGMENT_SHADER, fragmentPrelude,
                                    fragment.empty() ? standardFragment : fragment);
    name_ = glCreateProgram();
    glAttachShader(name_, vertexStage.name());
    glAttachShader(name_, fragmentStage.name());
    // Bindings take effect at the next link, so they must precede it. Shared locations let the
    // renderer point the attributes without asking which program is in use.
    glBindAttribLocation(name_, position, "a_position");
    glBindAttribLocation(name_, texCoord, "a_texCoord");
    glBindAttribLocation(name_, color, "a_color");
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string log = logOf(name_, glGetProgramInfoLog);
        glDeleteProgram(name_);
        throw ShaderError("linking: " + log);
    }
    projection_ = glGetUniformLocation(name_, "u_projection");
}

void GlesProgram::use(const Matrix4& projection, std::span<const Uniform> uniforms) const {
    glUseProgram(name_);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
    for (const Uniform& uniform : uniforms) {
        // An unknown name gives -1, which GL ignores. Values stay in the program, so a uniform
        // left out of the list keeps what an earlier call set.
        const GLint location = glGetUniformLocation(name_, uniform.name.c_str());
        if (const auto* matrix = std::get_if<Matrix4>(&uniform.value))
            glUniformMatrix4fv(location, 1, GL_FALSE, matrix->data());
        else
            glUniform1f(location, std::get<float>(uniform.value));
    }
}

}  // namespace palace
