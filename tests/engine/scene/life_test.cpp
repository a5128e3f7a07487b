/*
 * Checks when components receive their callbacks, how searches find them, what survives a scene
 * load and how transforms combine. Components write their callbacks into a diary, which is
 * compared after a chosen number of frames. Many changes take effect only when a frame ends, so
 * the checks before and after frames() differ on purpose.
 */
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

// Holds the diary by reference, so the diary has to outlive the component. The tests declare it
// before the runtime, which makes it the later of the two to be destroyed.
struct Witness : Component {
    explicit Witness(Diary& diary) : diary(diary) {}

    void onCreate() override { diary.emplace_back("create"); }
    void onEnable() override { diary.emplace_back("enable"); }
    void onStart() override { diary.emplace_back("start"); }
    void onStep() override { diary.emplace_back("step"); }
    void onFrame() override { diary.emplace_back("frame"); }
    void onLateFrame() override { diary.emplace_back("late"); }
    void onDisable() override { diary.emplace_back("disable"); }
    void onDestroy() override { diary.emplace_back("destroy"); }

    Diary& diary;
};

struct Marker : Component {};
struct SpecialMarker : Marker {};

TEST(Life, RunsInOrderAndEndsWithTheFrame) {
    Diary diary;
    TestRuntime runtime;
    const Ref object = runtime.make([&](Object& root) { root.addChild("child").add<Witness>(diary); });
    object->destroy();
    // destroy() leaves the object usable until the frame ends, so the reference still holds here.
    EXPECT_TRUE(object);
    runtime.frames();
    EXPECT_FALSE(object);
    // Although destroyed before its first frame, the object's child still gets a complete frame
    // before it is disabled and destroyed.
    EXPECT_THAT(diary,
                ElementsAre("create", "enable", "start", "step", "frame", "late", "disable", "destroy"));
}

TEST(Life, BeginsOnlyWhenTheObjectIsFirstActive) {
    Diary diary;
    TestRuntime runtime;
    Object& object = runtime.make([&](Object& root) {
        root.setActive(false);
        root.addChild("child").add<Witness>(diary).setEnabled(false);
    });
    runtime.frames(2);
    EXPECT_THAT(diary, IsEmpty());
    object.setActive(true);
    runtime.frames(2);
    // Activating the object brings only onCreate, because the component itself is still disabled;
    // onEnable and onStart wait for both.
    EXPECT_THAT(diary, ElementsAre("create"));
}

TEST(Life, AnEmptyRefEndsOneCallbackWithALogLine) {
    // The target is never set, so using it ends onStart. The Witness on the same object must still
    // get its frame.
    struct Careless : Component {
        Ref<Object> target;
        void onStart() override { target->setActive(false); }
    };
    Diary diary;
    TestRuntime runtime;
    runtime.makeWith<Careless>().object().add<Witness>(diary);
    runtime.frames();
    EXPECT_EQ(runtime.logged.take("Careless on object"), 1);
    EXPECT_THAT(diary, testing::Contains("frame"));
}

TEST(Search, FindsDerivedTypesInCreationOrderAndNeverAPrototype) {
    TestRuntime runtime;
    auto& first = runtime.makeWith<SpecialMarker>();
    EXPECT_EQ(runtime.find<Marker>(), &first);
    auto& second = runtime.makeWith<Marker>();
    auto& third = runtime.makeWith<SpecialMarker>();
    // The prototype's child carries a Marker too, which the exact lists below would reveal if
    // searches went into prototypes.
    runtime.world().prototype({"hidden", [](Object& root) { root.addChild("child").add<Marker>(); }});

    first.object().setActive(false);
    EXPECT_THAT(runtime.findAll<Marker>(), ElementsAre(&second, &third));
    second.remove();
    runtime.frames();
    // The inactive first marker is back in the list, in its old place, while the removed second
    // one is gone once the frame has ended.
    EXPECT_THAT(runtime.findAll<Marker>(Inactive::Include), ElementsAre(&first, &third));
}

TEST(Search, AnObjectsOwnLookUpFollowsItsComponentsComingAndGoing) {
    TestRuntime runtime;
    Object& object = runtime.make([](Object&) {});
    EXPECT_EQ(object.get<Marker>(), nullptr);
    auto& first = object.add<SpecialMarker>();
    EXPECT_EQ(object.get<Marker>(), &first);
    EXPECT_EQ(object.get<SpecialMarker>(), &first);
    auto& second = object.add<Marker>();
    first.remove();
    EXPECT_EQ(object.get<Marker>(), &first) << "it goes at the end of the frame";
    runtime.frames();
    EXPECT_EQ(object.get<Marker>(), &second);
    EXPECT_EQ(object.get<SpecialMarker>(), nullptr);
}

TEST(Scenes, ALoadReplacesAllButWhatIsKept) {
    TestRuntime runtime;
    runtime.scenes().define(0, {"first", [](Object& scene) { scene.addChild("marked").add<Marker>(); }});
    runtime.scenes().define(1, {"second", [](Object&) {}});
    runtime.scenes().load("first");
    runtime.frames();
    runtime.scenes().loadAdditive(0);
    // Scene 0 is "first" again, so a second marked object stands beside the one already loaded,
    // with no frame needed in between.
    const auto markers = runtime.findAll<Marker>();
    ASSERT_EQ(markers.size(), 2u);
    markers[1]->object().keepAcrossLoads();

    runtime.scenes().load(1);
    runtime.frames();
    EXPECT_EQ(runtime.scenes().activeName(), "second");
    EXPECT_THAT(runtime.findAll<Marker>(), ElementsAre(markers[1]));
}

TEST(Transforms, ComposeAndSurviveReparenting) {
    TestRuntime runtime;
    Object& parent = runtime.world().create("parent");
    Object& child = parent.addChild("child");
    child.setLocalPosition({0, 0, 1});
    EXPECT_THAT(child.position(), IsNear({0, 0, 1}));

    parent.setPose({{5, 0, 0}, euler(0, 90, 0)});
    parent.setLocalScale(Vec3(2));
    // The parent's quarter turn points the child's local z along x, and the scale doubles its
    // distance: 5 + 2 * 1 = 7.
    EXPECT_THAT(child.position(), IsNear({7, 0, 0}));
    child.setLocalRotation(euler(90, 0, 0));
    // The child's own pitch turns its forward axis down, and the parent's turn about the vertical
    // axis leaves that unchanged.
    EXPECT_THAT(child.forward(), IsNear(kDown));

    child.setParent(nullptr);
    // Without a parent, local values are world values, so the child keeps its place and takes over
    // the scale of 2.
    EXPECT_THAT(child.localPosition(), IsNear({7, 0, 0}));
    EXPECT_THAT(child.localScale(), IsNear(Vec3(2)));
    EXPECT_THAT(eulerAngles(euler(20, -130, 45)), IsNear({20, -130, 45}, 0.01f));
}

} // namespace
