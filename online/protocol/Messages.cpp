/*
 * Turns messages into MessagePack bytes and back. `Put` and `Take` are sets of overloads that
 * mirror each other: the static type picks one, which recurses through variant, record, vector and
 * property map down to single values, so a type's form must change on both sides together. A
 * record's members travel without names, in the order that `Members()` gives. A mismatch in
 * decoding shows as false or as a MessagePack exception; `Decode` makes one answer of both, and
 * `DecodeMessage` then discards what was half read.
 */
#include "online/protocol/Messages.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

// A record is an array of its members, and a message is [its index in the variant, the record]. A NetValue that is a
// bool, an int or a text is MessagePack's own. Any other is an extension block of its bytes in memory, since
// MessagePack does not keep the types of numbers apart; the block's type is the index in NetValue, or a custom code.
static_assert(std::endian::native == std::endian::little);

namespace Wire {
namespace {

template <class T>
concept Record = requires(T record) {
    record.Members();
};
template <class T>
concept Counted = std::is_enum_v<T>;

/// How many of a record's members an older peer may leave off at the end.
template <Record T>
constexpr size_t MembersOf() {
    return std::tuple_size_v<decltype(std::declval<T>().Members())>;
}
// A record without `kFirstAdded` gives its full count, so none of its members may be absent. With
// five members and `kFirstAdded` at 3, an array of three is accepted and one of two refused.
template <Record T>
constexpr size_t FirstAddedOf() {
    if constexpr (requires { T::kFirstAdded; })
        return T::kFirstAdded;
    else
        return MembersOf<T>();
}
/// Whether a newer peer may send the record with more members at its end, which are passed over.
template <Record T>
constexpr bool MayGrow() {
    return requires { T::kFirstAdded; };
}
template <class T>
concept Native = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>;

/// Sets `variant` to a new value of its alternative `index` and gives `fill`'s answer on it; false if there is none.
template <size_t I = 0, class Variant, class Fill>
bool FillAlternative(Variant& variant, size_t index, const Fill& fill) {
    // The recursion finds the compile-time alternative for a run-time index. `emplace` destroys
    // the old value first, so a failed `fill` leaves the new alternative, perhaps half filled; an
    // index past the last changes nothing.
    if constexpr (I < std::variant_size_v<Variant>)
        return index == I ? fill(variant.template emplace<I>()) : FillAlternative<I + 1>(variant, index, fill);
    else
        return false;
}

class Encoder {
public:
    template <class T>
    static Bytes Encode(const T& value) {
        // One for each thread, so its memory serves the next message too. Nothing inside `Put` may
        // call `Encode`, which would clear it midway.
        static thread_local msgpack::sbuffer buffer;
        buffer.clear();
        Encoder(buffer).Put(value);
        return Bytes(buffer.data(), buffer.data() + buffer.size());
    }

private:
    explicit Encoder(msgpack::sbuffer& buffer) : out_(buffer) {}

    template <class T>
    void Put(const T& scalarOrTextOrBytes) {
        out_.pack(scalarOrTextOrBytes);
    }
    // Without this overload bytes would go out as an array of numbers, which `Take` for `Bytes`
    // refuses.
    void Put(const Bytes& bytes) { out_.pack(bytes); }
    void Put(const glm::vec3& vector) { Put(NetValue(vector)); }
    void Put(const glm::quat& rotation) { Put(NetValue(rotation)); }
    template <Counted T>
    void Put(const T& value) {
        out_.pack(static_cast<int>(value));
    }
    template <Record T>
    void Put(const T& record) {
        const auto members = record.Members();
        size_t count = MembersOf<T>();
        // Trailing added members that equal `T{}` are left off. If two members are old and the
        // added ones hold 0, 7, 0, `count` becomes 2, 4, 4 in turn: the first 0 is still sent, as
        // position alone identifies a member. The reader leaves an absent member as its record
        // initialised it, so an added member has to start as `T{}`.
        if constexpr (constexpr size_t kAdded = FirstAddedOf<T>(); kAdded < MembersOf<T>()) {
            count = kAdded;
            const auto isDefault = [](const auto& member) { return member == std::decay_t<decltype(member)>{}; };
            [&]<size_t... I>(std::index_sequence<I...>) {
                ((count = isDefault(std::get<kAdded + I>(members)) ? count : kAdded + I + 1), ...);
            }
            (std::make_index_sequence<MembersOf<T>() - kAdded>());
        }
        out_.pack_array(count);
        size_t index = 0;
        std::apply([&](const auto&... member) { ((index++ < count ? Put(member) : void()), ...); }, members);
    }
    template <class T>
    void Put(const std::vector<T>& items) {
        out_.pack_array(items.size());
        for (const T& item : items) Put(item);
    }
    void Put(const NetProperties& properties) {
        out_.pack_map(properties.size());
        for (const auto& [key, value] : properties) {
            Put(key);
            Put(value);
        }
    }
    // `JoinLobby` is alternative 3 of `Request` and has no members, so it becomes [3, []]. Moving
    // an alternative within the variant changes the wire form.
    template <class... T>
    void Put(const std::variant<T...>& message) {
        std::visit([&](const auto& record) { PutArray(message.index(), record); }, message);
    }
    void Put(const NetValue& value) {
        std::visit([&](const auto& held) { PutHeld(value.index(), held); }, value);
    }

