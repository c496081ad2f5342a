// The values that layouts and art lists write: numbers, pairs, rectangles, colours and words out of a fixed few.
// Each throws a `ContentError` with the place of what is wrong.
#pragma once

#include <functional>

#include "common/table/Module.h"
#include "ui/TextBlock.h"

namespace palace {

/// Takes what is wrong with content. If it returns, the reader goes on as far as it can.
using ErrorSink = std::function<void(const ContentError&)>;

[[noreturn]] inline void throwContentError(const ContentError& error) {
    throw error;
}

/// Runs one step of reading, and hands what it throws to the sink.
template <class Step>
void attempt(const ErrorSink& onError, Step step) {
    try {
        step();
    } catch (const ContentError& error) {
        onError(error);
    }
}

float readNumber(const ModuleValue& value, float least, float most);
float readCoordinate(const ModuleValue& value);
float readFontSize(const ModuleValue& value);
Vec2 readPair(const ModuleValue& value);

/// A pair that is not negative.
Vec2 readSize(const ModuleValue& value);

/// `{x, y, width, height}`
Rect readRect(const ModuleValue& value);

/// `{r, g, b}`
Color readColor(const ModuleValue& value);

Align readAlign(const ModuleValue& value);

/// A list of exactly `count` values without keys.
std::span<const ModuleValue> readList(const ModuleValue& value, std::size_t count);

/// The place of the value's text among `words`.
std::size_t readChoice(const ModuleValue& value, std::span<const std::string_view> words);

}  // namespace palace
