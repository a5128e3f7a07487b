/*
 * Runs the game's actions from two tables: one of actions that start others, and one of leaf
 * actions with an effect of their own. Each row gets a fresh Stage, and actions made by `saying`
 * append their word to its `ran`, so that one string shows both what ran and in which order. A
 * routing row starts its action, and the test compares `ran` after each wait; a leaf row hands
 * back a check, which the test calls once the row's wait is over. A last test covers a list that a
 * failing action cuts short.
 */
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "game/common/display_actions.h"
#include "game/common/interface_actions.h"
#include "game/common/layers.h"
#include "game/common/object_actions.h"
#include "game/common/routing_actions.h"
#include "game/common/sound_actions.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using namespace game;

// 3200 samples of one constant level. The row that plays it also loops it, so the sound cannot run
// out before it is stopped.
Samples hum() {
    return {std::vector<float>(3200, 0.1f)};
}

// The component serves as a mark only: the row that spawns a copy finds it by this type, so
// nothing else in that runtime may carry one.
void marked(Object& root) {
    root.add<OnCollisionEvent>();
}
constexpr Template kMarked{"marked", &marked};

/// A runtime of its own for each case of a table.
struct Stage {
    TestRuntime runtime;
    std::string ran;

    // The handler keeps a pointer to this Stage, so a Stage must not be copied or moved once an
    // action has been made here.
    Component& saying(std::string word) {
        auto& action = runtime.makeWith<ActionRunBoundEvents>();
        action.boundEvent.connect([this, word] { ran += word; });
        return action;
    }
    Event& eventOf(std::string word) {
        auto& event = runtime.makeWith<Event>();
        event.actionsToPerform = {saying(std::move(word))};
        return event;
    }
    // Lets frames pass between adding the component and handing it out, so a row sets its fields
    // on a component that has already been through them. It is fetched anew afterwards instead of
    // being held across the frames.
    template <class T>
    T& add(Object& object) {
        object.add<T>();
        runtime.frames();
        return object.require<T>();
    }
};

/// A routing action is started at 0 s of the clock's life; `heard` is what has run by each time.
struct Routing {
    std::string_view name;
    std::function<void(Stage&)> start;
    // Each number is a further wait, not a time since the start: {0.9, ""} and {0.2, "a"} look at
    // 0.9 s and at 1.1 s. The text is everything heard so far, since `ran` is not cleared between
    // the looks.
    std::vector<std::pair<float, std::string_view>> heard;
};

