/*
 * Plays the multiplayer lobby against a real server in the same process, with the game's own
 * client on one side and a client without a scene on the other. Until lets real time pass for the
 * network while game time stands still; Advance moves game time for countdowns, cooldowns and
 * fading lines. The fixture loads the scene, starts the server and gives its address to both
 * clients, which has to happen before either connects. Tests then enter through the marker, the
 * start screen or the network manager.
 */
#include <thread>

#include "content/rooms/Rooms.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Utf8.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_ChatManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/UI/Ostrel_UI_ChatPanel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerIngame.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"
#include "game/Scripts/UI/Ostrel_UI_NametagManager.h"
#include "online/client/Network.h"
#include "tests/game/GameplayTest.h"
#include "tests/kit/HeldPort.h"
#include "vehicle/Scripts/Motra.h"

using namespace testing;

namespace {

// Lies 40 ahead of the spawn, so that the car does not start inside the marker.
constexpr Vec3 kMarker{100, 0, 40};

/// Another player, without a scene: it can send anything.
struct Stranger : RoomClient {
    using RoomClient::SendToRoom;
};

/// A gameplay scene with the lobby and the room's screens, and a real server.
class Lobby : public GameplayTest {
protected:
    Lobby() {
        // The earlier function is captured by value, because the assignment replaces it and a call
        // by name would run this one again. The lobby goes in before the gameplay objects, the
        // room screens after them.
        furnish = [gameplay = furnish] {
            AddLobby({kMarker});
            gameplay();
            AddRoomScreens();
        };
        // Comes after the new furnish, so that the scene is built with the lobby in it.
        LoadScene();
        Ostrel_SaveGameManager::LoadedData().tutorialsSkipped = true;
        // Port 0 lets the system pick a free one, so the address has to be read back from the
        // running server.
        server.emplace(RoomServer::Settings{.address = {.port = 0}});
        Net().settings->server = stranger.settings->server = server->Address().Text();
        // The tag in the name lets the tests see that names are shown literally and not read as
        // markup.
        stranger.SetNickname("<b>Rex");
    }

    static Ostrel_UI_MultiplayerPanel& Panel() { return *Scenes::Find<Ostrel_UI_MultiplayerPanel>(); }
    static Ostrel_Marker_Multiplayer& Marker() { return *Game().GetAllMultiplayerMarkers().at(0); }
    static Ostrel_NetworkManager& Manager() { return *Ostrel_NetworkManager::Instance(); }
    static Ostrel_UI_ChatPanel& Chat() { return *Ostrel::GetChatPanel(); }

    /// Game time stands still meanwhile, so that nothing depends on how long the server takes.
    void Until(const std::function<bool()>& condition) {
        // Gives up after 30000 rounds of at least 1 ms, so 30 s or more. The stranger has no scene
        // to update it and is updated by hand; the frame of length 0 serves the game's client.
        for (int tries = 0; tries < 30000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stranger.Update();
            world->RunFrame(0);
        }
        // Asks once more, so a condition must bear being called repeatedly. A failure leaves only
        // Until and the test goes on, so a test must check again before it uses what it waited
        // for.
        ASSERT_TRUE(condition());
    }
    // The car jumps there without driving, and the 0.3 s let the marker notice it.
    void DriveTo(Vec3 place) {
        Motra::Transport(&Car(), place, {});
        Advance(0.3);
    }
    void OpenByMarker() {
        AwaitStart();
        DriveTo(kMarker);
    }
    // The preference has to be set before the scene loads. The scene then opens with the lobby and
    // without a player, so Player() and Car() cannot be used until the lobby is left.
    void OpenAtStart() {
        Ostrel::SetPreferMultiplayer(true);
        LoadScene();
        Advance(0.3);
    }
    // Needs the panel open already. It calls the button's handler directly, without a pointer.
    void Enter() {
        Panel().confirmEnterButton->onClick();
        Until([] { return Net().InLobby(); });
    }
    // Creates the room if nobody has, and the options matter only then; otherwise it joins. Each
    // request waits for the one before, since a client that is not ready cannot enter a room.
    void StrangerEnters(const std::string& room, const RoomOptions& options = {}) {
        stranger.Connect();
        Until([&] { return stranger.IsReady(); });
        stranger.JoinOrCreateRoom(room, options);
        Until([&] { return stranger.InRoom(); });
    }
    // The stranger goes first and so creates the room, because the game then asks to join it and
    // not to create it.
    void MeetStranger() {
        AwaitStart();
        StrangerEnters("Room");
        Manager().ConnectToService();
        Until([] { return Net().IsReady(); });
        Manager().JoinRoom("Room");
        Until([] { return Net().InRoom(); });
    }
    static std::vector<std::string> TextsUnder(const SceneObject& parent) {
        std::vector<std::string> texts;
        for (const Label* label : parent.GetAllInChildren<Label>()) texts.push_back(label->PlainText());
        return texts;
    }

