#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "tests/kit/TestWorld.h"

/// A copy of the shipped assets, in which a test changes files before the content is registered.
class ShippedCopy {
public:
    using Node = nlohmann::json;

    ShippedCopy() {
        std::filesystem::copy(Files::AssetFolder(), assets_.Path(), std::filesystem::copy_options::recursive);
    }
    ~ShippedCopy() { Files::SetAssetFolder({}); }

    Files::Path PathOf(std::string_view file) const { return assets_.Path() / fmt::format("{}.json", file); }
    Node Read(std::string_view file) const { return Node::parse(*Files::Read(PathOf(file))); }
    void Write(std::string_view file, std::string_view text) const { ASSERT_TRUE(Files::Write(PathOf(file), text)); }
    /// Sets the value at a JSON pointer, such as "/mission/time", in that file.
    void Change(std::string_view file, const std::string& pointer, const Node& value) const {
        Node text = Read(file);
        text[Node::json_pointer(pointer)] = value;
        Write(file, text.dump());
    }

    /// What the start says, with every file as it now is.
    std::string Start() const {
        Files::SetAssetFolder(assets_.Path());
        RegisterContent({});
        return Resources::LoadAllData().Error();
    }

private:
    TemporaryFolder assets_;
};