const Routing kRoutings[] = {
    {"a delay of 0 waits one step",
     [](Stage& test) {
         auto& delayed = test.runtime.makeWith<ActionStartActionWithDelay>();
         // The empty entry must be passed over without ending the list, which is why "b" is still
         // expected.
         delayed.actionsToRun = {test.saying("a"), nullptr, test.saying("b")};
         delayed.StartAction();
         // Looks before any time has passed: even with no delay, the start itself must run
         // nothing.
         EXPECT_EQ(test.ran, "");
     },
     {{kFrame, "ab"}}},
    {"a delay runs in real time, also when game time stands still",
     [](Stage& test) {
         // With game time at a standstill, only real time can bring the start about: nothing after
         // 0.9 s, "a" after 1.1 s.
         test.runtime.clock().timeScale = 0;
         auto& delayed = test.runtime.makeWith<ActionStartActionWithDelay>();
         delayed.actionsToRun = {test.saying("a")};
         delayed.delay = 1;
         delayed.StartAction();
     },
     {{0.9f, ""}, {0.2f, "a"}}},
    {"a delayed start ends with its object",
     [](Stage& test) {
         auto& delayed = test.runtime.makeWith<ActionStartActionWithDelay>();
         delayed.actionsToRun = {test.saying("a")};
         delayed.delay = 1;
         delayed.StartAction();
         // The start is already pending when its object goes off. The look at 2 s is well past the
         // delay of 1 s, so silence means that the start was dropped, not that it is late.
         delayed.object().setActive(false);
     },
     {{2, ""}}},
    {"an interval lets through the first start after it, not one at its end",
     [](Stage& test) {
         auto& limited = test.runtime.makeWith<ActionCallEventWithInterval>();
         limited.targetEvents = {test.eventOf("e")};
         limited.targetActions = {test.saying("a")};
         limited.interval = 1;
         // Gets past the first interval of the clock's life, in which no start is let through, as
         // the next row shows.
         test.runtime.wait(1.5f);
         const float firstRun = limited.now();
         limited.StartAction();
         test.runtime.wait(0.5f);
         // Only 0.5 s of the interval of 1 s have gone by, so this start is held back.
         limited.StartAction();
         test.runtime.wait(0.5f);
         // Makes the interval exactly the time since the first run, so that the next start falls
         // right on its end whatever the waits added up to. That start is held back too; the one
         // after some more frames gets through, and "ea" becomes "eaea", events before actions
         // each time.
         limited.interval = limited.now() - firstRun;
         limited.StartAction();
         EXPECT_EQ(test.ran, "ea");
         test.runtime.frames();
         limited.StartAction();
     },
     {{0, "eaea"}}},
    {"nothing within the first interval of the clock's life",
     [](Stage& test) {
         auto& limited = test.runtime.makeWith<ActionCallEventWithInterval>();
         limited.targetActions = {test.saying("a")};
         limited.interval = 1;
         // Nothing has run yet, but the start is held back all the same: the interval counts from
         // the beginning of the clock's life as if a run had taken place there.
         limited.StartAction();
     },
     {{0, ""}}},
    {"the camera at the distance or nearer runs the target, farther the other",
     [](Stage& test) {
         auto& camera = test.runtime.makeWith<Camera>();
         camera.isMain = true;
         auto& near = test.runtime.makeWith<ActionCallEventBasedOnCameraDistance>();
         near.targetEvent = test.eventOf("near ");
         near.failedEvent = test.eventOf("far ");
         near.distance = 4;
         // The height of the object serves as its distance from the camera: 4 is not beyond the
         // limit of 4 and gives "near ", while 4.01 gives "far ".
         for (const float metres : {4.0f, 4.01f}) {
             near.object().setPosition({0, metres, 0});
             near.StartAction();
         }
     },
     {{0, "near far "}}},
    {"without a camera the distance runs neither",
     [](Stage& test) {
         auto& near = test.runtime.makeWith<ActionCallEventBasedOnCameraDistance>();
         near.targetEvent = test.eventOf("near");
         near.failedEvent = test.eventOf("far");
         near.StartAction();
     },
     {{0, ""}}},
    {"an id starts the first action on its entry's object, and one out of range nothing",
     [](Stage& test) {
         auto& chooser = test.runtime.makeWith<CallActionWithId>();
         Component& second = test.saying("b");
         // A second, silent action on the same object. If the chooser took the last action there
         // instead of the first, "b" would be missing.
         second.object().add<ActionRunBoundEvents>();
         chooser.actionsToPerform = {test.saying("a"), second.object().add<KeepZeroRotation>(), nullptr};
         // -1 and 3 lie outside the list of three, and entry 2 is empty, so these run nothing.
         // Entry 1 is no action itself, but the first action on its object says "b"; entry 0 then
         // says "a". `action` is left at the last one started, entry 0.
         for (const int id : {-1, 3, 2, 1, 0}) chooser.CallAction(id);
         EXPECT_EQ(chooser.action, Ref<Component>(chooser.actionsToPerform[0]));
     },
     {{0, "ba"}}},
};

TEST(Actions, RoutingRunsWhatItGuardsWhenItShould) {
    for (const Routing& routing : kRoutings) {
        SCOPED_TRACE(routing.name);
        Stage test;
        test.runtime.frames();
        routing.start(test);
        for (const auto& [wait, heard] : routing.heard) {
            test.runtime.wait(wait);
            EXPECT_EQ(test.ran, heard);
        }
    }
}

/// A leaf action on a live object: `start` sets it up and starts it, and gives back what must then hold.
struct Leaf {
    std::string_view name;
    // The check that is given back runs after this function has returned. It may therefore refer
    // to things that live in the runtime or the Stage, but not to a local value of the function. A
    // row whose set-up already went wrong gives back a check that is simply false.
    std::function<std::function<bool()>(Stage&, Object&)> start;
    // Seconds between the start and the check; effects that need time or a frame to show set it.
    float wait = 0;
};

