/*
 * Pairs the names in a FIELDS list with typed addresses, and walks such values down to their
 * handles. A FieldList holds views and addresses, not copies, so it must not outlive the record it
 * was filled from. The FieldTypes helpers serve the type descriptions: one cuts out a class name,
 * the others turn text into map keys.
 */
#include "engine/core/Fields.h"

#include "engine/core/Text.h"

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(*this, name, &Field::name);
    return found == end() ? nullptr : &*found;
}

void FieldList::AddNamed(std::string_view names, std::initializer_list<AnyValue> values) {
    for (AnyValue value : values) {
        const size_t end = std::min(names.find(','), names.size());
        std::string_view name = Text::Trim(names.substr(0, end));
        if (name.ends_with('_')) name.remove_suffix(1);
        push_back({name, value});
        // The last name has no comma after it, so `end` is already the size; stepping past it
        // would overrun the view.
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

void VisitRefs(AnyValue value, const std::function<void(RefBase&)>& visit) {
    using Kind = ValueType::Kind;
    const ValueType& type = *value.type;
    switch (type.kind) {
        case Kind::Ref: return visit(*static_cast<RefBase*>(value.address));
        // The event first copies a listener list that it shares, so changing a clone's owners
        // leaves the original's alone.
        case Kind::Event: return type.visitOwners(value.address, visit);
        case Kind::Map:
            return type.visitEntries(value.address, [&](auto&, AnyValue entry) { VisitRefs(entry, visit); });
        case Kind::List:
        case Kind::Optional:
            // An optional has size 0 or 1, so an empty one is never opened.
            for (size_t i = 0; i < type.size(value.address); ++i) VisitRefs(type.at(value.address, i), visit);
            return;
        case Kind::Record: {
            FieldList fields;
            type.listFields(value.address, fields);
            for (const Field& field : fields) VisitRefs(field.value, visit);
            return;
        }
        default: return;
    }
}

namespace FieldTypes {

// The signature holds "T = Name; ..." or "T = Name]".
std::string_view TypeNameIn(std::string_view signature) {
    // "[with T = Car; ...]" gives "Car".
    signature.remove_prefix(signature.find("T = ") + 4);
    return signature.substr(0, signature.find_first_of(";]"));
}

bool ReadKey(const std::string& text, std::string& key) {
    key = text;
    return true;
}

bool ReadKey(const std::string& text, int& key) {
    const auto number = Text::ToInt(text);
    // The 0 is only a filler: on false, the map's insert stops before it adds an entry.
    key = number.value_or(0);
    return number.has_value();
}

}  // namespace FieldTypes