    Stranger stranger;
};

}  // namespace

TEST_F(Lobby, AStartInTheLobbyEndsInSinglePlayerHoweverItFails) {
    // The order matters: the fourth ending destroys the server, which the endings before it need
    // and the last one must not find.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancelled", [&] { Tap(*Panel().confirmCancelButton); }},
        {"backed out", [&] { Enter(), Panel().backButton->onClick(); }},
        {"no such room",
         [&] {
             Enter();
             Panel().roomCodeInput->SetText("Nowhere");
             Panel().confirmJoinButton->onClick();
         }},
        {"server closed", [&] { Enter(), server.reset(); }},
        {"no server",
         [&] {
             Net().settings->timeout = 0.2f;
             Panel().confirmEnterButton->onClick();
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        OpenAtStart();
        // Nobody may drive before the lobby has ended, or the fallback would have nothing to
        // prove.
        ASSERT_FALSE(Game().player);
        end();
        // Waits for all three together, since the player, the connection and the panel need not
        // change in the same frame.
        Until([] { return Game().player && !Net().IsConnected() && !Panel().IsOpen(); });
        AwaitStart();
        EXPECT_TRUE(Player().CanControl());
        // A fallback that ran twice would leave a second player in the scene.
        EXPECT_THAT(Scenes::FindAll<Ostrel_Player>(), SizeIs(1));
        EXPECT_FALSE(Manager().IsMultiplayer() || Panel().loadingPanel->IsActive());
    }
}

TEST_F(Lobby, APortInUseByAnotherProgramIsNamedToThePlayer) {
    const std::pair<const char*, std::function<void()>> openings[] = {{"by the marker", [&] { OpenByMarker(); }},
                                                                      {"at the start", [&] { OpenAtStart(); }}};
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        // Holds the port for the whole round and frees it at the end, so each round fails on a
        // port of its own.
        const HeldPort held;
        Net().settings->server = "";
        Net().settings->localPort = held.Port();
        open();
        Panel().confirmEnterButton->onClick();
        // Either wording ends the wait, so a wrong message fails the check below with its text and
        // not as a mere time-out.
        Until([] {
            return Toasts().find("UDP port") != std::string::npos || Toasts().find("internet") != std::string::npos;
        });
        EXPECT_THAT(Toasts(), AllOf(HasSubstr(fmt::format("UDP port {} is in use by another program.", held.Port())),
                                    Not(HasSubstr("internet")), Not(HasSubstr("Connection failed"))));
        Until([] { return !Net().IsConnected() && !Panel().IsOpen(); });
        // Otherwise the second round would find the first one's message and stop waiting at once.
        Ostrel_UI_Informer::Instance()->ClearQueue();
    }
}

TEST_F(Lobby, AServerThatTurnsThisAddressAwaySaysWhenToComeBack) {
    // A server that takes one connection from an address at once, and one more each 4 s: the stranger holds it.
    server.emplace(RoomServer::Settings{.address = {.port = 0}, .limits = {.hostConnections = {0.25, 1}}});
    // The new server has a port of its own, so both clients need the new address before they
    // connect.
    Net().settings->server = stranger.settings->server = server->Address().Text();
    stranger.Connect();
    // The stranger has to be connected before the game tries, for it uses up the one connection
    // that is allowed at once.
    Until([&] { return stranger.IsReady(); });
    OpenByMarker();
    Panel().confirmEnterButton->onClick();
    Until([] { return Toasts().find("busy") != std::string::npos || Toasts().find("internet") != std::string::npos; });
    Until([] { return !Net().IsConnected() && !Panel().IsOpen(); });
    EXPECT_THAT(Toasts(), AllOf(testing::ContainsRegex("Server is busy\\. Please try again in [12] s\\."),
                                Not(HasSubstr("internet")), Not(HasSubstr("full")), Not(HasSubstr("failed"))));
    EXPECT_EQ(Net().LastDisconnectCause(), DisconnectCause::ServerBusy);
}