const Leaf kLeaves[] = {
    {"a layer reaches the hierarchy, short of a marked branch",
     [](Stage& test, Object& root) -> std::function<bool()> {
         Object& kept = test.runtime.world().create("kept", &root);
         kept.add<donotChangeLayerTag>();
         // A child below the marked object tells skipping the whole branch from skipping the
         // marked object alone.
         Object& underKept = test.runtime.world().create("under kept", &kept);
         Object& child = test.runtime.world().create("child", &root);
         auto& change = test.add<ActionChangeLayer>(root);
         change.target = root;
         change.targetLayerName = "Items";
         change.changeRecursivly = true;
         change.StartAction();
         return [&] {
             return root.layer() == layers::kItems && child.layer() == layers::kItems &&
                    kept.layer() == layers::kDefault && underKept.layer() == layers::kDefault;
         };
     }},
    {"a material goes onto every renderer",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& renderer = root.add<MeshRenderer>();
         // Gives the renderer one material, so that there is an entry to change and `front()` in
         // the check is valid.
         renderer.materials = {Material{}};
         auto& change = test.add<ActionChangeMaterial>(root);
         change.MaterialToSet.tint = kBlack;
         change.TargetMeshes = {renderer, nullptr};
         change.StartAction();
         return [&] { return renderer.materials.front().tint == kBlack; };
     }},
    {"a copy stands at the spawn point",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& make = test.add<ActionInstantiateGameObject>(root);
         make.instantiateObject = kMarked;
         make.spawn = test.runtime.world().create("spawn");
         make.spawn->setPosition({3, 0, 0});
         make.StartAction();
         // The copy does not exist until the action has run, so the check searches the runtime for
         // it by its mark.
         return [&test] {
             const auto* copy = test.runtime.find<OnCollisionEvent>();
             return copy && copy->position() == Vec3(3, 0, 0);
         };
     }},
    {"a glide ends on a target that moved meanwhile",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& glide = test.add<ActionLerpToPosition>(root);
         glide.transformToLerp = test.runtime.world().create("glider");
         glide.transformToLerp->setPosition({0, 0, -4});
         glide.target = test.runtime.world().create("target");
         glide.seconds = 1;
         glide.StartAction();
         test.runtime.wait(0.5f);
         // Halfway through its second, a steady glide from -4 to 0 would be near -2. Anything
         // short of -2.5 means that it is not gliding but waiting to jump, which the check at the
         // end could not tell.
         if (glide.transformToLerp->position().z < -2.5f) return [] { return false; };
         // Moves the target with half the glide still to go. The further second of waiting
         // outlasts it, so the glider must stand exactly on the new place.
         glide.target->setPosition({0, 0, 4});
         return [&] { return glide.transformToLerp->position() == Vec3(0, 0, 4); };
     },
     1},
    {"a new parent keeps the child where it stood",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& adopt = test.add<ActionMakeChildOffTransform>(root);
         adopt.child = test.runtime.world().create("child");
         adopt.child->setPosition({1, 1, 1});
         adopt.SetParent(test.runtime.world().create("parent"));
         // The parent is moved away before the adoption, so that the two ways of adopting differ:
         // keeping the local position would put the child at (6, 1, 1) instead of (1, 1, 1).
         adopt.parent->setPosition({5, 0, 0});
         adopt.StartAction();
         return [&] {
             return adopt.child->parent() == adopt.parent.get() && adopt.child->position() == Vec3(1, 1, 1);
         };
     }},
    {"an animator plays the state named",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& animator = root.add<Animator>();
         // The first state added is the one an animator begins in, so "wave" has to come from the
         // action.
         animator.addState("rest");
         animator.addState("wave");
         auto& play = test.add<ActionPlayAnimation>(root);
         play.animator = animator;
         play.animationName = "wave";
         play.StartAction();
         return [&] { return animator.currentState() == "wave"; };
     },
     kFrame},
    {"an animator is switched off, and a reload starts it again from its first state",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& animator = root.add<Animator>();
         animator.addState("rest");
         animator.addState("wave");
         auto& reload = root.add<AnimatorReload>();
         auto& state = test.add<ActionSetAnimatorState>(root);
         state.animator = animator;
         state.StartAction();
         // Looked at here because the reload below switches the animator on again, and the final
         // check could no longer tell whether it had ever been off.
         if (animator.isEnabled()) return [] { return false; };
         // Leaves the first state, so that finding "rest" at the end shows a restart and not a
         // state that was kept. Switching the reload component off and on is what triggers it.
         animator.play("wave");
         reload.setEnabled(false);
         reload.setEnabled(true);
         return [&] { return animator.isEnabled() && animator.currentState() == "rest"; };
     },
     kFrame},
    {"particles play",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& particles = root.add<ParticleSystem>();
         auto& play = test.add<ActionPlayParticleSystem>(root);
         play.particleSystem = particles;
         play.StartAction();
         return [&] { return particles.isPlaying(); };
     }},
    {"a sound stops",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& source = root.add<SoundSource>();
         source.clip = hum;
         source.loop = true;
         auto& stop = test.add<ActionStopAudioSource>(root);
         source.play();
         // A source that never played would pass the final check, so the row fails here instead.
         if (!source.isPlaying()) return [] { return false; };
         stop.sound = source;
         stop.StartAction();
         return [&] { return !source.isPlaying(); };
     }},
    {"a button is clicked",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& button = root.add<Button>();
         button.clicked.connect([&test] { test.ran += "click"; });
         auto& click = test.add<ActionRunButtonOnClick>(root);
         click.button = button;
         click.StartAction();
         return [&test] { return test.ran == "click"; };
     }},
    {"a control is released as by a lifted finger, in order",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& events = root.add<PointerEvents>();
         events.up.connect([&test](const PointerEvent&) { test.ran += "up "; });
         events.endDrag.connect([&test](const PointerEvent&) { test.ran += "end "; });
         events.exit.connect([&test](const PointerEvent&) { test.ran += "exit"; });
         auto& release = test.add<ActionTriggerPointerEvents>(root);
         release.target = root;
         // The end of a drag is listened to but not asked for, so "end " must stay out, and "up "
         // must come before "exit".
         release.OnPointerUP = release.OnPointerExit = true;
         release.StartAction();
         return [&test] { return test.ran == "up exit"; };
     }},
    {"interface colours change on texts, images and texts in the world",
     [](Stage& test, Object& root) -> std::function<bool()> {
         auto& text = test.runtime.world().create("text", &root).add<Text>();
         auto& image = test.runtime.world().create("image", &root).add<Image>();
         auto& sign = test.runtime.world().create("sign", &root).add<WorldText>();
         auto& paint = test.add<ActionSetColorsToUIElements>(root);
         paint.targetColor = kBlack;
         // Each list takes its own kind of component, and an empty entry ahead of a real one must
         // not keep the rest from being painted.
         paint.legacyTexts = {nullptr, text};
         paint.Images = {image};
         paint.meshTexts = {sign};
         paint.StartAction();
         return [&] { return text.color == kBlack && image.color == kBlack && sign.color == kBlack; };
     }},
};

TEST(Actions, EachLeafDoesItsOneThing) {
    for (const Leaf& leaf : kLeaves) {
        SCOPED_TRACE(leaf.name);
        Stage test;
        Object& root = test.runtime.world().create("action");
        const auto holds = leaf.start(test, root);
        test.runtime.wait(leaf.wait);
        EXPECT_TRUE(holds());
    }
}

// The failing action stands first, so "after" would be heard if the list went on. The failure does
// not leave CallActions as an exception; it shows as one logged message.
TEST(Actions, ALayerThatDoesNotExistEndsTheList) {
    Stage test;
    auto& runtime = test.runtime;
    auto& change = runtime.makeWith<ActionChangeLayer>();
    change.targetLayerName = "Nowhere";
    Event& event = runtime.makeWith<Event>();
    event.actionsToPerform = {change, test.saying("after")};
    event.CallActions();
    EXPECT_EQ(test.ran, "");
    EXPECT_EQ(runtime.logged.take("non-existent layer"), 1);
}

} // namespace
