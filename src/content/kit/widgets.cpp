/*
 * Builds the controls of the screens as trees of objects: a function adds children to a parent,
 * places them, attaches components and returns the part its caller will use. `group` makes the
 * object and its `Rect`, `image` and `text` build on it, and plates, panels and whole controls
 * build on those. `pressable` attaches a `Feedback` for the glow, the greying and the shared click
 * sound. A dropdown is given `openList`, which builds its list on an overlay of its own.
 */
#include "content/kit/widgets.h"

#include "content/kit/sounds.h"
#include "engine/audio/sound_source.h"
#include "game/common/localization.h"
#include "game/player/touch_controls.h"

namespace content::widgets {
namespace {

constexpr Color kPressGlow = theme::amber.withAlpha(0.35f);
// Shared by typed text and placeholder, so one appears exactly where the other was.
constexpr Place kFieldText = stretch(18, 4, 18, 4);
constexpr TextStyle kFieldStyle{.color = theme::paper, .alignment = align::left};
// `scrollView` narrows its content by this much to leave the thumb a strip, and `openList` widens
// its list to win it back.
constexpr float kScrollBarRoom = 16;

/// One source for all widgets, since a click often hides its button or loads another scene.
class ClickSound {
public:
    explicit ClickSound(Runtime& runtime) : runtime_(runtime) {}

    void play() {
        // Made on the first click, and again whenever the reference is empty. It sits in an object
        // of its own that is kept across loads, so the click is not cut off.
        if (!source_) {
            source_ = runtime_.world().create("click sound").add<SoundSource>();
            source_->object().keepAcrossLoads();
        }
        source_->playOnce(sounds::click);
    }

private:
    Runtime& runtime_;
    Ref<SoundSource> source_;
};

/// Lights a widget up while it is pressed, and greys it out while it is not interactable.
class Feedback : public Component {
public:
    Feedback(PointerEvents& events, Image& glow)
        : events_(events), group_(events.object().add<CanvasGroup>()) {
        glow.setEnabled(false);
        events.down.connect(glow, [&glow](const PointerEvent&) { glow.setEnabled(true); });
        events.up.connect(glow, [&glow](const PointerEvent&) { glow.setEnabled(false); });
        events.click.connect(*this, [this](const PointerEvent&) { shared<ClickSound>().play(); });
    }

private:
    void onLateFrame() override {
        constexpr float kGreyedOut = 0.35f;
        // `alpha` is written only when the state has changed, so a value set elsewhere is left
        // alone in between. `exchange` hands back the old state and stores the new one, which the
        // next line reads. As the old state starts out true, a widget disabled before its first
        // pass is greyed on that pass.
        if (std::exchange(wasInteractable_, events_->interactable) != events_->interactable)
            group_->alpha = wasInteractable_ ? 1 : kGreyedOut;
    }