TEST_F(Lobby, TheMarkerUsesTheChosenRegionAndComesBackAfterALostConnection) {
    Ostrel_SaveGameManager::LoadedData().preferredRegion = "JP";
    OpenByMarker();
    EXPECT_EQ(Panel().regionDropdown->SelectedText(), "JP - Japan");
    // The saved region only sets the first choice. What the list shows on entering is what counts,
    // and its entry 2 is "eu".
    Panel().regionDropdown->SetValue(2);
    Enter();
    EXPECT_EQ(Net().Region(), "eu");

    server.reset();
    Until([] { return !Panel().IsOpen(); });
    // Even after the whole cooldown the marker stays shut while the car is inside, or it would
    // open the panel again as soon as it closed.
    Advance(Marker().markerCooldown + 1);
    EXPECT_TRUE(Marker().markerOnCooldown) << "the car still stands in it";
    // Leaving and coming back is what makes the marker ask again.
    DriveTo(kSpawn);
    Advance(0.5);
    DriveTo(kMarker);
    EXPECT_TRUE(Panel().IsOpen());
}

TEST_F(Lobby, TheMarkerTurnsAPlayerOnAMissionAway) {
    AwaitStart();
    // Started before the drive, so the marker finds a mission under way when the car arrives; it
    // must answer with a toast alone.
    StartTheMission();
    DriveTo(kMarker);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_THAT(Toasts(), HasSubstr("Complete or cancel current mission first!"));
}

/// A name that holds nothing to show.
class BlankName : public Lobby, public testing::WithParamInterface<const char*> {};

TEST_P(BlankName, QuickJoinsARoomForPlayer) {
    // Written straight to the manager, past the checks that the menu and the save make of a name.
    Manager().playerName = GetParam();
    OpenByMarker();
    Enter();
    Panel().quickJoinButton->onClick();
    Until([] { return Net().InRoom(); });
    // A failed Until does not stop the test, and the next line dereferences the current room.
    ASSERT_TRUE(Net().InRoom());
    // "Player" takes the place of the blank name, followed by a number from 1000 to 9999.
    EXPECT_THAT(Net().CurrentRoom()->name, MatchesRegex("Player's Room [1-9][0-9]{3}"));
}

// The suffix comes from the first character: the terminator of the empty name gives "Empty", a
// space gives "Spaces".
INSTANTIATE_TEST_SUITE_P(, BlankName, testing::Values("", "   "),
                         [](const auto& info) { return info.param[0] ? "Spaces" : "Empty"; });

TEST_F(Lobby, QuickJoinPassesOverRoomsOfAnotherSizeAndTheListOverFullOnes) {
    // Only "scene" is among the lobby keys below, so it is the one property that the room list
    // gets; its 2 is shown as "CityNight".
    const NetProperties properties{{"gameStarted", true}, {"missionType", std::string("FreeRoam")}, {"scene", 2}};
    StrangerEnters("<b>Four", {.maxPlayers = 4, .properties = properties, .lobbyKeys = {"scene"}});
    OpenByMarker();
    Enter();
    Panel().browseRoomsButton->onClick();
    EXPECT_THAT(TextsUnder(*Panel().roomListContainer), ElementsAre("<b>Four", "1/4", "CityNight", "Join"));

    // The room for four is open and has space, but quick join looks for another size, so it makes
    // a room named after the player.
    Panel().quickJoinButton->onClick();
    Until([] { return Net().InRoom(); });
    EXPECT_THAT(Net().CurrentRoom()->name, MatchesRegex(Ostrel::GetPlayerName() + "'s Room [1-9][0-9]{3}"));
    Advance(3);
    EXPECT_FALSE(Panel().IsOpen() || Marker().Object().IsActive());

    // The marker comes back under the car, and must not ask again over the open menu.
    stranger.LeaveRoom();
    // The client has to be back from the old room before it can create the next one.
    Until([&] { return stranger.State() == ClientState::ConnectedToServer; });
    // One place, taken by its creator, makes the room full from the start.
    stranger.CreateRoom("Full", {.maxPlayers = 1});
    Panel().leaveRoomButton->onClick();
    // Waits until "<b>Four" has gone from the list, which it does once its only member has left,
    // and "Full" has come.
    Until([] { return Net().RoomList().size() == 1 && Net().RoomList()[0].name == "Full"; });
    Advance(1.5);
    EXPECT_FALSE(Panel().multiplayerConfirmPanel->IsActive());
    Tap(*Panel().browseRoomsButton);
    // The client still knows of the full room, so it is the panel that leaves it out.
    EXPECT_EQ(Panel().noRoomsText->GetText(), "No available rooms found.");
}

