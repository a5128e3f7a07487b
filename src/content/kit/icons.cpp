/*
 * Draws each sign by chaining lines, discs, boxes and polygons on a `Stencil` and taking its
 * bitmap. Positions lie in a square of 100 units with y pointing up, and angles count
 * anticlockwise from the right. Shapes add to what is there until `erasing()`, after which they
 * cut it away, and `erasing(false)` goes back to adding, so the order of the calls matters.
 */
#include "content/kit/icons.h"

#include "content/kit/stencil.h"

namespace content::icons {
using engine::Vec2;

namespace {

constexpr Vec2 kMiddle{50, 50};
constexpr float kLimb = 9, kTorso = 13, kStroke = 7, kBoldStroke = 12;
// Changes only the pixel count; positions stay in the same 100 units.
constexpr int kLargePixels = 256;

// `forward` is expected to have length 1. For {1, 0} the line runs from {35, 20} through the tip
// at {65, 50} to {35, 80}.
Bitmap chevron(Vec2 forward) {
    const Vec2 side(forward.y, -forward.x), back = kMiddle - forward * 15.0f;
    return Stencil()
        .line({back + side * 30.0f, kMiddle + forward * 15.0f, back - side * 30.0f}, kBoldStroke)
        .bitmap();
}

// Returned unfinished, so that `microphoneOff` can still cut into it.
Stencil microphoneShape() {
    return Stencil()
        .box({37, 38}, {63, 94}, 13)
        .arc({50, 52}, 25, 180, 360, kStroke)
        .line({{50, 26}, {50, 10}}, kStroke)
        .line({{35, 10}, {65, 10}}, kStroke);
}

} // namespace

// The torso ends at the hip, {47, 42}, which is also the middle point of the leg line; a change to
// one has to follow in the other.
Bitmap run() {
    return Stencil()
        .disc({67, 85}, 10)
        .line({{58, 67}, {47, 42}}, kTorso)
        .line({{31, 58}, {41, 71}, {58, 69}, {70, 55}, {86, 60}}, kLimb)
        .line({{14, 22}, {36, 24}, {47, 42}, {66, 30}, {61, 7}}, kLimb)
        .line({{6, 46}, {27, 46}}, 4)
        .line({{6, 60}, {18, 60}}, 4)
        .bitmap();
}

Bitmap jump() {
    return Stencil()
        .disc({50, 86}, 10)
        .line({{50, 67}, {50, 48}}, kTorso)
        .line({{20, 88}, {32, 71}, {50, 67}, {68, 71}, {80, 88}}, kLimb)
        .line({{22, 30}, {39, 31}, {50, 48}, {68, 42}, {66, 24}}, kLimb)
        .line({{24, 7}, {76, 7}}, 5)
        .bitmap();
}

Bitmap crouch() {
    return Stencil()
        .disc({60, 72}, 10)
        .line({{50, 55}, {32, 33}}, kTorso)
        .line({{50, 56}, {64, 46}, {81, 50}}, kLimb)
        .line({{32, 32}, {58, 31}, {45, 11}, {59, 11}}, kLimb + 1)
        .line({{11, 80}, {22, 69}, {33, 80}}, 6)
        .bitmap();
}

Bitmap hand() {
    // The fingers start inside the palm, so no gap shows. The left one is centred half a width in
    // from the palm's side: 35.5 - 5.25 is 30.25, beside the edge at 30.
    constexpr float kFinger = 10.5f;
    return Stencil()
        .box({30, 7}, {82, 54}, 19)
        .line({{35.5f, 36}, {35.5f, 80}}, kFinger)
        .line({{49, 40}, {49, 89}}, kFinger)
        .line({{63, 40}, {63, 84}}, kFinger)
        .line({{76.7f, 32}, {76.7f, 70}}, kFinger)
        .line({{39, 19}, {14, 48}}, kFinger + 2)
        .bitmap();
}

Bitmap drop() {
    return Stencil()
        .box({35, 64}, {65, 93}, 4)
        .line({{50, 54}, {50, 26}}, kLimb)
        .line({{35, 40}, {50, 25}, {65, 40}}, kLimb)
        .line({{15, 26}, {15, 9}, {85, 9}, {85, 26}}, kStroke)
        .bitmap();
}

Bitmap scan() {
    Stencil stencil;
    // The signs mirror one bracket into all four corners: {1, 1} gives {70, 90}, {90, 90}, {90,
    // 70}.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
        stencil.line(
            {kMiddle + corner * Vec2(20, 40), kMiddle + corner * 40.0f, kMiddle + corner * Vec2(40, 20)},
            kStroke);
    return stencil.ring(kMiddle, 21, 6).disc(kMiddle, 8).bitmap();
}

// The second triangle is the first turned half round the middle, so {62, 97} becomes {38, 3}.
Bitmap activate() {
    return Stencil().polygon({{20, 42}, {54, 42}, {62, 97}}).polygon({{80, 58}, {46, 58}, {38, 3}}).bitmap();
}

Bitmap turnAround() {
    return Stencil()
        .arc({55, 60}, 24, 0, 180, 11)
        .line({{79, 60}, {79, 16}}, 11)
        .line({{31, 60}, {31, 40}}, 11)
        .polygon({{9, 42}, {31, 12}, {53, 42}})
        .bitmap();
}

Bitmap chat() {
    return Stencil()
        .box({7, 28}, {93, 88}, 13)
        .polygon({{22, 32}, {22, 7}, {50, 32}})
        .erasing()
        .disc({29, 58}, 6.5f)
        .disc({50, 58}, 6.5f)
        .disc({71, 58}, 6.5f)
        .bitmap();
}

Bitmap emote() {
    return Stencil()
        .ring(kMiddle, 41, kStroke)
        .disc({36, 61}, 6)
        .disc({64, 61}, 6)
        .arc(kMiddle, 23, 205, 335, kStroke)
        .bitmap();
}

Bitmap microphone() {
    return microphoneShape().bitmap();
}

Bitmap microphoneOff() {
    const std::vector<Vec2> slash{{16, 88}, {84, 16}};
    // The wide cut leaves 5.5 clear on both sides of the slash: (18 - 7) / 2.
    return microphoneShape().erasing().line(slash, 18).erasing(false).line(slash, kStroke).bitmap();
}

Bitmap pause() {
    return Stencil().box({23, 15}, {42, 85}, 4).box({58, 15}, {77, 85}, 4).bitmap();
}

Bitmap players() {
    Stencil stencil;
    const auto person = [&](Vec2 head, float size, float margin) {
        stencil.disc(head, size + margin);
        stencil.box({head.x - size * 1.9f - margin, -20},
                    {head.x + size * 1.9f + margin, head.y - size * 1.3f + margin}, size * 1.5f);
    };
    // The person behind comes first; the one in front is then cut out with a margin of 5 and drawn
    // into the hole.
    person({71, 65}, 13, 0);
    stencil.erasing();
    person({36, 68}, 16, 5);
    stencil.erasing(false);
    person({36, 68}, 16, 0);
    // Trims both bodies to a straight lower edge at 16. Their rounded lower corners lie below
    // that: for the front one they end at -20 + 24 = 4.
    return stencil.erasing().box({0, -5}, {100, 16}).bitmap();
}

Bitmap gear() {
    constexpr int kTeeth = 8;
    Stencil stencil;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const float angle = 2 * engine::kPi * float(tooth) / kTeeth;
        const Vec2 out(std::cos(angle), std::sin(angle)), side(-out.y, out.x);
        // The root lies inside the disc of radius 33 drawn below, so tooth and body join without a
        // gap.
        const Vec2 root = kMiddle + out * 28.0f, tip = kMiddle + out * 45.0f;
        stencil.polygon({root - side * 10.0f, tip - side * 6.0f, tip + side * 6.0f, root + side * 10.0f});
    }
    return stencil.disc(kMiddle, 33).erasing().disc(kMiddle, 14).bitmap();
}

