#include <gtest/gtest.h>

#include "online/protocol/Messages.h"

namespace {

TEST(Wire, ValuesKeepTheirExactTypes) {
    const NetValues values{true,
                           uint8_t{1},
                           1,
                           INT32_MIN,
                           1.f,
                           1.0,
                           0.1,
                           "",
                           "Zoë",
                           glm::vec3(1, 2, 3),
                           glm::quat(4, 1, 2, 3),
                           std::vector{true, false},
                           std::vector{1, -2},
                           std::vector{1.f},
                           std::vector<int>(),
                           NetCustomValue{67, {0, 255}}};
    NetValues read;
    ASSERT_TRUE(Wire::DecodeValues(Wire::EncodeValues(values), read));
    EXPECT_EQ(read, values);
}

TEST(Wire, OnlyExactlyOneWholeMessageDecodes) {
    Bytes bytes = Wire::EncodeRequest(Wire::Call{1, "Name", {1, "text", glm::vec3(1)}});
    EXPECT_TRUE(Wire::DecodeRequest(bytes));
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Wire::DecodeRequest({bytes.data(), size})) << size;
    bytes.push_back(0);
    EXPECT_FALSE(Wire::DecodeRequest(bytes));
    EXPECT_FALSE(Wire::DecodeRequest(Wire::EncodeRequest(Wire::Call{.target = To::Count})));
    EXPECT_FALSE(Wire::DecodeRequest(Bytes(30'000, 0x91)));  // arrays within arrays
}

}  // namespace
