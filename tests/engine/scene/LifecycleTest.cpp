/*
 * Checks the order in which components get their hooks and what happens when a hook changes the
 * scene under way. Probes write "name.hook" to a shared journal, and Probe::Take hands over what
 * has gathered since the last call, which is why tests also call it just to drop the entries of
 * their setup. Code put into Probe::reactions under such an entry runs inside that hook.
 */
#include "tests/engine/scene/Probe.h"

namespace {

using Lifecycle = SceneTest;

// Differs from its base only in the order, which puts its frame hooks ahead of those of a plain
// FrameProbe.
class EarlyProbe : public FrameProbe {
    COMPONENT(EarlyProbe, FrameProbe)
public:
    static constexpr int kOrder = -10;
};

TEST_F(Lifecycle, HooksRunByExecutionOrderAndFirstFrameComesFirst) {
    SceneObject::Create("b").Add<FrameProbe>();
    SceneObject::Create("a").Add<EarlyProbe>();
    // Create and enable run at once, in the order the objects are made. The execution order counts
    // for the frame hooks alone.
    EXPECT_EQ(Probe::Take(), (Journal{"b.create", "b.enable", "a.create", "a.enable"}));
    Frame(0.04);
    // Two fixed steps fit into 0.04 s. All first-frame hooks come before any step, and each phase
    // runs through all components before the next begins.
    EXPECT_EQ(Probe::Take(), (Journal{"a.first", "b.first", "a.step", "b.step", "a.step", "b.step", "a.frame",
                                      "b.frame", "a.late", "b.late"}));
}

TEST_F(Lifecycle, CreationWaitsForActivityAndFirstFrameForEnabling) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    // Disabled in the callback, before any hook could run, so activating the object later brings
    // the create hook but not the enable hook.
    auto& probe = object.Add<FrameProbe>([](auto& made) { made.SetEnabled(false); });
    Frame();
    EXPECT_EQ(Probe::Take(), Journal{});
    object.SetActive(true);
    Frame();
    EXPECT_EQ(Probe::Take(), Journal{"a.create"});
    probe.SetEnabled(true);
    // Too short for a fixed step, so the journal has no step entry.
    Frame(0.001);
    EXPECT_EQ(Probe::Take(), (Journal{"a.enable", "a.first", "a.frame", "a.late"}));
}

TEST_F(Lifecycle, ComponentMadeInAFrameHookStartsBeforeItsLateHook) {
    SceneObject::Create("a").Add<EarlyProbe>();
    // The new component is too late for this frame's frame hook, but it still gets its first-frame
    // hook before its late one.
    Probe::reactions["a.frame"] = [](Probe&) { SceneObject::Create("b").Add<FrameProbe>(); };
    Probe::Take();
    Frame(0.001);
    EXPECT_EQ(Probe::Take(), (Journal{"a.first", "a.frame", "b.create", "b.enable", "b.first", "a.late", "b.late"}));
}

