/*
 * Tests the arrays and values that are kept as text in the preferences. The first test pins the
 * exact text, the second the round trip and the defaults, and the third what happens to text that
 * is damaged or of another type.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "tests/kit/TestWorld.h"
#include "vehicle/Scripts/Others/Motra_PreferenceArrays.h"

using namespace Motra_PreferenceArrays;
using namespace testing;

namespace {

struct PreferenceArrays : Test, TestWorld {};

TEST_F(PreferenceArrays, AreStoredInTheirFormat) {
    SetIntArray("ints", {1, 2});
    SetBoolArray("bools", {true, false, true});
    SetStringArray("strings", {"ab", "c"});
    SetFloatArray("empty", {});
    SetQuaternion("rotation", Quat());
    // Compared as exact text, because a changed layout would still read back here while values
    // saved earlier no longer would.
    EXPECT_EQ(Preferences::GetString("ints"), "AQEAAAACAAAA");
    EXPECT_EQ(Preferences::GetString("bools"), "AgMAAAAF");
    EXPECT_EQ(Preferences::GetString("strings"), "AwIB|abc");
    EXPECT_EQ(Preferences::GetString("empty"), "AA==");
    EXPECT_THAT(GetFloatArray("rotation"), ElementsAre(0, 0, 0, 1));
}

TEST_F(PreferenceArrays, ReadBack) {
    // Nine values, so that they do not fit in the bits of a single byte.
    const std::vector bools{true, false, false, true, false, false, false, true, true};
    // Covers the separator inside a string, an empty string, and the greatest length accepted,
    // 255.
    const std::vector<std::string> strings{"a|b", "", std::string(255, 'x')};
    const std::vector<Vec3> vectors{{1, -2.5f, 3}, {4e-9f, 5, 6}};
    SetBoolArray("bools", bools);
    SetStringArray("strings", strings);
    SetVector3Array("vectors", vectors);
    SetLong("long", -5'000'000'000);
    SetVector2("short", {1, 2});
    // One character too many is refused, and the check below shows that the earlier value stays.
    EXPECT_FALSE(SetStringArray("strings", {std::string(256, 'x')}));

    EXPECT_EQ(GetBoolArray("bools"), bools);
    EXPECT_EQ(GetStringArray("strings"), strings);
    EXPECT_EQ(GetVector3Array("vectors"), vectors);
    EXPECT_EQ(GetLong("long"), -5'000'000'000);
    EXPECT_EQ(GetVector2("short"), Vec2(1, 2));
    // The key exists but holds two numbers, not three: that gives zeros, whereas only an absent
    // key gives the default.
    EXPECT_EQ(GetVector3("short", Vec3(7)), Vec3());
    EXPECT_EQ(GetLong("absent", (1LL << 32) + 5), (1LL << 32) + 5);
    EXPECT_THAT(GetIntArray("absent", 7, 2), ElementsAre(7, 7));
}

TEST_F(PreferenceArrays, WhatDoesNotReadIsReportedAndEmpty) {
    for (const char* text : {"", "not base64!", "AQE=", "AmMAAAAF", "AwkB|abc", "|abc"}) {
        SCOPED_TRACE(text);
        // Each text is read by three getters and must log three errors, so those of the text
        // before have to go.
        log.errors.clear();
        Preferences::SetString("key", text);
        EXPECT_EQ(GetIntArray("key").size() + GetBoolArray("key").size() + GetStringArray("key").size(), 0u);
        EXPECT_THAT(log.errors, AllOf(SizeIs(3), Each("Corrupt preference file for key")));
    }
    SetFloatArray("key", {1});
    EXPECT_THAT(GetIntArray("key"), IsEmpty());
    EXPECT_EQ(log.errors.back(), "key is not a Int32 array");
    EXPECT_THAT(GetBoolArray("key"), IsEmpty());
    EXPECT_EQ(log.errors.back(), "key is not a boolean array");
    // The same start without the bar counted as corrupt above; with it, the text is readable but
    // of the wrong type.
    Preferences::SetString("key", "AQE=|a");
    EXPECT_THAT(GetStringArray("key"), IsEmpty());
    EXPECT_EQ(log.errors.back(), "key is not a string array");
}

}  // namespace
