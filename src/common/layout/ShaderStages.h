// The client's three programs and the modules of `res/shader/` that hold their stages, each stage's source as one
// text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ContentError.h"
#include "common/table/ContentFolder.h"

namespace palace {

struct ShaderProgramStages {
    std::string_view program;
    bool ownVertexStage;  // else the renderer's standard one for textured, tinted quads

    std::string vertexStage() const { return concat("res/shader/", program, "_vert"); }
    std::string fragmentStage() const { return concat("res/shader/", program, "_frag"); }
};

inline constexpr ShaderProgramStages shaderPrograms[] = {
    {"HueChange", true},
    {"UI_Gray", false},
    {"UI_OutLine", false},
};

/// Each stage must be there and be a text: UTF-8 without a 0 or other control bytes but tabs and line ends, and more
/// than blank lines.
std::vector<ContentError> checkShaderStages(const ContentFolder& content);

}  // namespace palace
