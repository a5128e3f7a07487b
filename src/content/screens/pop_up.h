#pragma once

#include "content/kit/builder.h"
#include "content/kit/widgets.h"

namespace content {

/// A closed dialog with a text and room for a row of buttons below it.
struct Notice {
    widgets::Dialog dialog;
    Text& message;

    /// Button `index` of `count`, which also closes the notice.
    Button& addAnswer(const std::string& key, int index = 0, int count = 1) const;
};

/// With empty keys, the texts are left to the caller.
Notice addNotice(Object& canvas, const std::string& name, const std::string& titleKey,
                 const std::string& messageKey);

void buildPopUp(Builder& root);

namespace templates {
/// For `showPopUp`.
inline constexpr Template popUp = templateOf<buildPopUp>("pop-up");
} // namespace templates

} // namespace content