    template <class... T>
    void PutArray(const T&... items) {
        out_.pack_array(sizeof...(T));
        (Put(items), ...);
    }

    template <class T>
    void PutHeld(size_t type, const T& held) {
        if constexpr (Native<T>)
            Put(held);
        else
            PutBlock(type, &held, sizeof held);
    }
    template <class T>
    void PutHeld(size_t type, const std::vector<T>& items) {
        PutBlock(type, items.data(), items.size() * sizeof(T));
    }
    // `std::vector<bool>` has no `data()` to copy from, so each flag becomes a byte: true, false,
    // true travels as 1, 0, 1.
    void PutHeld(size_t type, const std::vector<bool>& flags) { PutHeld(type, Bytes(flags.begin(), flags.end())); }
    // The code takes the place of the index, so it must be at least `kFirstCode`, or the reader
    // would look for an alternative of `NetValue` instead.
    void PutHeld(size_t, const NetCustomValue& custom) { PutHeld(custom.code, custom.bytes); }

    void PutBlock(size_t type, const void* data, size_t size) {
        out_.pack_ext(size, static_cast<int8_t>(type));
        if (size > 0) out_.pack_ext_body(static_cast<const char*>(data), size);
    }

    msgpack::packer<msgpack::sbuffer> out_;
};

class Decoder {
public:
    template <class T>
    static bool Decode(std::span<const uint8_t> bytes, T& value) {
        // An array is allocated when its length has been read, so none may claim more items than there are bytes.
        constexpr size_t kMaxDepth = 8;
        const size_t size = bytes.size();
        const msgpack::unpack_limit limit(size, size, size, size, size, kMaxDepth);
        // Texts and blocks stay as pointers into `bytes`, and arrays lie in `zone`, so `root` is
        // good only during this call; the `Take` overloads copy what they keep.
        const auto leaveInPlace = [](msgpack::type::object_type, size_t, void*) { return true; };
        static thread_local msgpack::zone zone;
        zone.clear();
        try {
            size_t used = 0;
            const auto* data = reinterpret_cast<const char*>(bytes.data());
            const Object root = msgpack::unpack(zone, data, size, used, leaveInPlace, nullptr, limit);
            // Bytes left over after the first object also fail the decoding. On false, `value` may
            // already be partly changed.
            return used == size && Take(root, value);
        } catch (const msgpack::unpack_error&) {
            return false;
        } catch (const msgpack::type_error&) {
            return false;
        }
    }

private:
    using Object = msgpack::object;
    using Block = std::span<const char>;

    static bool IsArray(const Object& in) { return in.type == msgpack::type::ARRAY; }

