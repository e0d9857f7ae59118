/*
 * Finds scene objects and components for the driver's commands, and reads, writes and moves them.
 * Matches picks components by class, activity and an optional root; Get describes them as JSON,
 * and Set writes one field in each. Paths go through Resolve, in a command's arguments as in the
 * references inside a written value, so "@player" works in both. What cannot be found or written
 * is thrown as a failure.
 */
#include "engine/app/Driver.h"
#include "engine/app/internal/DriverCommand.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"

using Node = DriverCommand::Node;

namespace {

// Written and parsed again, so that a vector takes the same form here as it does among the fields.
Node ToNode(Vec3 vector) { return Node::parse(Json::Write(vector, Json::Style::Inspection)); }

Node Describe(Component& component) {
    const SceneObject& object = component.Object();
    // The body may sit on a parent of the component's object; with none, the velocity is given as
    // zero.
    const Body* body = object.GetInParents<Body>();
    return {{"path", object.Path()},
            {"type", component.Type().name},
            {"active", object.IsActive()},
            {"enabled", component.IsEnabled()},
            {"position", ToNode(object.Position())},
            {"euler", ToNode(object.Euler())},
            {"velocity", ToNode(body ? body->Velocity() : Vec3())},
            {"fields", Node::parse(Json::WriteFields(component.Fields(), Json::Style::Inspection))}};
}

/// Points the handle at the object itself, or at its component of that class.
bool PointAt(RefBase& handle, SceneObject& object, std::string_view className) {
    if (className == "SceneObject") {
        handle = Ref(&object);
        return true;
    }
    // Each component is tried as its own class and then as each of its bases, so a handle to a
    // base class accepts a derived component. The first that fits, in the object's order, is
    // taken.
    for (Component* component : object.Components())
        for (const ComponentType* type = &component->Type(); type; type = type->base)
            if (type->name == className) {
                handle = RefBase(*component, type->cast(*component));
                return true;
            }
    return false;
}

}  // namespace

SceneObject* Driver::Resolve(std::string_view path) const {
    constexpr std::string_view kPlayer = "@player";
    if (!path.starts_with(kPlayer)) return Scenes::FindByPath(path);
    const SceneObject* player = app_.Game().findPlayer();
    // With the player at "City/Car", "@player/Wheel" is looked up as "City/Car/Wheel".
    return player ? Scenes::FindByPath(player->Path().append(path.substr(kPlayer.size()))) : nullptr;
}

SceneObject& Driver::ObjectAt(const std::string& path) const {
    SceneObject* object = Resolve(path);
    if (!object) throw Fail("no object at '{}'", path);
    return *object;
}

std::vector<Component*> Driver::Matches(const DriverCommand& command) const {
    const std::string type = command.String("type");
    if (!ComponentType::IsDeclared(type)) throw Fail("unknown type '{}'", type);

    auto matches = Scenes::FindAllOfClass(type, command.Flag("inactive") ? Search::InactiveToo : Search::ActiveOnly);
    if (command.Has("under")) {
        const SceneObject& root = ObjectAt(command.String("under"));
        std::erase_if(matches, [&](Component* match) { return !match->Object().IsUnder(root); });
    }
    return matches;
}

void Driver::Get(DriverCommand& command) {
    Node& objects = command.reply["objects"] = Node::array();
    for (Component* match : Matches(command)) objects.push_back(Describe(*match));
}

void Driver::Set(DriverCommand& command) {
    const std::string field = command.String("field"), value = command.Any("value").dump();
    Json::ReadOptions options{.rejectUnknown = true};
    options.resolve = [this](RefBase& handle, std::string_view className, const std::string& path) {
        SceneObject* object = Resolve(path);
        return object && PointAt(handle, *object, className);
    };

    const std::vector<Component*> matches = Matches(command);
    // No match is an error here, while Get answers it with an empty list.
    if (matches.empty()) throw Fail("there is no {} to set", command.String("type"));
    for (Component* match : matches) {
        const Status written = Json::ReadMember(value, match->Fields(), field, options);
        // The first failure ends the command; the matches before it stay written.
        if (!written) throw Fail("{}: {}", match->Type().name, written.Error());
        match->OnFieldsWritten();
    }
    command.reply["count"] = matches.size();
}

void Driver::Place(DriverCommand& command) {
    SceneObject& object = ObjectAt(command.String("path"));
    Pose pose = object.WorldPose();
    if (command.Has("position")) pose.position = command.Vector("position");
    // A yaw replaces the whole rotation, while a pitch is multiplied onto what is there, about the
    // object's own turned axis. Given alone, the pitch therefore tilts the object from its present
    // rotation.
    if (command.Has("yaw")) pose.rotation = FromEuler(0, static_cast<float>(command.Number("yaw")), 0);
    if (command.Has("pitch")) pose.rotation *= FromEuler(static_cast<float>(command.Number("pitch")), 0, 0);
    const Vec3 velocity = command.Has("velocity") ? command.Vector("velocity") : Vec3();

    // A body is launched even when no velocity is given, and then at zero; an object without one
    // only takes the pose.
    if (Body* body = object.Get<Body>())
        body->Launch(pose, velocity);
    else
        object.SetPose(pose);
}