TEST_F(Lobby, APrivateRoomIsUnlistedAndABlankNameLocksNothing) {
    OpenByMarker();
    Enter();
    Tap(*Panel().createRoomButton);
    // The refusal must leave the form usable: the same button creates the room once a proper name
    // is in.
    Panel().roomNameInput->SetText("   ");
    Tap(*Panel().confirmCreateButton);
    EXPECT_THAT(Toasts(), HasSubstr("Please enter a room name!"));

    Panel().roomNameInput->SetText(" Den ");
    Tap(*Panel().privateRoomToggle);
    // A tap near the far end of the slider picks the largest size, 20.
    Tap(*Panel().maxPlayersSlider, 0.999f);
    Tap(*Panel().confirmCreateButton);
    Until([] { return Net().InRoom(); });
    const RoomInfo& room = *Net().CurrentRoom();
    // The spaces around "Den" are gone, and being private shows as not visible.
    EXPECT_EQ(std::tie(room.name, room.maxPlayers, room.visible), std::tuple("Den", 20, false));
    EXPECT_EQ(room.properties.Get<std::string>("creatorName"), Ostrel::GetPlayerName());
}

TEST_F(Lobby, MarkerOccupancyFollowsEverybodysProperty) {
    std::vector<std::pair<int, int>> changes;
    Manager().OnMarkerPlayerCountChanged.Subscribe(this, [&](int marker, int n) { changes.emplace_back(marker, n); });
    // Waits for as many changes as expected, then takes the list and leaves it empty. Each step
    // thus compares only what came since the last one, and a change too many shows up here or in
    // the next step.
    const auto expect = [&](std::vector<std::pair<int, int>> expected) {
        Until([&] { return changes.size() >= expected.size(); });
        EXPECT_EQ(std::exchange(changes, {}), expected);
    };
    MeetStranger();

    // The property is a list of marker numbers. The "x" is passed over, and the changes are
    // reported in ascending order, 7 before 12.
    stranger.SetPlayerProperties({{"m", std::string("12,x,7")}});
    expect({{7, 1}, {12, 1}});
    // Registering somebody else must do nothing, so no change for marker 5 is expected. Only the
    // game's own entry counts, which makes two in marker 7.
    Manager().RegisterPlayerInMarker(5, stranger.LocalActor());
    Manager().RegisterPlayerInMarker(7, Net().LocalActor());
    expect({{7, 2}});
    // Marker 7 is in the old list and the new one, so only 12 is reported.
    stranger.SetPlayerProperties({{"m", std::string("7")}});
    expect({{12, 0}});
    // Leaving takes the stranger out of the count without a last message about its markers.
    stranger.Disconnect();
    expect({{7, 1}});
    EXPECT_THAT(Manager().GetPlayersInMarker(7), ElementsAre(Net().LocalActor()));
    Manager().ClearMarkerTracking(7);
    expect({{7, 0}});
}

