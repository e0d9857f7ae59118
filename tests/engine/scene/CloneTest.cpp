/*
 * Checks how objects are copied, from templates or from live objects, and how they are searched
 * and moved within the hierarchy. Counter and Wiring carry the kinds of data a clone has to
 * handle: inherited fields, references within lists, references to the outside and event
 * listeners. Probe components write their hooks to a journal, which shows when a copy wakes up.
 */
#include "tests/engine/scene/Probe.h"

namespace {

using Cloning = SceneTest;
using Hierarchy = SceneTest;

// Not a component, so the searches must find it as an interface that a component also implements.
struct Counting {
    virtual ~Counting() = default;
    int count = 0;
};

class Counter : public Component, public Counting {
    COMPONENT(Counter, Component)
public:
    void Add(int amount) { count += amount; }
    // The field is inherited from a base that lists no fields, so it is listed here to be copied.
    FIELDS(count)
};

class Wiring : public Counter {
    COMPONENT(Wiring, Counter)
public:
    // A struct with fields of its own, so remapping has to reach a reference inside an element of
    // a list.
    struct Link {
        Ref<Counting> target;
        FIELDS(target)
    };

    std::vector<Link> links;
    Ref<SceneObject> outside;
    Event<int> fired;
    bool sawLinksAtCreation = false;
    FIELDS(links, outside, fired)

private:
    // Notes whether the first link already points at the part of this same copy when the create
    // hook runs. It needs at least one link, or at(0) throws.
    void OnCreate() override { sawLinksAtCreation = links.at(0).target == Object().FindChild("Part")->Get<Counting>(); }
};

TEST_F(Cloning, RemapsInnerReferencesAndBoundListenersBeforeAnyHook) {
    SceneObject& outside = SceneObject::Create("Outside");
    const Template machine("Machine", [&](SceneObject& root) {
        auto& counter = root.AddChild("Part").Add<Counter>();
        auto& wiring = root.Add<Wiring>();
        wiring.count = 7;
        wiring.links = {{&counter}};
        wiring.outside = &outside;
        wiring.fired.Bind(&counter, &Counter::Add);
        // Bound twice: once to receive the event's value and once with a fixed 100. Firing 5 thus
        // adds 5 + 100 = 105.
        wiring.fired.Bind(&counter, &Counter::Add, 100);
    });

    auto& first = *machine.Instantiate().Get<Wiring>();
    // A subscription made at run time. Were it copied, firing the second machine would raise one
    // of the two counts of 7 to 12.
    first.fired.Subscribe(&first, &Counter::Add);
    auto& second = *first.Object().Clone().Get<Wiring>();
    second.fired(5);

    EXPECT_EQ(second.Object().name, "Machine(Clone)(Clone)");
    EXPECT_TRUE(first.sawLinksAtCreation && second.sawLinksAtCreation);
    // The reference leads out of the copied tree, so it keeps its target, while the link inside
    // the tree moves to the new part.
    EXPECT_EQ(second.outside, &outside);
    EXPECT_EQ(second.links[0].target->count, 105);
    EXPECT_EQ(first.links[0].target->count, 0);
    EXPECT_EQ(second.count, 7) << "base fields are copied, run-time subscriptions are not";
    EXPECT_EQ(first.count, 7);
}

TEST_F(Cloning, TemplatesAreReadableButInertAndNotFound) {
    const Template lamp("Lamp", [](SceneObject& root) { Probe::Make("Bulb", &root).SetLocalPosition({0, 3, 0}); });
    ASSERT_TRUE(lamp.Root().GetInChildren<Probe>());
    // Even a search that includes inactive objects must pass over what belongs to a template.
    EXPECT_FALSE(Scenes::Find<Probe>(Search::InactiveToo) || Scenes::FindByName("Bulb"));
    EXPECT_EQ(Probe::Take(), Journal{});

    // The name is given by prepare and the position by the pose, so this reaction shows that both
    // come before the create hook: 5 from the pose, 3 from the bulb's own place in the lamp.
    Probe::reactions["Ready.create"] = [](Probe& probe) { EXPECT_EQ(probe.Object().Position(), Vec3(5, 3, 0)); };
    lamp.Instantiate({.pose = Pose{{5, 0, 0}}, .prepare = [](SceneObject& o) { o.Children()[0]->name = "Ready"; }});
    EXPECT_EQ(Probe::Take(), (Journal{"Ready.create", "Ready.enable"}));
}

TEST_F(Cloning, AnObjectCanBeClonedIntoItself) {
    SceneObject& root = Probe::Make("a");
    // The child is made before the clone, as an argument, so it is part of what gets copied. The
    // copy hangs inside its own source; a walk that met its own output would never end. Two
    // originals and two copies make 4.
    root.Clone({.parent = &root.AddChild("b")});
    EXPECT_EQ(world.ObjectCount(), 4u);
}

TEST_F(Hierarchy, SearchesMatchBasesAndInterfacesDepthFirst) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    auto& deep = hidden.AddChild("deep").Add<Counter>();
    auto& shown = root.AddChild("shown").Add<Counter>();
    auto& above = root.Add<FrameProbe>();

    // The active-only search skips everything below an inactive object, so it passes over the
    // deeper counter that comes first in order.
    EXPECT_EQ(root.GetInChildren<Counting>(), &shown);
    EXPECT_EQ(root.GetAllInChildren<Counting>(Search::InactiveToo), (std::vector<Counting*>{&deep, &shown}));
    // A search for the base class finds the derived FrameProbe; the search by class name below
    // does the same.
    EXPECT_EQ(deep.Object().GetInParents<Probe>(), &above);
    EXPECT_EQ(Scenes::Find<Counting>(), &shown);
    EXPECT_EQ(Scenes::Find<Counting>(Search::InactiveToo), &deep);
    EXPECT_EQ(Scenes::FindAllOfClass("Probe", Search::ActiveOnly), std::vector<Component*>{&above});

    SceneObject& twin = root.AddChild("shown");
    // The second sibling of the same name gets a number, so the path leads back to exactly one
    // object.
    EXPECT_EQ(twin.Path(), "root/shown#2");
    EXPECT_EQ(Scenes::FindByPath("root/shown#2"), &twin);
    EXPECT_EQ(Scenes::FindByPath("root/shown#3"), nullptr);
}

TEST_F(Hierarchy, PosesComposeAndSurviveReparenting) {
    SceneObject& car = SceneObject::Create("car");
    SceneObject& lamp = car.AddChild("lamp", {0, 0, 2});
    EXPECT_EQ(lamp.Position(), Vec3(0, 0, 2));
    car.SetPose({{10, 0, 0}, FromEuler(0, 90, 0)});
    car.SetLocalScale(Vec3(2));
    // The 2 m offset is doubled by the scale and turned from +z to +x: 10 + 4 = 14.
    EXPECT_LT(Distance(lamp.Position(), {14, 0, 0}), 1e-5f);

    // Leaving the parent keeps the place in the world, so the former world values become the local
    // ones.
    lamp.SetParent(nullptr);
    EXPECT_LT(Distance(lamp.LocalPosition(), {14, 0, 0}), 1e-5f);
    EXPECT_EQ(lamp.LocalScale(), Vec3(2));
    EXPECT_NEAR(lamp.Euler().y, 90, 1e-3);

    lamp.SetParent(&car);
    // The lamp is the car's child, so this would close a loop. It is refused with one logged error
    // and the car stays at the top.
    car.SetParent(&lamp);
    EXPECT_EQ(car.Parent(), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