TEST_F(Lifecycle, HooksMayChangeTheirOwnObject) {
    struct Case {
        const char* hook;
        std::function<void(Probe&)> action;
        Journal expected;
    };
    const auto deactivate = [](Probe& probe) { probe.Object().SetActive(false); };
    const auto destroy = [](Probe& probe) { DestroyNow(&probe.Object().Root()); };
    // Enables the object again from within its own enable hook, so the expected journal holds only
    // if a reaction is used up when it runs.
    const auto bounce = [](Probe& probe) {
        probe.Object().SetActive(false);
        probe.Object().SetActive(true);
    };
    // The tree wakes in two passes: create for all, then enable for all, parents first. A hook can
    // cut a pass short: after a deactivation in p.create the child is not even created. After the
    // bounce the inner activation has enabled both, and the outer pass must not do it twice. What
    // was never enabled gets no disable, and what was never created no destroy.
    const Case cases[] = {
        {"p.create", deactivate, {"p.create"}},
        {"p.enable", deactivate, {"p.create", "c.create", "p.enable", "p.disable"}},
        {"p.enable", bounce, {"p.create", "c.create", "p.enable", "p.disable", "p.enable", "c.enable"}},
        {"p.create", destroy, {"p.create", "p.destroy"}},
        {"c.enable",
         destroy,
         {"p.create", "c.create", "p.enable", "c.enable", "p.disable", "c.disable", "p.destroy", "c.destroy"}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = SceneObject::Create("p");
        // Built while inactive, so that the whole tree wakes in the single SetActive call below.
        parent.SetActive(false);
        parent.Add<Probe>();
        Probe::Make("c", &parent);
        Probe::reactions[c.hook] = c.action;
        parent.SetActive(true);
        EXPECT_EQ(Probe::Take(), c.expected) << c.hook;
        // Any hook that ran late would turn up in the journal of the next case.
        Frame();
    }
}

TEST_F(Lifecycle, DestroyHookMayDestroyTheParentAndAddChildren) {
    const Ref<SceneObject> parent = &Probe::Make("p");
    SceneObject& child = Probe::Make("c", parent);
    Ref<SceneObject> late;
    // Runs while the child is being destroyed: it gives the child a new child and destroys the
    // parent, which leads back to the same child. Yet each may be destroyed once only, and the
    // newcomer goes with them without ever waking.
    Probe::reactions["c.destroy"] = [&](Probe&) {
        late = &Probe::Make("late", &child);
        DestroyNow(parent);
    };
    Probe::Take();
    DestroyNow(&child);
    EXPECT_EQ(Probe::Take(), (Journal{"c.disable", "c.destroy", "p.disable", "p.destroy"}));
    EXPECT_FALSE(parent || late);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyIsDeferredRepeatableAndSparesChildrenMovedAway) {
    const Ref<SceneObject> parent = &Probe::Make("p"), timed = &Probe::Make("t");
    const Ref<SceneObject> rescued = &Probe::Make("r", parent), child = &Probe::Make("c", parent);
    const std::map<Ref<SceneObject>, int> byHandle{{parent, 1}, {child, 2}};
    Probe::Take();

    Destroy(parent);
    // A repeated request changes nothing: the journal below has one destroy for each object.
    Destroy(parent);
    Destroy(timed, 1);
    // Moved away after the request but before it is carried out, so it survives, and the journal
    // has no entry for it.
    rescued->SetParent(nullptr);
    EXPECT_TRUE(parent);
    Advance(0.9);
    EXPECT_EQ(Probe::Take(), (Journal{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
    EXPECT_TRUE(rescued && timed);
    Advance(0.2);
    EXPECT_FALSE(timed);

    // The new object may reuse the place of a dead one. Old references must stay empty and not
    // point at the newcomer.
    SceneObject::Create("takes a freed slot");
    EXPECT_FALSE(parent || child || timed);
    // References are keys here, so their order must not change when the object dies, or the lookup
    // would fail.
    EXPECT_EQ(byHandle.at(child), 2);
    EXPECT_FALSE(byHandle.rbegin()->first);
}

TEST_F(Lifecycle, SceneLoadKeepsMarkedObjectsAndWakesTheNewSceneWhole) {
    Scenes::Add("Old", [] {
        Probe::Make("a");
        Probe::Make("b");
        Probe::Make("kept").KeepAcrossLoads();
    });
    Scenes::Add("New", [] {
        Probe::Make("x");
        // Made after "x", but put first, so its hooks run before those of "x".
        Scenes::PutFirst(Probe::Make("registry"));
    });
    Scenes::LoadNow(0);
    Probe::Take();
    // The three are "kept", "x" and "registry": the new scene is complete before the first of its
    // hooks runs.
    Probe::reactions["registry.create"] = [](Probe&) { EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3u); };
    // An object made while the old scene goes down must go with it. It would otherwise raise the
    // final count of 3.
    Probe::reactions["a.destroy"] = [](Probe&) { SceneObject::Create("made while unloading"); };

    EXPECT_FALSE(Scenes::Load("Nowhere"));
    // A scene may be named by a file path as well. The call only requests the change, so the
    // current index is still 0 until the next frame.
    EXPECT_TRUE(Scenes::Load("Scenes/New.scene"));
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
    Frame();
    EXPECT_EQ(Probe::Take(), (Journal{"a.disable", "b.disable", "a.destroy", "b.destroy", "registry.create",
                                      "registry.enable", "x.create", "x.enable"}));
    EXPECT_EQ(Scenes::CurrentName(), "New");
    EXPECT_EQ(world.ObjectCount(), 3u);
}

}  // namespace
