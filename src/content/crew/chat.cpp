/*
 * Builds the chat for the local player: a dialog with the history and an input line, and a fading
 * plate of recent lines on the common HUD. ClientChat is given both texts and the input field. A
 * received message plays a sound, triggers the plate's fade and scrolls the history to its end.
 * Submitting the input and pressing Send share one path, which sends and then closes the dialog.
 */
#include "game/crew/chat.h"

#include "content/avatar/player.h"
#include "content/crew/crew.h"
#include "content/kit/icons.h"
#include "content/kit/sounds.h"
#include "content/kit/wires.h"

namespace content {
using namespace widgets;
namespace {

constexpr TextStyle kLines{
    .size = theme::smallText, .color = theme::paper, .alignment = align::bottomLeft, .shadow = true};

/// The newest lines, over the scene. They fade until `animator` gets the trigger "line" again. Narrow enough
/// to stay clear of the notices at the top of the screen.
Text& addRecentLines(Object& parent, Animator& animator) {
    Object& plate = image(parent, "recent chat", at(align::topLeft, {20, -104}, {256, 111}), nullptr,
                          theme::ink.withAlpha(0.55f))
                        .object();
    Text& lines = text(plate, "lines", stretch(10, 6, 10, 6), {}, kLines);
    // The text sits at the bottom of a 99 unit high area (111 less two margins of 6), so when
    // there are too many lines the oldest are cut off at the top.
    lines.overflow = Lettering::Overflow::Clip;
    const SharedDial opacity =
        makeDial(0, [&fade = plate.add<CanvasGroup>()](float alpha) { fade.alpha = alpha; });
    // The plate starts in this state with opacity 0, so it stays unseen until the first message.
    animator.addState("quiet");
    animator.addState("fresh", Clip().value(opacity, {{0, 1}, {7, 1}, {8.5f, 0}})).onTrigger("line", 0);
    return lines;
}

} // namespace

void addChat(PlayerParts& player) {
    constexpr float kSendWidth = 150;
    auto& chat = player.localOnly.add<ClientChat>();
    auto& fading = player.localOnly.child("chat fade").add<Animator>();

    const Dialog panel = player.hud.addPanel("chat panel", "Chat", {820, 520});
    ScrollView& scroll =
        scrollView(panel.body, "chat history", stretch(0, theme::touchSize + theme::gap, 0, 0));
    TextStyle historyStyle = kLines;
    historyStyle.size = theme::bodyText;
    chat.messagesText = {text(scroll.content->object(), "chat lines", row(0), {}, historyStyle),
                         addRecentLines(*player.hud.common, fading)};

    // Anchored to both bottom corners, the field follows the panel's width. The negative width
    // takes off the Send button and one gap, so the two fit side by side.
    const Place inputPlace{align::bottomLeft,
                           align::bottomRight,
                           align::bottomLeft,
                           {},
                           {-kSendWidth - theme::gap, theme::touchSize}};
    TextInput& input = textInput(panel.body, "chat input", inputPlace, "Say something...");
    chat.inputField = input;

    // After a moment, when the history has been laid out anew.
    Event& showNewest = player.localOnly.event(after(0.05f, {call(scroll, &ScrollView::scrollToEnd)}));
    chat.OnMessageRecive = player.localOnly.event(playSound(sounds::notice, {.range = 0, .volume = 0.35f}),
                                                  trigger(fading, "line"), runEvent(showNewest));

    // The panel is switched on before the input is focused, and the history is scrolled here too,
    // so that it opens at the newest line.
    player.hud.addMenuButton("chat", icons::chat, Key::T)
        .clicked.connect([&root = panel.root, &input, &showNewest] {
            root.setActive(true);
            input.focus();
            showNewest.CallActions();
        });
    const auto sendAndClose = [&chat, &root = panel.root] {
        chat.SendMessage();
        root.setActive(false);
    };
    // The submitted string is dropped, because ClientChat already holds the input field.
    input.submitted.connect([sendAndClose](const std::string&) { sendAndClose(); });
    button(panel.body, "Send", at(align::bottomRight, {}, {kSendWidth, theme::touchSize}), Emphasis::Primary)
        .clicked.connect(sendAndClose);
}

} // namespace content