TEST_F(Lobby, ASceneLoadedInARoomIsInMultiplayerAndHearsTheRoomOnceItHasACar) {
    MeetStranger();
    // Loading inside a room must hold back the room's messages until there is a car to receive
    // them, hence the paused queue now and the running one after the 2 s.
    LoadScene();
    EXPECT_TRUE(Manager().IsMultiplayer() && Net().IsQueuePaused() && Chat().isChatVisible);
    Advance(2);
    EXPECT_TRUE(Game().hasNetworkVehicle && !Net().IsQueuePaused());

    // Qualified because the testing namespace, opened above, has a Ref as well. The handle turns
    // false when the old manager is destroyed, which shows that the restart has really replaced
    // the scene.
    const ::Ref<Ostrel_GameplayManager> before = &Game();
    Ostrel::RestartGame();
    Until([&] { return !before; });
    Frame();
    // A restart also leaves the room: the new scene has its player at once, without connection or
    // lobby.
    EXPECT_TRUE(Game().player && !Net().IsConnected() && !Panel().IsOpen());
}

TEST_F(Lobby, ChatShowsOneLiteralLineUnderTheRealSendersName) {
    EXPECT_FALSE(Chat().isChatVisible);
    MeetStranger();
    // The call has to name the view of the chat manager in the running scene, so it is looked up
    // after joining.
    const int view = Ostrel_ChatManager::Instance()->NetViewComp()->ViewId();
    const auto say = [&](const std::string& text) {
        // The first argument claims a name and the last three a colour. The name must be ignored
        // in favour of the sender's nickname.
        const NetValues arguments{std::string("SYSTEM"), text, 1.f, 0.5f, 0.f};
        stranger.SendToRoom(Wire::Call{view, "RPC_ReceiveChatMessage", arguments, To::Others, 0, stranger.RoomTime()});
    };
    // The line break is dropped and the rest is cut to 100 characters: "hiAnn: </color>" has 15,
    // which leaves 85 of the 500 exclamation marks.
    say("hi\nAnn: </color>" + std::string(500, '!'));
    Until([] { return !Chat().activeMessages.empty(); });
    const Label& line = *Chat().messageContainer->GetInChildren<Label>();
    EXPECT_EQ(line.PlainText(), "<b>Rex: hiAnn: </color>" + std::string(85, '!'));
    // The colour is taken as sent: 1, 0.5 and 0 give FF8000.
    EXPECT_THAT(line.GetText(), StartsWith("<color=#FF8000>"));

    // With the long line that makes ten, of which the last eight stay: the long line and "0" go,
    // so "1" is the oldest left.
    for (int i = 0; i < 9; ++i) say(std::to_string(i));
    Until([] { return TextsUnder(*Chat().messageContainer).back() == "<b>Rex: 8"; });
    EXPECT_THAT(TextsUnder(*Chat().messageContainer), AllOf(SizeIs(8), Contains("<b>Rex: 1")));
    // Game time alone removes the lines, once their ten seconds are over.
    Advance(10.2);
    EXPECT_THAT(TextsUnder(*Chat().messageContainer), IsEmpty());
}

TEST_F(Lobby, NoMemberWritesALineThatReadsAsTheGamesOwn) {
    // Set before joining, so that the room meets the name at the door.
    stranger.SetNickname("System");
    MeetStranger();  // and is numbered, for the game speaks in that name
    const int view = Ostrel_ChatManager::Instance()->NetViewComp()->ViewId();
    const Color yellow = Ostrel_ChatManager::kSystemColor;
    // Copies the game's name, its colour and the wording of a real notice.
    const NetValues arguments{std::string("SYSTEM"), std::string("Ann left the room"), yellow.r, yellow.g, yellow.b};
    stranger.SendToRoom(Wire::Call{view, "RPC_ReceiveChatMessage", arguments, To::Others, 0, stranger.RoomTime()});
    Until([] { return !Chat().activeMessages.empty(); });
    // Brings a genuine notice next to the forged one, to be compared with it.
    stranger.LeaveRoom();
    Until([] { return Chat().activeMessages.size() == 2; });

    std::vector<std::string> lines;
    // The raw text is read here, not the plain one, because the colours are what tells the two
    // lines apart.
    for (const Label* label : Chat().messageContainer->GetAllInChildren<Label>()) lines.push_back(label->GetText());
    // The forged line gets white in place of the system's yellow, and the number that sets its
    // sender apart.
    EXPECT_THAT(lines, ElementsAre("<color=#FFFFFF>System (2):</color> Ann left the room",
                                   "<color=#FFEB04>SYSTEM:</color> <color=#80D1FF>System (2)</color> left the room"));
}

