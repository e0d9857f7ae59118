/*
 * Loads the shipped input actions and walks through their maps, actions and bindings, collecting
 * ids and controls in sets so that a repeat shows up as a failed insert.
 */
#include <gmock/gmock.h>

#include "engine/input/InputActions.h"
#include "engine/storage/Resources.h"
#include "tests/kit/TestWorld.h"

namespace {

struct Shipped : Asset {
    InputActions inputActions;
    FIELDS(inputActions)
};

TEST(DefaultControls, EveryBindingHasItsOwnIdAndAControlThatNothingElseUses) {
    TestWorld world;
    Resources::AddData<Shipped>("Motra_InputActions");
    ASSERT_EQ(Resources::LoadAllData().Error(), "");
    // Seeded with the empty id, and the next set with None, so a binding that lacks an id or a
    // control fails like a duplicate.
    std::set<std::string> ids{""};
    std::set<Control> controls{Control::None};
    for (const InputMap& map : Resources::Load<Shipped>("Motra_InputActions")->inputActions.maps) {
        for (const InputAction& action : map.actions) {
            for (const InputBinding& binding : action.bindings) {
                EXPECT_TRUE(ids.insert(binding.id).second) << binding.id;
                EXPECT_TRUE(binding.IsComposite() || controls.insert(binding.BoundControl()).second) << binding.id;
            }
        }
    }
    // Only the seed would be left if the loops had found no binding to check.
    EXPECT_GT(ids.size(), 1u);
}

}  // namespace