// The two curved lines meet near the poles: 15 + 53 * cos(49) is about 50, and 53 * sin(49) is
// about 40 above and below the middle.
Bitmap globe() {
    return Stencil()
        .ring(kMiddle, 41, kStroke)
        .arc({15, 50}, 53, -49, 49, 5)
        .arc({85, 50}, 53, 131, 229, 5)
        .line({{12, 63}, {88, 63}}, 5)
        .line({{12, 37}, {88, 37}}, 5)
        .bitmap();
}

Bitmap close() {
    return Stencil().line({{22, 22}, {78, 78}}, kBoldStroke).line({{22, 78}, {78, 22}}, kBoldStroke).bitmap();
}

Bitmap check() {
    return Stencil().line({{16, 50}, {40, 25}, {85, 76}}, kBoldStroke + 2).bitmap();
}

Bitmap arrowLeft() {
    return chevron({-1, 0});
}

Bitmap arrowRight() {
    return chevron({1, 0});
}

Bitmap arrowUp() {
    return chevron({0, 1});
}

Bitmap arrowDown() {
    return chevron({0, -1});
}

Bitmap ring() {
    return Stencil(kLargePixels).ring(kMiddle, 48, 2.6f).bitmap();
}

Bitmap thickRing() {
    return Stencil(kLargePixels).ring(kMiddle, 43, 12).bitmap();
}

// With the middle at 50, a radius of 49 keeps the edge one unit inside the square.
Bitmap disc() {
    return Stencil(kLargePixels).disc(kMiddle, 49).bitmap();
}

} // namespace content::icons