    Ref<PointerEvents> events_;
    Ref<CanvasGroup> group_;
    bool wasInteractable_ = true;
};

Image& plate(Object& parent, std::string name, const Place& place, Color color,
             float border = theme::plateBorder) {
    Image& made = image(parent, std::move(name), place, theme::plate, color);
    made.border = border;
    return made;
}

Image& outline(Object& parent, Color color) {
    Image& made = plate(parent, "outline", stretch(), color);
    made.texture = theme::plateOutline;
    made.isHollow = true;
    return made;
}

template <class Widget>
Widget& pressable(Object& object, Image& glow) {
    Widget& widget = object.add<Widget>();
    object.add<Feedback>(widget, glow);
    return widget;
}

template <class Widget>
Widget& pressablePlate(Object& object) {
    return pressable<Widget>(object, plate(object, "glow", stretch(), kPressGlow));
}

/// The part of the parent between two fractions of it, on both axes.
constexpr Place inset(float fraction) {
    // A fraction of 0.21 anchors from 0.21 to 0.79, so the child spans 58% of the parent at
    // whatever size.
    return {Vec2(fraction, fraction), Vec2(1 - fraction, 1 - fraction), align::center, {0, 0}, {0, 0}};
}

Text& caption(Object& parent, const std::string& key, const Place& place, const TextStyle& style) {
    // An empty key gives plain text with no `LocalizedText`, for captions whose words are set
    // later. Both kinds are renamed, since `label` names its object after the key.
    Text& made = key.empty() ? text(parent, "", place, "", style) : label(parent, key, place, style);
    made.object().name = "caption";
    return made;
}

/// A backdrop that closes the list, and the options in as many columns as keep them all in view.
Object& openList(Dropdown& dropdown) {
    constexpr int kOrder = 1000, kMostRows = 8, kMostColumns = 4;
    constexpr float kCellWidth = 260, kSpacing = 6, kStep = theme::touchSize + kSpacing;
    const int count = int(dropdown.options().size());
    // Columns are added once eight rows are full: 10 options make 2 columns of 5. With 40, the
    // limit of 4 columns gives 10 rows, and the list has to scroll.
    const int columns = std::min((count + kMostRows - 1) / kMostRows, kMostColumns);
    const int rows = (count + columns - 1) / columns;

    Canvas& canvas = overlay(dropdown.object(), "list", kOrder);
    Button& backdrop =
        image(canvas.object(), "backdrop", stretch(), nullptr, theme::shade).object().add<Button>();
    backdrop.clicked.connect(dropdown, &Dropdown::close);
    backdrop.object().add<KeyBinding>(Key::Escape);

    const Rect& field = dropdown.object().require<Rect>();
    const Vec2 size =
        Vec2(float(columns) * (kCellWidth + kSpacing), float(std::min(rows, kMostRows)) * kStep) - kSpacing +
        2 * theme::gap;
    // The field may be on another canvas, of another scale, so its foot goes through screen
    // coordinates to reach this one.
    const Vec2 fieldFoot =
        *canvas.fromScreen(field.toScreen(field.area().at(align::bottom)).value_or(Vec2()));
    // How far the sheet's centre may stray with 12 units left at the edges. The floor of 0 centres
    // a sheet too large for the canvas instead of giving `clamp` crossed limits.
    const Vec2 reach = glm::max(canvas.area().max - size * 0.5f - theme::gap, Vec2(0));
    // The sheet hangs under the field unless that would leave the canvas. A height of 348 on a
    // canvas reaching from -360 to 360 gives a reach of 174; a foot at -200 asks for -380 and gets
    // -174.
    const Vec2 middle = clamp(fieldFoot - Vec2(0, size.y / 2 + kSpacing), -reach, reach);
    Object& sheet = panel(canvas.object(), "options", at(align::center, middle, size)).object();

    // The right margin is 12 - 16 = -4, and the content then loses 16, so what is left is exactly
    // as wide as the columns.
    const Place listPlace = stretch(theme::gap, theme::gap, theme::gap - kScrollBarRoom, theme::gap);
    Object& list = scrollView(sheet, "scroll", listPlace).content->object();
    Object& grid = group(list, "grid", row(0, float(rows) * kStep - kSpacing)).object();
    for (int i = 0; i < count; ++i) {
        // Options run down each column first, and y points up: with 5 rows, option 7 is in column
        // 1, row 2, at (266, -132).
        const Vec2 corner = Vec2(i / rows, -(i % rows)) * Vec2(kCellWidth + kSpacing, kStep);
        Button& option = button(grid, "", at(align::topLeft, corner, {kCellWidth, theme::touchSize}),
                                i == dropdown.value() ? Emphasis::Primary : Emphasis::Plain);
        // Set directly after an empty key, so options appear as given and are not treated as
        // localization keys.
        option.object().getInChildren<Text>()->text = dropdown.options()[i];
        option.clicked.connect(dropdown, [&dropdown, i] { dropdown.choose(i); });
    }
    return canvas.object();
}

} // namespace

Canvas& overlay(Object& parent, std::string name, int order) {
    Canvas& canvas = group(parent, std::move(name)).object().add<Canvas>();
    canvas.order = order;
    return canvas;
}

Canvas& worldScreen(Object& parent, std::string name, Vec2 metres, float width) {
    Canvas& canvas = overlay(parent, std::move(name));
    canvas.mode = Canvas::Mode::World;
    // Width sets the scale for both axes: 1.6 by 0.9 metres at a width of 1280 is 0.00125 metres a
    // unit, and a canvas of 1280 by 720.
    canvas.metresPerUnit = metres.x / width;
    canvas.size = metres / canvas.metresPerUnit;
    return canvas;
}

Rect& group(Object& parent, std::string name, const Place& place) {
    Rect& rect = parent.addChild(std::move(name)).add<Rect>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.offset;
    rect.size = place.size;
    return rect;
}

Image& image(Object& parent, std::string name, const Place& place, Texture texture, Color color) {
    Image& made = group(parent, std::move(name), place).object().add<Image>();
    made.texture = texture;
    made.color = color;
    return made;
}

Image& panel(Object& parent, std::string name, const Place& place) {
    Image& made = framedPlate(parent, std::move(name), place, theme::ink, theme::dimAmber);
    // Presses on the panel stop here; otherwise a miss between a list's options would reach the
    // backdrop behind and close it.
    made.blocksPointers = true;
    return made;
}

Image& framedPlate(Object& parent, std::string name, const Place& place, Color fill, Color edge) {
    Image& made = plate(parent, std::move(name), place, fill);
    outline(made.object(), edge);
    return made;
}

Text& text(Object& parent, std::string name, const Place& place, std::string content,
           const TextStyle& style) {
    Text& made = group(parent, std::move(name), place).object().add<Text>();
    made.text = std::move(content);
    made.size = style.size;
    made.color = style.color;
    made.alignment = style.alignment;
    made.typeface = style.typeface;
    if (style.shadow) made.shadow = theme::textShadow;
    return made;
}

Text& label(Object& parent, const std::string& key, const Place& place, const TextStyle& style) {
    Text& made = text(parent, key, place, key, style);
    auto& localized = made.object().add<game::LocalizedText>();
    localized.subscribeToUpdate = true;
    localized.legacyText = made;
    localized.localizationKey = key;
    return made;
}

Button& button(Object& parent, const std::string& key, const Place& place, Emphasis emphasis) {
    const bool isPrimary = emphasis == Emphasis::Primary;
    const Color accent = emphasis == Emphasis::Danger ? theme::danger : theme::amber;
    Object& object =
        plate(parent, key.empty() ? "button" : key, place, isPrimary ? accent : theme::raised).object();
    caption(object, key, stretch(14, 3, 14, 3),
            {.color = isPrimary ? theme::ink : accent, .typeface = Typeface::Bold});
    outline(object, isPrimary ? theme::paper : accent.shaded(0.75f));
    // A primary button is filled with the same amber as `kPressGlow`, which would not show on it,
    // so it glows white.
    return pressable<Button>(
        object, plate(object, "glow", stretch(), isPrimary ? kWhite.withAlpha(0.4f) : kPressGlow));
}

Rect& roundFace(Object& parent, std::string name, const Place& place, Texture icon) {
    Object& object = image(parent, std::move(name), place, icons::disc, theme::ink.withAlpha(0.75f)).object();
    image(object, "outline", stretch(), icons::ring);
    if (icon) image(object, "icon", inset(0.21f), icon);
    Rect& rect = object.require<Rect>();
    rect.movePivot(align::center);
    return rect;
}

Button& iconButton(Object& parent, std::string name, const Place& place, Texture icon) {
    Object& object = roundFace(parent, std::move(name), place, icon).object();
    return pressable<Button>(object, image(object, "glow", stretch(), icons::disc, kPressGlow));
}

game::FP_Button& touchButton(Object& parent, std::string name, const Place& place, Texture icon) {
    Object& object = roundFace(parent, std::move(name), place, icon).object();
    // No `pressable` here, so a touch button gets no glow, greying or click sound from `Feedback`.
    // `FP_Button` goes on last, when the other two components are present.
    object.add<CanvasGroup>();
    object.add<PointerEvents>();
    return object.add<game::FP_Button>();
}

game::FP_Joystick& joystick(Object& parent, std::string name, const Place& place) {
    constexpr float kMark = 22, kKnobShare = 0.4f;
    Object& object = roundFace(parent, std::move(name), place, nullptr).object();
    const std::pair<Vec2, Texture> marks[] = {{align::left, icons::arrowLeft},
                                              {align::right, icons::arrowRight},
                                              {align::top, icons::arrowUp},
                                              {align::bottom, icons::arrowDown}};
    for (const auto& [side, icon] : marks)
        image(object, "mark", at(side, (align::center - side) * kMark, Vec2(kMark)), icon);
    // The knob is sized from `place.size`, so a joystick needs a fixed size and not a stretched
    // place: 200 gives a knob of 80.
    Object& knob =
        image(object, "knob", at(align::center, {}, place.size * kKnobShare), icons::disc).object();
    image(knob, "grip", inset(0.16f), icons::ring, theme::ink);
    auto& made = object.add<game::FP_Joystick>();
    made.stick = knob.require<Rect>();
    return made;
}

Toggle& toggle(Object& parent, const std::string& key, const Place& place) {
    constexpr float kBox = 42;
    Object& object = group(parent, key, place).object();
    Object& box = plate(object, "box", at(align::left, {}, Vec2(kBox)), theme::sunken).object();
    outline(box, theme::amber);
    caption(object, key, stretch(kBox + theme::gap, 0, 0, 0), {.alignment = align::left});
    Toggle& made = pressable<Toggle>(object, plate(box, "glow", stretch(), kPressGlow));
    made.mark = image(box, "mark", inset(0.17f), icons::check).object();
    // The mark has to be set before this call, which starts the toggle in its off state.
    made.show(false);
    return made;
}

Slider& slider(Object& parent, std::string name, const Place& place, float minValue, float maxValue) {
    constexpr Vec2 kHandle{26, 42};
    constexpr float kTrackHeight = 10, kTrackBorder = 4;
    Object& object = group(parent, std::move(name), place).object();
    // The track is one handle narrower than the slider, so that a handle centred on either end
    // stays inside: 300 units leave a track of 274, from 13 to 287.
    const Place trackPlace{align::left, align::right, align::center, {}, {-kHandle.x, kTrackHeight}};
    Object& track = plate(object, "track", trackPlace, theme::dimAmber.shaded(0.4f), kTrackBorder).object();
    Slider& made = object.add<Slider>();
    made.minValue = minValue;
    made.maxValue = maxValue;
    made.fill = plate(track, "fill", stretch(), theme::dimAmber, kTrackBorder);
    Object& handle =
        plate(track, "handle", at(align::center, {}, kHandle), theme::amber, 2 * kTrackBorder).object();
    image(handle, "notch", at(align::center, {}, {2, kHandle.y / 2}), nullptr, theme::ink);
    made.handle = handle.require<Rect>();
    made.show(minValue);
    return made;
}

Slider& bar(Object& parent, std::string name, const Place& place, Color color) {
    constexpr float kBorder = 6, kRim = 2;
    Object& object =
        plate(parent, std::move(name), place, color.shaded(0.2f).withAlpha(0.8f), kBorder).object();
    // A readout, not a control: it lets pointers through, and since it has no `Feedback`, being
    // not interactable does not grey it.
    object.add<CanvasGroup>().blocksPointers = false;
    Slider& made = object.add<Slider>();
    made.interactable = false;
    made.fill = plate(object, "fill", stretch(kRim), color, kBorder - 1);
    made.show(0);
    return made;
}

TextInput& textInput(Object& parent, std::string name, const Place& place,
                     const std::string& placeholderKey) {
    Object& object = plate(parent, std::move(name), place, theme::sunken).object();
    outline(object, theme::dimAmber);
    TextInput& made = pressablePlate<TextInput>(object);
    made.display = text(object, "typed", kFieldText, "", kFieldStyle);
    made.display->wraps = false;
    made.display->overflow = Text::Overflow::Clip;
    made.placeholder =
        caption(object, placeholderKey, kFieldText, {.color = theme::dimAmber, .alignment = align::left});
    return made;
}

Dropdown& dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    constexpr float kArrow = 26, kArrowMargin = 16;
    Object& object = plate(parent, std::move(name), place, theme::raised).object();
    outline(object, theme::dimAmber);
    image(object, "arrow", at(align::right, {-kArrowMargin, 0}, Vec2(kArrow)), icons::arrowDown);
    Dropdown& made = pressablePlate<Dropdown>(object);
    // The arrow covers 16 to 42 units from the right. This margin of 34 plus the 18 of
    // `kFieldText` ends the text at 52, clear of it.
    Object& room = group(object, "choice", stretch(0, 0, kArrow + kArrowMargin / 2, 0)).object();
    made.caption = text(room, "caption", kFieldText, "", kFieldStyle);
    made.buildList = openList;
    made.setOptions(std::move(options));
    return made;
}

