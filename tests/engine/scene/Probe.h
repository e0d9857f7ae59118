/*
 * Records the order in which the engine calls component hooks, so that tests can compare it with a
 * list. The hooks go through Note, which adds to one journal shared by all probes and then runs a
 * reaction if the test stored one under that entry. The fixture empties the journal before a test
 * and the reactions after it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/kit/TestWorld.h"

using Journal = std::vector<std::string>;

/// Writes "<object>.<hook>" to the journal, and runs whatever a test has put under that entry, once.
class Probe : public Component {
    COMPONENT(Probe, Component)
public:
    static inline Journal journal;
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    static Journal Take() { return std::exchange(journal, {}); }
    static SceneObject& Make(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.Add<Probe>();
        return object;
    }

protected:
    void Note(const char* hook) {
        journal.push_back(Object().name + "." + hook);
        // The reaction leaves the map before it runs, so one that sets off the same hook again
        // does not call itself.
        if (auto reaction = reactions.extract(journal.back())) reaction.mapped()(*this);
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class FrameProbe : public Probe {
    COMPONENT(FrameProbe, Probe)

    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

class SceneTest : public testing::Test, public TestWorld {
protected:
    SceneTest() { Probe::journal.clear(); }
    ~SceneTest() override { Probe::reactions.clear(); }
};
