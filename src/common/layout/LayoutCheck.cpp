#include "common/layout/LayoutCheck.h"

#include "common/layout/ArtSources.h"
#include "common/layout/LayoutModule.h"

namespace palace {
namespace {

void checkFrame(const FrameUse& use, const std::vector<ArtSource>& art, const ErrorSink& onError) {
    std::vector<Language> lacking(std::begin(allLanguages), std::end(allLanguages));
    for (const ArtSource& source : art)
        if (source.frame == use.frame)
            std::erase_if(lacking, [&](Language language) { return source.language.value_or(language) == language; });

    if (lacking.size() == std::size(allLanguages))
        onError(use.where->error(use.frame + " has no art"));
    else
        for (const Language language : lacking)
            onError(use.where->error(concat(use.frame, " has no art in ", languageCode(language))));
}

}  // namespace

std::vector<ContentError> checkLayouts(const ContentFolder& content) {
    std::vector<ContentError> errors;
    const ErrorSink collect = [&](const ContentError& error) { errors.push_back(error); };
    const auto art = readArtSources(content, collect);
    for (const std::string& path : content.list(LayoutLoader::folder)) {
        attempt(collect, [&] {
            const Module module(path, content.read(path));
            std::vector<FrameUse> frames;
            readWidgetPlans(module.value(), frames, collect);
            for (const FrameUse& use : frames) checkFrame(use, art, collect);
        });
    }
    return errors;
}

}  // namespace palace