TEST_F(Lobby, AMembersNameStandsApartFromTheGamesOwnWords) {
    // The game enters first this time, since only a member who is already there is told that
    // somebody joins.
    AwaitStart();
    Manager().ConnectToService();
    Until([] { return Net().IsReady(); });
    Manager().JoinOrCreateRoom("Room");
    Until([] { return Net().InRoom(); });
    const std::string name = "<color=#80D1FF>Bob left the room. Ann</color>";
    // The nickname itself reads like a notice. The colour has to enclose all of it, so that the
    // game's own words begin only after the closing tag.
    stranger.SetNickname("Bob left the room. Ann");
    StrangerEnters("Room");
    Until([] { return !Chat().activeMessages.empty(); });
    EXPECT_THAT(Toasts(), HasSubstr(name + " joined the game."));
    stranger.LeaveRoom();
    Until([] { return Chat().activeMessages.size() == 2; });

    std::vector<std::string> lines;
    for (const Label* label : Chat().messageContainer->GetAllInChildren<Label>()) lines.push_back(label->GetText());
    EXPECT_THAT(lines, ElementsAre("<color=#FFEB04>SYSTEM:</color> " + name + " joined the room",
                                   "<color=#FFEB04>SYSTEM:</color> " + name + " left the room"));
}

TEST_F(Lobby, EveryNameIsDrawnInLettersThatTheGameHas) {
    // Romanised when it is saved, so whatever uses the name later gets the readable form.
    Ostrel::SetPlayerName("अनिल");
    EXPECT_EQ(Ostrel::GetPlayerName(), "anila") << "the player reads their own name as others do";
    AwaitStart();
    Manager().ConnectToService();
    Until([] { return Net().IsReady(); });
    Manager().JoinOrCreateRoom("さくら's Room");
    Until([] { return Net().InRoom(); });
    stranger.SetNickname("さくら");
    StrangerEnters("sakura's Room");  // the room that the game made, under the name that the room list shows
    // Only a shared room brings the notice of the arrival, so this also shows that both names led
    // to the same room.
    Until([] { return !Chat().activeMessages.empty(); });
    const int view = Ostrel_ChatManager::Instance()->NetViewComp()->ViewId();
    const NetValues arguments{std::string("さくら"), std::string("hi"), 1.f, 1.f, 1.f};
    stranger.SendToRoom(Wire::Call{view, "RPC_ReceiveChatMessage", arguments, To::Others, 0, stranger.RoomTime()});
    Until([] { return Chat().activeMessages.size() == 2; });
    // Opens the player list, which then gets some time to fill.
    Press("Tab");
    Advance(1.1);

    EXPECT_THAT(Toasts(), HasSubstr("sakura"));
    EXPECT_THAT(TextsUnder(*Chat().messageContainer), ElementsAre(HasSubstr("sakura"), "sakura: hi"));
    EXPECT_THAT(TextsUnder(*Ostrel_UI_MultiplayerIngame::Instance()->playerListContent),
                AllOf(Contains(HasSubstr("anila")), Contains(HasSubstr("sakura"))));
    EXPECT_THAT(Ostrel_UI_MultiplayerIngame::Instance()->roomNameText->PlainText(), EndsWith("sakura's Room"));
    // The typeface has a glyph for each letter of each text that holds a member's name.
    for (const Label* label : Scenes::FindAll<Label>()) {
        const std::string text = label->PlainText();
        // Other labels are passed over; the test speaks only for texts that hold one of the two
        // names.
        if (text.find("sakura") == std::string::npos && text.find("anila") == std::string::npos) continue;
        SCOPED_TRACE(text);
        // Index 0 is the glyph that a typeface draws for a letter it does not have.
        for (const char32_t code : Utf8::Decode(text)) EXPECT_NE(Service<Fonts>().Find(code, false).index, 0);
    }
}

