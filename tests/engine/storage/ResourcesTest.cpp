/*
 * Registers named assets in a throwaway asset folder, writes JSON files there and checks what
 * loading, refusing and overriding them gives. Factories and data kinds are registered first and
 * files may be written later, for a plain resource is made on first use and a data file is judged
 * by LoadAllData. A refusal comes back as a text with the path under assets/ and, where one is at
 * fault, the field. The asset folder is shared by the whole process, so a test that sets it also
 * clears it.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "tests/kit/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Empty, since the tests need it just as a second type: a name that exists but holds a Horn must
// not load as a Garage, and a Garage's horn must not accept a plain Asset.
struct Horn : Asset {};

struct Garage : Asset {
    int bays = 2;
    std::vector<float> prices;
    Shared<Horn> horn;
    // Judges values that parsed well but make no sense. With bays at -1 it gives "'bays': -1; a
    // garage has 0 or more", and the caller puts the file or asset name before it.
    Status Check() const { return bays >= 0 ? Status() : Fail("'bays': {}; a garage has 0 or more", bays); }
    // These are the names that the JSON may use, and their order here is the order in which
    // Json::Write puts them out.
    FIELDS(bays, prices, horn)
};

class DataAssets : public testing::Test, public TestWorld {
protected:
    // "Other" yields a bare Asset, so that a horn can name a resource that exists but has the
    // wrong kind. Garage.json need not exist yet when the kind is added.
    DataAssets() {
        Files::SetAssetFolder(data.Path());
        Resources::Add("Horn", [] { return std::make_shared<Horn>(); });
        Resources::Add("Other", [] { return std::make_shared<Asset>(); });
        Resources::AddData<Garage>("Garage");
    }
    ~DataAssets() override { Files::SetAssetFolder({}); }

    // ASSERT_TRUE returns from the function it stands in, which must be void: after a failed write
    // the calling test still goes on.
    void Author(std::string_view text) { ASSERT_TRUE(Files::Write(data.Path() / "Garage.json", text)); }
};

TEST_F(DataAssets, AreMadeOnceOnFirstUseAndListedInTheOrderAdded) {
    int made = 0;
    // "Hornsby" shares its first letters with the folder but has no slash after them, so it must
    // not be listed. Loud comes before Alto to tell the order added from the order of the
    // alphabet.
    for (const char* name : {"Horns/Loud", "Hornsby", "Horns/Alto"})
        Resources::Add(name, [&] { return ++made, std::make_shared<Horn>(); });
    EXPECT_THAT(Resources::NamesIn("Horns"), ElementsAre("Horns/Loud", "Horns/Alto"));
    EXPECT_EQ(made, 0);
    // Loading the folder makes Loud and Alto; asking for Alto by name then gives the same object,
    // which is why the count stays at 2.
    EXPECT_EQ(Resources::LoadFolder<Horn>("Horns").at(1), Resources::Load<Horn>("Horns/Alto"));
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(Resources::Load<Garage>("Horn"));

    // A factory that asks for its own name must end in null and one logged error, not in endless
    // recursion. As the list holds just that error, the load of the wrong kind above logged none.
    Resources::Add("Loop", [] { return Resources::Find("Loop"); });
    EXPECT_FALSE(Resources::Find("Loop"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("'Loop'")));
}

TEST_F(DataAssets, AMistakeNamesTheFileAndTheField) {
    EXPECT_THAT(Resources::LoadAllData().Error(), HasSubstr("Garage.json: No such file"));
    // All cases overwrite the same file, so they also show that a failed file is read afresh by
    // the next LoadAllData. In the last one 12 characters stand before the padding and 3 after it,
    // hence 15 bytes over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "assets/Garage.json: malformed JSON"},
        {R"({"bais": 3})", "assets/Garage.json: unknown field 'bais'"},
        {R"({"horn": "Bell"})", "assets/Garage.json: 'horn': unknown resource 'Bell'"},
        {R"({"horn": "Other"})", "assets/Garage.json: 'horn': resource 'Other' is of another kind"},
        {R"({"bays": 3, "prices": [], "bays": 4})", "assets/Garage.json: 'bays': given twice"},
        {R"({"bays": -1})", "assets/Garage.json: 'bays': -1; a garage has 0 or more"},
        // Refused unread, since it is larger than any that the game reads.
        {fmt::format(R"({{"prices": [{}0]}})", std::string(Resources::kLargestFile, ' ')),
         fmt::format("Garage.json: it holds {} bytes, more than the {} that it may", Resources::kLargestFile + 15,
                     Resources::kLargestFile)}};
    for (const auto& [text, error] : cases) {
        Author(text);
        EXPECT_THAT(Resources::LoadAllData().Error(), HasSubstr(error));
        EXPECT_FALSE(Resources::Load<Garage>("Garage"));
    }
}

TEST_F(DataAssets, AFolderIsReadInTheOrderOfItsFilesEachAsTheKindChosenForIt) {
    // LoadAllData reads the fixture's own Garage too, so without this file its error below could
    // not be empty.
    Author("{}");
    // b is written before a, so that the order checked below cannot come from the order of
    // writing.
    for (const auto& [file, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Sheds/b.json", R"({"bays": 3})"},
                                                                    {"Sheds/a.json", R"({"horn": "Horn"})"},
                                                                    {"Sheds/notes.txt", "not a shed"},
                                                                    {"Barns/boat.json", R"({"bays": 1})"}})
        ASSERT_TRUE(Files::Write(data.Path() / file, text));
    std::vector<std::string> chosen;
    // Gets the name without its extension, and the raw text, from which it may pick a kind or
    // refuse the file.
    const auto choose = [&](const std::string& name, std::string_view text) -> Result<Resources::DataKind> {
        chosen.push_back(name);
        if (name.ends_with("boat")) return Fail("'kind': a {} is no shed", text);
        return Resources::DataOf<Garage>();
    };

    // The files are offered to the chooser during this call, before any LoadAllData. The folder
    // that does not exist adds no names and no error.
    Resources::AddDataFolder("Sheds", choose);
    Resources::AddDataFolder("Nowhere", choose);
    EXPECT_THAT(chosen, ElementsAre("Sheds/a", "Sheds/b"));
    EXPECT_THAT(Resources::NamesIn("Sheds"), ElementsAre("Sheds/a", "Sheds/b"));
    ASSERT_EQ(Resources::LoadAllData().Error(), "");
    EXPECT_EQ(Resources::Load<Garage>("Sheds/b")->bays, 3);
    EXPECT_EQ(Resources::Load<Garage>("Sheds/a")->horn, Resources::Load<Horn>("Horn"));

    // The chooser's refusal is kept and comes out of LoadAllData, with the file's path put before
    // it.
    Resources::AddDataFolder("Barns", choose);
    EXPECT_EQ(Resources::LoadAllData().Error(), R"(assets/Barns/boat.json: 'kind': a {"bays": 1} is no shed)");
    EXPECT_FALSE(Resources::Load<Garage>("Barns/boat"));
}

/// A file meant for a folder, but named so that it would not be read, stops the start rather than being passed over.
TEST(DataFolders, AFileNamedAsIfForItsFolderThatWouldNotBeReadStopsTheStart) {
    const auto choose = [](const std::string&, std::string_view) -> Result<Resources::DataKind> {
        return Resources::DataOf<Garage>();
    };
    // ".json" has nothing before its extension and counts as a misnamed file, although it starts
    // with a dot; the hidden names in the next test just draw a warning.
    for (const char* file : {"Hay.JSON", ".json", "Hay.Json"}) {
        TestWorld world;
        Files::SetAssetFolder(world.data.Path());
        ASSERT_TRUE(Files::Write(world.data.Path() / "Stalls" / "Straw.json", "{}"));
        ASSERT_TRUE(Files::Write(world.data.Path() / "Stalls" / file, "{}"));
        Resources::AddDataFolder("Stalls", choose);
        EXPECT_EQ(Resources::LoadAllData().Error(),
                  fmt::format("assets/Stalls/{}: not read; a file here is read if its name is a name of its own and "
                              "'.json' in small letters, as in Race.json",
                              file));
        Files::SetAssetFolder({});
    }
}

/// A hidden file beside them, as an editor's lock on a file that it has open, is another program's: passed over, and
/// the log says so.
TEST(DataFolders, AHiddenFileIsPassedOverWithAWord) {
    const auto choose = [](const std::string&, std::string_view) -> Result<Resources::DataKind> {
        return Resources::DataOf<Garage>();
    };
    for (const char* file : {".#Straw.json", "._Straw.json", ".Hay.json"}) {
        // A new world for each round: the list of exactly one warning below holds only if the last
        // round's hidden file is gone.
        TestWorld world;
        LogCapture log;
        Files::SetAssetFolder(world.data.Path());
        ASSERT_TRUE(Files::Write(world.data.Path() / "Stalls" / "Straw.json", "{}"));
        // The content would fail to parse, so a successful load shows that the file was not read
        // as data.
        ASSERT_TRUE(Files::Write(world.data.Path() / "Stalls" / file, "not JSON"));
        Resources::AddDataFolder("Stalls", choose);
        EXPECT_TRUE(Resources::LoadAllData()) << file;
        EXPECT_TRUE(Resources::Load<Garage>("Stalls/Straw")) << file;
        EXPECT_THAT(log.warnings,
                    testing::ElementsAre(fmt::format(
                        "assets/Stalls/{}: not read, for a name that starts with a dot is a hidden file's", file)));
        Files::SetAssetFolder({});
    }
}

TEST_F(DataAssets, AnOverrideChangesOneFieldOrNothing) {
    Author(R"({"prices": [1, 2], "horn": "Horn"})");
    // The path is asset, field, then index from 0, so the second price goes from 2 to 2.5. No
    // LoadAllData is needed before it.
    EXPECT_TRUE(Resources::Override("Garage.prices.1=2.5"));
    // Index 2 is one past the end, and an override does not append. In [7, true] the first element
    // is good, yet the 7 must not stay behind when the second fails.
    const std::pair<const char*, const char*> cases[] = {{"Garage=1.5", "not of the form"},
                                                         {"Garage.bays", "not of the form"},
                                                         {"Horn.pitch=1", "unknown data asset 'Horn'"},
                                                         {"Garage.doors=1", "Garage: unknown field 'doors'"},
                                                         {"Garage.prices.2=1", "unknown field 'prices.2'"},
                                                         {"Garage.prices=[7, true]", "'prices.1': expected a number"},
                                                         {"Garage.bays=", "'bays': malformed JSON"},
                                                         {"Garage.bays=-3", "Garage: 'bays': -3; a garage has"}};
    for (const auto& [assignment, error] : cases)
        EXPECT_THAT(Resources::Override(assignment).Error(), HasSubstr(error));
    // Shows that the eight refusals left no trace: bays is still its default 2, and the one
    // accepted price is kept. A resource is written as its name.
    EXPECT_EQ(Json::Write(*Resources::Load<Garage>("Garage")), R"({"bays":2,"prices":[1,2.5],"horn":"Horn"})");
}

}  // namespace
