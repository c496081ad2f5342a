/*
 * Makes the shadings that widgets are drawn with, by pairing a cached program with the uniforms of
 * one request. The public methods name a program and its uniforms; `shading` looks the program up
 * and has it built if it is new. The hue matrix is computed separately and passed in by the
 * caller.
 */
#include "common/layout/ShaderManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/Text.h"
#include "common/layout/ShaderStages.h"

namespace palace {

Matrix4 hueRotation(float degrees) {
    // These weights sum to 1 and each row of `quarterTurn` sums to 0, so every row of the result
    // sums to 1 and greys stay as they are, up to rounding.
    constexpr float brightness[3] = {0.213f, 0.715f, 0.072f};
    constexpr float quarterTurn[3][3] = {
        {-0.213f, -0.715f, 0.928f}, {0.143f, 0.140f, -0.283f}, {-0.787f, 0.715f, 0.072f}};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    Matrix4 matrix{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float unchanged = row == column ? 1 : 0;
            // Columns are stored one after another: row 0 of column 1 is element 4. At 0 degrees
            // the cosine is 1 and the sine 0, which leaves the identity; at 180 degrees element 0
            // is 2 * 0.213 - 1 = -0.574.
            matrix[column * 4 + row] =
                std::lerp(brightness[column], unchanged, std::cos(angle)) + std::sin(angle) * quarterTurn[row][column];
        }
    }
    matrix[15] = 1;
    if (matrix[0] == 0) matrix[0] = std::numeric_limits<float>::epsilon();  // Exactly 0 would switch the matrix off.
    return matrix;
}

std::shared_ptr<const Shading> ShaderManager::hueChange(const Matrix4& hue, float alpha) {
    return shading("HueChange", {{"u_hue", hue}, {"u_alpha", alpha}});
}

std::shared_ptr<const Shading> ShaderManager::gray(float grayValue) {
    return shading("UI_Gray", {{"gray_val", grayValue}});
}

std::shared_ptr<const Shading> ShaderManager::outline() {
    return shading("UI_OutLine", {});
}

std::shared_ptr<const Shading> ShaderManager::shading(const std::string& program, std::vector<Uniform> uniforms) {
    const auto [entry, isNew] = programs_.try_emplace(program);
    // A failed build stays in the map as null, so it is neither tried nor logged again.
    if (isNew) entry->second = build(program);
    if (!entry->second) return nullptr;
    // Each call gives a new `Shading` with its own uniforms, while the program is shared.
    return std::make_shared<const Shading>(Shading{entry->second, std::move(uniforms)});
}

std::shared_ptr<const ShaderProgram> ShaderManager::build(const std::string& program) const {
    // `program` must be a name in `shaderPrograms`, as the result is used without a test; the
    // names passed above all are.
    const auto stages = std::ranges::find(shaderPrograms, program, &ShaderProgramStages::program);
    try {
        const std::string vertex = stages->ownVertexStage ? content_.read(stages->vertexStage()) : "";
        return platform_.renderer.createProgram(vertex, content_.read(stages->fragmentStage()));
    } catch (const std::runtime_error& error) {
        platform_.log(
            concat("res/shader/", program, " cannot be built, so its widgets are drawn plainly: ", error.what()));
        return nullptr;
    }
}

}  // namespace palace