ScrollView& scrollView(Object& parent, std::string name, const Place& place, bool stacks) {
    constexpr float kThumbWidth = 6;
    Rect& window = group(parent, std::move(name), place);
    window.clipsChildren = true;
    Object& object = window.object();
    ScrollView& made = object.add<ScrollView>();
    made.content =
        group(object, "content", {align::topLeft, align::topRight, align::topLeft, {}, {-kScrollBarRoom, 0}});
    if (stacks) made.content->object().add<Column>();
    const Place thumb{align::topRight, align::topRight, align::right, {}, {kThumbWidth, 0}};
    made.thumb = image(object, "thumb", thumb, nullptr, theme::dimAmber).object().require<Rect>();
    return made;
}

Dialog dialog(Object& parent, std::string name, const std::string& titleKey, Vec2 size) {
    constexpr float kHeader = 72, kRule = 2;
    constexpr Vec2 kStripes{112, 14};
    Image& backdrop = image(parent, std::move(name), stretch(), nullptr, theme::shade);
    // Presses outside the sheet stop at the backdrop, which is no button here, so they do not
    // close the dialog.
    backdrop.blocksPointers = true;
    Object& sheet = panel(backdrop.object(), "sheet", at(align::center, {}, size)).object();
    Object& header = group(sheet, "header", row(0, kHeader, theme::padding)).object();
    Text& title = caption(header, titleKey, stretch(0, 4, 0, 10),
                          {.size = theme::headingText, .alignment = align::left, .typeface = Typeface::Bold});
    title.object().name = "title";
    // The header is 72 high, so the rule hangs just below it and the stripes below the rule, at
    // 74. Their 112 by 14 keeps the texture's ratio of 8 to 1.
    image(header, "rule", row(kHeader, kRule), nullptr, theme::dimAmber);
    image(header, "stripes", at(align::topRight, {0, -kHeader - kRule}, kStripes), theme::stripes,
          theme::dimAmber);
    // Leaves 24 on all sides below the header: in a sheet of 600 by 400 the body is 552 by 280.
    const Place body = stretch(theme::padding, theme::padding, theme::padding, kHeader + theme::padding);
    return {backdrop.object(), title, group(sheet, "body", body).object()};
}

} // namespace content::widgets
