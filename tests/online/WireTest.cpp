/*
 * Checks the wire format by encoding messages and decoding them again, and by feeding the decoder
 * bytes written out by hand. The round trips show that nothing is lost. The handwritten bytes pin
 * the layout itself, which a round trip can't do, since an encoder and a decoder changed together
 * would still agree. The last two tests set out how a record may grow while peers of different
 * ages still understand each other.
 */
#include <gtest/gtest.h>

#include "online/protocol/Messages.h"

namespace {

TEST(Wire, ValuesKeepTheirExactTypes) {
    // The true, the uint8_t, the int, the float and the double all stand for one, so an encoding
    // that kept just the number would lose which was meant. 0.1 would change if it passed through
    // a float, and the empty int list has no element to tell its type by. The vector and
    // quaternion have differing components, so a swapped order shows.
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
    // Cuts the message at every length from zero to one byte short, so no prefix may pass for a
    // whole message.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Wire::DecodeRequest({bytes.data(), size})) << size;
    bytes.push_back(0);
    EXPECT_FALSE(Wire::DecodeRequest(bytes));
    // Encoding doesn't refuse a target outside the enumeration's real values, so decoding has to.
    EXPECT_FALSE(Wire::DecodeRequest(Wire::EncodeRequest(Wire::Call{.target = To::Count})));
    // Each byte opens an array of one element, 30,000 deep without ever reaching a value. The
    // decoder has to give up on it, where one recursing at each level could exhaust the stack.
    EXPECT_FALSE(Wire::DecodeRequest(Bytes(30'000, 0x91)));  // arrays within arrays
}

template <size_t... I>
std::vector<Wire::Request> EachRequest(std::index_sequence<I...>) {
    // Builds each alternative from no arguments, so every kind of request must be default
    // constructible. The count comes from the variant, so a new kind joins the test by itself.
    return {Wire::Request(std::in_place_index<I>)...};
}
/// A request of each kind, in the order of their indices.
std::vector<Wire::Request> EachRequest() {
    return EachRequest(std::make_index_sequence<std::variant_size_v<Wire::Request>>());
}

TEST(Wire, TheKindOfARequestIsReadFromItsHeadAlone) {
    for (const Wire::Request& request : EachRequest()) {
        const Bytes bytes = Wire::EncodeRequest(request);
        // The number on the wire is the alternative's place in the variant, so reordering the
        // alternatives changes the protocol.
        EXPECT_EQ(Wire::RequestIndexOf(bytes), request.index());
        EXPECT_EQ(Wire::RequestIndexOf({bytes.data(), 2}), request.index()) << "whatever follows";
    }
    // In turn: nothing, a head without its index, two indices out of range, and outer arrays of
    // one and three elements instead of two. The 14 has to stay beyond the last alternative for
    // its entry to hold.
    const Bytes notRequests[] = {{}, {0x92}, {0x92, 14}, {0x92, 0xff}, {0x91, 8}, {0x93, 8}};
    for (const Bytes& bytes : notRequests) EXPECT_FALSE(Wire::RequestIndexOf(bytes));
}

TEST(Wire, AMemberAddedAtTheEndOfARecordIsLeftOffAtItsDefaultAndMayBeMissing) {
    // A room made as a game of the first version asks: [Enter, [Create, "R", [0, true, true, {}, []]]].
    const Bytes older{0x92, 0x04, 0x93, 0x00, 0xA1, 'R', 0x95, 0x00, 0xC3, 0xC3, 0x80, 0x90};
    const Wire::Enter plain{Wire::Enter::Mode::Create, "R"};
    // The options go out with five members, as memberKeys, the sixth, is empty and therefore left
    // off. That keeps the bytes the same as before it was added.
    EXPECT_EQ(Wire::EncodeRequest(plain), older);
    const auto read = Wire::DecodeRequest(older);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::get<Wire::Enter>(*read).name, "R");

    Wire::Enter open = plain;
    open.options.memberKeys = {"health"};
    const auto readOpen = Wire::DecodeRequest(Wire::EncodeRequest(open));
    ASSERT_TRUE(readOpen);
    EXPECT_EQ(std::get<Wire::Enter>(*readOpen).options.memberKeys, open.options.memberKeys);

    Bytes tooFew = older;
    // Byte 6 holds the options' member count. Lowering it to four and dropping the last byte
    // leaves a well-formed message, so it is refused for the missing fifth member and not for
    // being cut short.
    tooFew[6] = 0x94;
    tooFew.pop_back();
    EXPECT_FALSE(Wire::DecodeRequest(tooFew));
}

TEST(Wire, ARecordThatMayGrowReadsFromANewerPeerWithWhatThisOneKnows) {
    // [Enter, [Create, "R", [0, true, true, {}, [], ["health"], <members to come>]]], then a call after it.
    const Bytes known{0x92, 0x04, 0x93, 0x00, 0xA1, 'R', 0x96, 0x00, 0xC3, 0xC3,
                      0x80, 0x90, 0x91, 0xA6, 'h',  'e', 'a',  'l',  't',  'h'};
    const struct {
        // The count is of members, not bytes: the second case is one member of six bytes, a map
        // with an array inside, which the reader has to skip as a whole. Adding 3 to 0x96 gives
        // 0x99, a record of nine.
        uint8_t count;
        Bytes members;
    } coming[] = {{1, {0x07}}, {1, {0x81, 0xA1, 'k', 0x92, 0xC2, 0xA0}}, {3, {0x07, 0x90, 0xC0}}};
    for (const auto& [count, members] : coming) {
        Bytes newer = known;
        newer[6] += count;
        newer.insert(newer.end(), members.begin(), members.end());
        const auto read = Wire::DecodeRequest(newer);
        ASSERT_TRUE(read) << members.size();
        const Wire::Enter& enter = std::get<Wire::Enter>(*read);
        EXPECT_EQ(enter.name, "R");
        EXPECT_EQ(enter.options.memberKeys, std::vector<std::string>{"health"});
    }

    // A record that names no members to come is read as it stands.
    Bytes longerCall = Wire::EncodeRequest(Wire::Call{1, "Name"});
    // Makes sure byte 2 is the call's header with its six members before it is raised to seven.
    // Otherwise the refusal below could come from damaging some other byte.
    ASSERT_EQ(longerCall[2], 0x96);
    longerCall[2] = 0x97;
    longerCall.push_back(0x07);
    EXPECT_FALSE(Wire::DecodeRequest(longerCall));
}

}  // namespace
