// The client's three programs of `res/shader/`, each built once when it is first asked for. What they give goes to
// `Widget::setShading`. A program that cannot be built is logged with the compiler's words and gives null, so that the
// widget is drawn plainly.
#pragma once

#include <map>

#include "common/table/ContentFolder.h"
#include "platform/Platform.h"

namespace palace {

/// The colour matrix that turns every hue by an angle and keeps the brightness.
Matrix4 hueRotation(float degrees);

class ShaderManager {
public:
    ShaderManager(const Platform& platform, const ContentFolder& content) : platform_(platform), content_(content) {}

    /// `HueChange`. A matrix whose first element is 0 changes nothing. The widget's own tint and opacity have no
    /// effect.
    std::shared_ptr<const Shading> hueChange(const Matrix4& hue, float alpha = 1);

    /// `UI_Gray`. `grayValue` scales the share of green alone.
    std::shared_ptr<const Shading> gray(float grayValue = 1);

    /// `UI_OutLine`
    std::shared_ptr<const Shading> outline();

private:
    std::shared_ptr<const Shading> shading(const std::string& program, std::vector<Uniform> uniforms);
    std::shared_ptr<const ShaderProgram> build(const std::string& program) const;

    const Platform& platform_;
    const ContentFolder& content_;
    std::map<std::string, std::shared_ptr<const ShaderProgram>> programs_;
};

}  // namespace palace
