/*
 * Saves the on-screen controls' positions and scales to a file and puts them back on a canvas of
 * any size. Saving goes from of() through encode() to SaveData(); loading goes from LoadData()
 * through decode() to LoadLayout(), which places the controls by their index in the list. That
 * order is the only link between a file and the controls, so changing it makes saved layouts land
 * on the wrong ones.
 */
#include "game/shell/layout.h"

#include "engine/core/files.h"
#include "engine/formats/nrbf.h"
#include "engine/scene/input.h"
#include "game/common/constants.h"

#include <algorithm>
#include <system_error>

namespace game {
namespace {

bool areFinite(const std::vector<float>& numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

std::string pathOf(const Runtime& runtime, std::string_view fileName) {
    // No separator is added: folder "/a/files" and name "x" give "/a/filesx".
    return runtime.dataFolder() + std::string(fileName);
}

} // namespace

ControllUIData ControllUIData::of(const ControlList& controls, const Rect& canvas, bool leftLookpad) {
    ControllUIData data{.LeftLookpad = leftLookpad};
    for (const Ref<Rect>& control : controls) {
        const Vec2 position = ControllUISaveSystem::GetPositionNormalized(*control, canvas);
        data.Buttons.push_back({{position.x, position.y}});
        // Only x is kept, and loading applies it to all axes, so controls are expected to be
        // scaled evenly.
        data.Scales.push_back(control->object().localScale().x);
    }
    return data;
}

std::string ControllUIData::encode() const {
    nrbf::RecordArray buttons{"ButtonPosition"};
    for (const auto& [positions] : Buttons)
        buttons.records.emplace_back(nrbf::Record{buttons.className})
            .add("positions", std::vector<float>(positions.begin(), positions.end()));
    nrbf::Record record{"ControllUIData"};
    record.add("Buttons", buttons);
    record.add("Scales", Scales);
    record.add("LeftLookpad", LeftLookpad);
    return nrbf::write(record, Constants::kRecordLibrary);
}

std::optional<ControllUIData> ControllUIData::decode(std::string_view bytes) {
    const auto record = nrbf::read(bytes);
    if (!record || record->className != "ControllUIData") return std::nullopt;
    const auto buttons = record->get<nrbf::RecordArray>("Buttons");
    const auto scales = record->get<std::vector<float>>("Scales");
    // Enough scales for all buttons is what lets LoadLayout() index both lists with one counter.
    if (!buttons || !scales || scales->size() < buttons->records.size() || !areFinite(*scales))
        return std::nullopt;

    // A missing LeftLookpad is accepted as false, whereas missing buttons or scales reject the
    // record.
    ControllUIData data{.Scales = *scales, .LeftLookpad = record->get<bool>("LeftLookpad").value_or(false)};
    for (const nrbf::Record& button : buttons->records) {
        const auto positions = button.get<std::vector<float>>("positions");
        if (!positions || positions->size() != 2 || !areFinite(*positions)) return std::nullopt;
        data.Buttons.push_back({{positions->front(), positions->back()}});
    }
    return data;
}

Vec2 ControllUISaveSystem::GetPositionNormalized(const Rect& target, const Rect& canvas) {
    // On an 800 by 400 canvas, (200, -100) becomes (0.25, -0.25), which a 1600 by 800 canvas turns
    // back into (400, -200). The canvas must have a size, since dividing by zero gives numbers
    // that decode() rejects.
    return target.localPosition() / canvas.extent();
}

void ControllUISaveSystem::SetPositionFromNormalizedCoordinates(float x, float y, Rect& target,
                                                                const Rect& canvas) {
    target.setLocalPosition(Vec2{x, y} * canvas.extent());
}

void ControllUISaveSystem::SaveData(Runtime& runtime, const ControllUIData& data, std::string_view fileName) {
    const std::string path = pathOf(runtime, fileName), bytes = data.encode();
    try {
        // Skips the write when the file already holds these bytes; a file that could not be read
        // compares as different and is written.
        if (readFile(path) != bytes) writeFile(path, bytes);
    } catch (const std::system_error& failure) {
        runtime.log().error("the control layout was not saved: {}", failure.what());
    }
}

std::optional<ControllUIData> ControllUISaveSystem::LoadData(Runtime& runtime, std::string_view fileName) {
    const auto bytes = readFile(pathOf(runtime, fileName));
    return bytes ? ControllUIData::decode(*bytes) : std::nullopt;
}

void ControllUISaveSystem::LoadLayout(const ControlList& controls, const Rect& canvas,
                                      const std::optional<ControllUIData>& data) {
    if (!data)
        return SaveData(canvas.runtime(), ControllUIData::of(controls, canvas, false),
                        Constants::DefaultLayoutFileName);
    // Lists of different lengths are matched up to the shorter, and controls beyond it stay where
    // they are.
    for (std::size_t i = 0; i < std::min(data->Buttons.size(), controls.size()); ++i) {
        const auto [x, y] = data->Buttons[i].positions;
        controls[i]->object().setLocalScale(Vec3(data->Scales[i]));
        SetPositionFromNormalizedCoordinates(x, y, *controls[i], canvas);
    }
    // Comes after the loop because it replaces the position the loop gave the look pad, which
    // keeps only its scale from there. The list must not be empty.
    anchorLookPad(*controls.back(), data->LeftLookpad);
}

void ControllUISaveSystem::anchorLookPad(Rect& lookPad, bool left) {
    const float edge = left ? 0 : 1;
    // Both anchors share one x, so the pad is tied to a side edge from bottom to top. The pivot on
    // that same edge makes it reach inwards.
    lookPad.anchorMin = {edge, 0};
    lookPad.anchorMax = {edge, 1};
    lookPad.pivot = {edge, 0.5f};
    lookPad.anchoredPosition = {};
}

void CustomLayoutLoader::LoadLayout() {
    ControllUISaveSystem::LoadLayout(
        UIComponents, *CanvasRect,
        ControllUISaveSystem::LoadData(runtime(), Constants::CustomLayoutFileName));
}

Routine CustomLayoutLoader::followWindow() {
    for (Vec2 screenSize;;) {
        co_await seconds(loadDelay);
        // The remembered size starts at its default on each enabling, so the first pass finds a
        // difference and applies the layout; later passes do so only after the size has changed.
        if (std::exchange(screenSize, shared<Input>().screenSize) != shared<Input>().screenSize) LoadLayout();
    }
}

} // namespace game
