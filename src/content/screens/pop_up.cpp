/*
 * Builds notices, which are dialogs with a message and a row of answer buttons. addNotice returns
 * the box closed, the caller adds buttons with addAnswer and opens it, and each answer closes it
 * again. The disconnect pop-up takes the same steps itself, hands its title and message out
 * through a tag to be filled in, and destroys its whole object on OK.
 */
#include "content/screens/pop_up.h"

#include "content/kit/sounds.h"
#include "engine/ui/key_binding.h"
#include "game/common/interface_actions.h"
#include "game/player/pointer_capture.h"

namespace content {
using namespace widgets;

Button& Notice::addAnswer(const std::string& key, int index, int count) const {
    // The buttons share the row equally: button 1 of 2 has a share of 0.5 and spans 0.5 to 1.
    // `count` must not be 0.
    const float share = 1 / float(count), from = share * float(index);
    const Place place{{from, 0}, {from + share, 0}, align::bottom, {}, {-theme::gap, theme::touchSize}};
    Button& answer = button(dialog.body, key, place, index == 0 ? Emphasis::Primary : Emphasis::Plain);
    answer.clicked.connect([&root = dialog.root] { root.setActive(false); });
    return answer;
}

Notice addNotice(Object& canvas, const std::string& name, const std::string& titleKey,
                 const std::string& messageKey) {
    const Dialog box = dialog(canvas, name, titleKey, {700, 380});
    box.root.setActive(false);
    makeModal(box.root);
    const Place place = stretch(0, theme::touchSize + theme::gap, 0, 0);
    constexpr TextStyle kStyle{.color = theme::paper};
    return {box, messageKey.empty() ? text(box.body, "message", place, {}, kStyle)
                                    : label(box.body, messageKey, place, kStyle)};
}

void buildPopUp(Builder& root) {
    constexpr int kAboveEverything = 100;
    const Notice notice = addNotice(overlay(root, "canvas", kAboveEverything).object(), "notice", {}, {});
    // addNotice leaves the box closed, so it has to be opened here.
    notice.dialog.root.setActive(true);
    Button& okay = notice.addAnswer("OK");
    okay.object().add<KeyBinding>(Key::Enter);
    okay.clicked.connect([&popUp = root.object()] { popUp.destroy(); });

    auto& tag = root.add<DisconnectPopUpTag>();
    tag.title = notice.dialog.title;
    tag.message = notice.message;
    root.sound(sounds::notice, {.range = 0}).playOnEnable = true;
}

} // namespace content