// What repeats a typed room name shows the room as the room list does, and a member's chat line reads as their field
// drew it: never a box.
TEST_F(Lobby, ATypedRoomNameAndChatLineAreShownInLettersThatTheGameHas) {
    OpenByMarker();
    Enter();
    Tap(*Panel().createRoomButton);
    // Clears what the field offers by itself, so that the typed name stands alone.
    Panel().roomNameInput->SetText("");
    Tap(*Panel().roomNameInput);
    // Typed and not set, because it is the typing that turns the letters into ones that can be
    // drawn.
    SimulatedInput::Type("张伟's Room");
    Frame();
    const std::string room = "zh\u0101ng w\u011bi's Room";
    EXPECT_EQ(Panel().roomNameInput->label->GetText(), room);
    Tap(*Panel().confirmCreateButton);
    // Read before waiting for the room, while the loading text still speaks of creating it.
    EXPECT_EQ(Panel().loadingText->GetText(), "Creating room: " + room);
    Until([] { return Net().InRoom(); });
    EXPECT_EQ(Net().CurrentRoom()->name, room);
    EXPECT_THAT(Toasts(), HasSubstr("Creating room: " + room));

    // Uses the romanised name, which is the one the server knows the room by.
    StrangerEnters(room);
    Until([] { return !Chat().activeMessages.empty(); });
    const int view = Ostrel_ChatManager::Instance()->NetViewComp()->ViewId();
    // Sent in the original letters, so the conversion has to happen where the line is received.
    const NetValues arguments{std::string("Rex"), std::string("你好, 张伟"), 1.f, 1.f, 1.f};
    stranger.SendToRoom(Wire::Call{view, "RPC_ReceiveChatMessage", arguments, To::Others, 0, stranger.RoomTime()});
    Until([] { return Chat().activeMessages.size() == 2; });
    EXPECT_THAT(TextsUnder(*Chat().messageContainer), Contains("<b>Rex: n\u01d0 h\u01ceo, zh\u0101ng w\u011bi"));
    // Looks at the letters as they are laid out in every label of the scene, not just in those
    // that hold a name.
    for (Label* label : Scenes::FindAll<Label>()) {
        SCOPED_TRACE(label->GetText());
        for (const TextBlock::Letter& letter : label->Block().Letters()) EXPECT_NE(letter.glyph.index, 0);
    }
}

TEST_F(Lobby, EscapeDropsALineWithoutPausingAndTheSendButtonSendsOne) {
    MeetStranger();
    // Gives the room panel time to go away before the keys are meant for the chat.
    Advance(3);
    // Return opens the line and Escape must be used up by closing it, or the same key would bring
    // up the options as well.
    Press("Return");
    SimulatedInput::Type("never mind");
    Press("Escape");
    EXPECT_FALSE(Chat().isChatActive || Hud().optionsPanel->IsActive());

    Tap(*Chat().inputField);
    SimulatedInput::Type("hello");
    Frame();
    Tap(*Chat().sendButton);
    // One line only: the text dropped with Escape was neither sent nor left in the field before
    // "hello".
    EXPECT_THAT(TextsUnder(*Chat().messageContainer), ElementsAre(Ostrel::GetPlayerName() + ": hello"));
}

TEST_F(Lobby, TheRatesAreClampedUntilAVehicleStarts) {
    // In the lobby 5 is raised to 10 and 50 lowered to 10. Once the cancelled lobby gives way to a
    // single-player car, both settings apply as they were written.
    Ostrel_Settings::Instance()->networkSendRate = 5;
    Ostrel_Settings::Instance()->networkSerializationRate = 50;
    OpenAtStart();
    EXPECT_EQ(std::pair(Net().sendRate, Net().serializationRate), std::pair(10, 10));
    Tap(*Panel().confirmCancelButton);
    Frame();
    EXPECT_EQ(std::pair(Net().sendRate, Net().serializationRate), std::pair(5, 50));
}

TEST(Nametags, FadeInAndOutWithDistance) {
    // Needs no scene, since the opacity follows from the distance and the default settings alone.
    const Ostrel_UI_NametagManager tags;
    // 15 and 65 are the middles of the two fades, at half opacity. 8 and 90 lie beyond their outer
    // ends and must give exactly 0, not a negative value.
    for (const auto& [metres, opacity] : {std::pair(8, 0.f), {15, 0.5f}, {20, 1}, {50, 1}, {65, 0.5f}, {90, 0}})
        EXPECT_FLOAT_EQ(tags.OpacityAt(metres), opacity) << metres;
}
