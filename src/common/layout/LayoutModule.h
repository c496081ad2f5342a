// A screen's layout, `res/ui/<family>/<screen>`. Its one operation builds the screen's widget tree.
#pragma once

#include <map>

#include "common/layout/WidgetPlan.h"
#include "common/table/ContentFolder.h"

namespace palace {

struct LayoutResult;

/// The behaviour that all results of all layouts share.
class LayoutExtend {
public:
    static const LayoutExtend& shared();

    /// Hands the result's tree over to `parent`, and returns its root.
    Widget& attach(LayoutResult result, Widget& parent) const;
};

struct LayoutResult {
    std::unique_ptr<Widget> root;  ///< The group node "Node", at the origin.
    const LayoutExtend* extend;
};

/// Gives the callback of that name for a node of that layout file. The layouts hold no behaviour, so none asks for one.
using CallBackProvider = std::function<Callback(std::string_view file, Widget& node, std::string_view callbackName)>;

class LayoutModule {
public:
    /// Builds no widget. Throws a `ContentError` with the place of the first fault.
    explicit LayoutModule(const Module& module);

    /// A new tree that shares nothing with any other.
    LayoutResult create(Canvas& canvas, const CallBackProvider& callBackProvider = {}) const;

private:
    std::string path_;
    std::vector<WidgetPlan> widgets_;
};

/// Loads each layout once, when it is first asked for.
class LayoutLoader {
public:
    static constexpr std::string_view folder = "res/ui";

    explicit LayoutLoader(const ContentFolder& content) : content_(content) {}

    /// Throws a `ContentError` if the layout is missing or damaged.
    const LayoutModule& load(std::string_view path);

private:
    const ContentFolder& content_;
    std::map<std::string, LayoutModule, std::less<>> loaded_;
};

}  // namespace palace