    template <class T>
    static bool Take(const Object& in, T& scalarOrText) {
        in.convert(scalarOrText);
        return true;
    }
    static bool Take(const Object& in, Bytes& bytes) {
        return in.type == msgpack::type::BIN && TakeHeld({in.via.bin.ptr, in.via.bin.size}, bytes);
    }
    static bool Take(const Object& in, glm::vec3& vector) { return TakeAsValue(in, vector); }
    static bool Take(const Object& in, glm::quat& rotation) { return TakeAsValue(in, rotation); }
    template <Counted T>
    static bool Take(const Object& in, T& value) {
        // A number outside 0 to 255 throws; the rest is checked against `Count`, so for
        // `Enter::Mode` 3 passes and 4 is refused.
        value = static_cast<T>(in.as<uint8_t>());
        return value < T::Count;
    }
    template <Record T>
    static bool Take(const Object& in, T& record) {
        if (!IsArray(in) || in.via.array.size < FirstAddedOf<T>()) return false;
        if (!MayGrow<T>() && in.via.array.size > MembersOf<T>()) return false;
        const std::span<const Object> items(in.via.array.ptr, in.via.array.size);
        size_t index = 0;
        // Members past the end of the array keep their values, and items past the last member stay
        // unread. The fold stops at the first failure.
        return std::apply(
            [&](auto&... member) { return ((index >= items.size() || Take(items[index++], member)) && ...); },
            record.Members());
    }
    template <class T>
    static bool Take(const Object& in, std::vector<T>& items) {
        if (!IsArray(in)) return false;
        items.clear();
        for (const Object& item : std::span(in.via.array.ptr, in.via.array.size))
            if (!Take(item, items.emplace_back())) return false;
        return true;
    }
    static bool Take(const Object& in, NetProperties& properties) {
        if (in.type != msgpack::type::MAP) return false;
        // Entries are added to what the map already holds; of a key that comes twice, the later
        // value stays.
        for (const msgpack::object_kv& entry : std::span(in.via.map.ptr, in.via.map.size))
            if (!Take(entry.val, properties[entry.key.as<std::string>()])) return false;
        return true;
    }
    template <class... T>
    static bool Take(const Object& in, std::variant<T...>& message) {
        if (!IsArray(in) || in.via.array.size != 2) return false;
        const Object* items = in.via.array.ptr;
        return FillAlternative(message, items[0].as<size_t>(), [&](auto& record) { return Take(items[1], record); });
    }
    static bool Take(const Object& in, NetValue& value) {
        switch (in.type) {
            case msgpack::type::BOOLEAN: return Take(in, value.emplace<bool>());
            case msgpack::type::STR: return Take(in, value.emplace<std::string>());
            case msgpack::type::EXT: return TakeBlock(in.via.ext.type(), {in.via.ext.data(), in.via.ext.size}, value);
            // Integers end here; any other kind, such as a plain MessagePack float, makes the
            // conversion to int throw.
            default: return Take(in, value.emplace<int>());
        }
    }

    template <class T>
    static bool TakeAsValue(const Object& in, T& out) {
        NetValue value;
        if (!Take(in, value) || !std::holds_alternative<T>(value)) return false;
        out = std::get<T>(value);
        return true;
    }

    static bool TakeBlock(int type, Block block, NetValue& value) {
        // A negative type turns into a huge index here and so finds no alternative.
        if (type < NetCustomValue::kFirstCode)
            return FillAlternative(value, type, [block](auto& held) { return TakeHeld(block, held); });
        value = NetCustomValue{type, Bytes(block.begin(), block.end())};
        return true;
    }
    template <class T>
    static bool TakeHeld([[maybe_unused]] Block block, T& held) {
        // These have a form of their own, so a block with one of their indexes is refused; raw
        // bytes copied over a `std::string` or a vector would wreck the object.
        if constexpr (Native<T> || std::is_same_v<T, NetCustomValue>) {
            return false;
        } else {
            if (block.size() != sizeof held) return false;
            std::memcpy(static_cast<void*>(&held), block.data(), sizeof held);
            return true;
        }
    }
    template <class T>
    static bool TakeHeld(Block block, std::vector<T>& items) {
        // Only whole items: ten bytes are no array of four-byte floats, while eight give two.
        if (block.size() % sizeof(T) != 0) return false;
        items.resize(block.size() / sizeof(T));
        if (!block.empty()) std::memcpy(items.data(), block.data(), block.size());
        return true;
    }
    static bool TakeHeld(Block block, std::vector<bool>& flags) {
        flags.assign(block.begin(), block.end());
        return true;
    }
};

template <class Message>
std::optional<Message> DecodeMessage(std::span<const uint8_t> bytes) {
    std::optional<Message> message(std::in_place);
    if (!Decoder::Decode(bytes, *message)) message.reset();
    return message;
}

}  // namespace

Bytes EncodeRequest(const Request& request) { return Encoder::Encode(request); }
Bytes EncodeNotice(const Notice& notice) { return Encoder::Encode(notice); }
Bytes EncodeValues(const NetValues& values) { return Encoder::Encode(values); }

std::optional<Request> DecodeRequest(std::span<const uint8_t> bytes) { return DecodeMessage<Request>(bytes); }
std::optional<size_t> RequestIndexOf(std::span<const uint8_t> bytes) {
    // An array of two, and its first item a number of seven bits.
    constexpr uint8_t kPairHead = 0x92, kLargestSmallNumber = 0x7f;
    static_assert(std::variant_size_v<Request> <= kLargestSmallNumber);
    // The assertion keeps an index to the single byte read here. `Request` has 14 alternatives, so
    // 92 03 gives 3 and 92 0e gives nothing.
    if (bytes.size() < 2 || bytes[0] != kPairHead || bytes[1] >= std::variant_size_v<Request>) return {};
    return bytes[1];
}
std::optional<Notice> DecodeNotice(std::span<const uint8_t> bytes) { return DecodeMessage<Notice>(bytes); }
// On false, `values` may hold some of the items, since they are filled as they are read.
bool DecodeValues(std::span<const uint8_t> bytes, NetValues& values) { return Decoder::Decode(bytes, values); }

}  // namespace Wire
