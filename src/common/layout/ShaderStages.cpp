/*
 * Checks the stage texts of the shader programs without compiling them. Each stage that a program
 * has of its own is read and tested, and at most one flaw per stage is collected, with its place
 * in the text. A stage that cannot be read is recorded as well, and the rest are still checked.
 */
#include "common/layout/ShaderStages.h"

#include <algorithm>
#include <optional>

#include "common/Utf8.h"
#include "common/table/ModuleText.h"

namespace palace {
namespace {

bool isStrayControl(char c) {
    // Where `char` is signed, bytes from 128 up are negative and would count as control bytes
    // without the cast.
    return (static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\n' && c != '\r') || c == '\x7f';
}

// Gives the first flaw found, in this order: blank, not UTF-8, stray control byte.
std::optional<ContentError> flawOfStage(const ModuleText& stage) {
    const std::string& source = stage.text();
    if (trimmed(source).empty()) return ContentError(stage.placeAt(0), "the stage holds no source");
    // The length of the valid beginning is also the offset of the first bad byte, which gives the
    // error its place.
    if (const std::size_t valid = validUtf8Length(source); valid != source.size())
        return ContentError(stage.placeAt(valid), "the stage is not UTF-8 text");
    if (const auto control = std::ranges::find_if(source, isStrayControl); control != source.end())
        return ContentError(stage.placeAt(control - source.begin()),
                            concat("the stage holds the byte ", int{static_cast<unsigned char>(*control)}));
    return std::nullopt;
}

}  // namespace

std::vector<ContentError> checkShaderStages(const ContentFolder& content) {
    std::vector<ContentError> errors;
    const auto check = [&](const std::string& path) {
        try {
            if (auto flaw = flawOfStage(ModuleText(path, content.read(path)))) errors.push_back(std::move(*flaw));
        } catch (const ContentError& error) {
            errors.push_back(error);
        }
    };
    for (const ShaderProgramStages& program : shaderPrograms) {
        // A program without its own vertex stage has no such module to look for.
        if (program.ownVertexStage) check(program.vertexStage());
        check(program.fragmentStage());
    }
    return errors;
}

}  // namespace palace
