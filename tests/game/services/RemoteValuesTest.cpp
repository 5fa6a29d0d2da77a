// Remote values: fetched from a loopback server, bounds-checked, cached, and refused
// whole when the answer is too large, not JSON or too slow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/HttpClient.h"
#include "game/level/EndlessSpeedSettings.h"
#include "game/save/SaveManager.h"
#include "game/scenes/Initializer.h"
#include "game/services/Firebase.h"
#include "game/services/RemoteConfigData.h"
#include "game/services/SDKManager.h"
#include "game/ui/ShowRateUs.h"
#include "support/LoopbackServer.h"
#include "support/ServiceFixture.h"

namespace {

using game::Firebase;
using game::RemoteConfigData;
using game::RemoteSource;
using testing_support::LoopbackServer;

// Tests point the settings at a loopback server with UseServer, then call StartAndFetch and read
// what RemoteConfigData has in use. The address has to be written before the start-up: without
// one, nothing is fetched.
class RemoteValuesTest : public testing_support::ServiceFixture {
protected:
    // The start-up's part, then the fetch carried through to the main thread.
    static void StartAndFetch() {
        game::SDKManager::InitializeFirebase();
        RemoteConfigData::Init();
        // The wait makes the checks that follow independent of timing. It also returns after a
        // failed fetch, and when no address is set.
        Firebase::WaitForFetch();
    }
    void UseServer(const LoopbackServer& server) {
        WriteSettings({{"remoteValuesUrl", server.Url("/values.json")}});
    }
};

// What must be in use after one fetch. The step carries its source too, because a 5 by itself
// would not tell a refused answer from a fetched 5.
struct Kept {
    int64_t rateUsFirst;
    double maxSpeed;
    int64_t step;
    RemoteSource stepSource;
};

// refusedWhole marks a body that is unusable as a whole. A body with one bad value still counts as
// fetched: that key keeps its default and the others are taken.
struct FetchCase {
    const char* name;
    std::string body;
    Kept expected;
    bool refusedWhole;
};

TEST_F(RemoteValuesTest, FetchedValuesAreUsedAndCachedOnlyWithinTheirBounds) {
    // 1,048,576 spaces go between a good value and the closing brace. The text stays valid JSON,
    // so its size is the ground for refusing it, and Rate_Us_First must stay 5 although the body
    // says 3.
    const std::string big(1 << 20, ' ');
    for (
        const FetchCase& c : {
            // Keys are judged separately: with speed 10 and step 0, the speed becomes 10 while the
            // step stays 5. The step 4294967296 is 2 to the power 32, which would turn into 0 if
            // cut to 32 bits, so it has to be checked before any narrowing.
            FetchCase{
                "in bounds",
                R"({"Rate_Us_First":3,"Endless_Max_Speed":10,"Endless_Passenger_To_IncreaseSpeed":7})",
                {3, 10, 7, RemoteSource::Fetch},
                false},
            FetchCase{"step count zero",
                      R"({"Endless_Max_Speed":10,"Endless_Passenger_To_IncreaseSpeed":0})",
                      {5, 10, 5, RemoteSource::Default},
                      false},
            FetchCase{"step count beyond 32 bits",
                      R"({"Endless_Passenger_To_IncreaseSpeed":4294967296})",
                      {5, 8, 5, RemoteSource::Default},
                      false},
            FetchCase{"step count as text",
                      R"({"Endless_Passenger_To_IncreaseSpeed":"7"})",
                      {5, 8, 5, RemoteSource::Default},
                      false},
            FetchCase{"speed not finite or negative",
                      R"({"Endless_Max_Speed":-1})",
                      {5, 8, 5, RemoteSource::Default},
                      false},
            FetchCase{"1 MiB",
                      "{\"Rate_Us_First\":3" + big + "}",
                      {5, 8, 5, RemoteSource::Default},
                      true},
            FetchCase{
                "not JSON", "<html>Rate_Us_First=3</html>", {5, 8, 5, RemoteSource::Default}, true},
            FetchCase{"not an object", "[3]", {5, 8, 5, RemoteSource::Default}, true},
        }) {
        SCOPED_TRACE(c.name);
        Restart();
        // The case must begin with nothing cached. Otherwise the speed 10 taken by the first two
        // cases would come back from the cache in the third, which expects the default 8.
        std::filesystem::remove_all(folder / "data");
        Restart();
        LoopbackServer server({200, c.body});
        UseServer(server);
        StartAndFetch();
        EXPECT_EQ(Firebase::DataFetched(), !c.refusedWhole);
        EXPECT_EQ(RemoteConfigData::RateUsFirst().Value(), c.expected.rateUsFirst);
        EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), c.expected.maxSpeed);
        EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Value(), c.expected.step);
        EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Source(),
                  c.expected.stepSource);
        // No body names this key or the next, so both show that absent keys keep their defaults.
        EXPECT_EQ(RemoteConfigData::EndlessPassengerToMaxSpeed().Value(), 400);
        EXPECT_EQ(RemoteConfigData::RateUsFrequency().Value(), 10);
        EXPECT_EQ(game::EndlessSpeedSettings::Current().MaxSpeed, c.expected.maxSpeed)
            << "the endless mode takes what is in use";
        EXPECT_EQ(game::EndlessSpeedSettings::Current().IncreaseSpeedPerPassengerCount,
                  c.expected.step);
        // The name is wrapped in std::string so that texts are compared, not two pointers.
        EXPECT_EQ(warnings.empty(), std::string(c.name) == "in bounds") << "a refusal is logged";
        // What was cached is what was used: a start without the server keeps it.
        Restart();
        // An empty object holds no address, so no new fetch can hide what the cache gives.
        WriteSettings(nlohmann::json::object());
        StartAndFetch();
        EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), c.expected.maxSpeed);
        EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Value(), c.expected.step);
        // No case fetches an 8, so 8 can stand for the default here, while a fetched 10 must now
        // come from the cache.
        EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Source(),
                  c.expected.maxSpeed == 8 ? RemoteSource::Default : RemoteSource::Cache);
        EXPECT_EQ(game::EndlessSpeedSettings::Current().IncreaseSpeedPerPassengerCount,
                  c.expected.step);
    }
}

TEST_F(RemoteValuesTest, AStalledServerIsRefusedWhileTheGamePlaysOn) {
    LoopbackServer server({200, "{}", true});
    UseServer(server);
    // StartAndFetch would wait for the fetch, and the frames below have to run while it is still
    // open.
    game::SDKManager::InitializeFirebase();
    RemoteConfigData::Init();
    // The run goes on while the fetch waits: frames pass, the values in use are there.
    LoadScene(60);
    Frames(30);
    EXPECT_EQ(engine::SceneManager::ActiveScene().BuildIndex(), 60);
    EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), 8);
    Firebase::WaitForFetch();
    EXPECT_FALSE(Firebase::DataFetched());
    EXPECT_FALSE(Firebase::FetchingDependencies());
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("no answer within 5000 ms"), std::string::npos)
        << warnings.back();
    EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Source(), RemoteSource::Default);
}

TEST_F(RemoteValuesTest, WithTheServerGoneTheCachedValuesStay) {
    std::string url;
    {
        // The server ends with this block. Its address is copied out first, so the next start asks
        // a place where it no longer answers.
        LoopbackServer server({200, R"({"Endless_Max_Speed":12})"});
        UseServer(server);
        url = server.Url("/values.json");
        StartAndFetch();
        EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), 12);
    }
    Restart();
    WriteSettings({{"remoteValuesUrl", url}});
    StartAndFetch();
    EXPECT_FALSE(Firebase::DataFetched());
    EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), 12);
    EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Source(), RemoteSource::Cache);
    EXPECT_EQ(warnings.size(), 1u) << "the failed fetch is told once";
}

TEST_F(RemoteValuesTest, CachedValuesAreCheckedLikeFetchedOnesAndLoggedOnce) {
    // These go straight into the save under the keys a fetch uses, past the check made on an
    // answer. The step 0 is too small and 1e300 is a finite double but out of bounds, while 3 is
    // acceptable, so two warnings are due.
    game::SaveManager::SaveLocal("Endless_Passenger_To_IncreaseSpeed", int64_t{0});
    game::SaveManager::SaveLocal("Endless_Max_Speed", 1e300);
    game::SaveManager::SaveLocal("Rate_Us_First", int64_t{3});
    Restart();
    EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Value(), 5);
    EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Source(), RemoteSource::Default);
    EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), 8);
    EXPECT_EQ(RemoteConfigData::RateUsFirst().Value(), 3);
    EXPECT_EQ(RemoteConfigData::RateUsFirst().Source(), RemoteSource::Cache);
    EXPECT_EQ(warnings.size(), 2u);
    // A fetch with the same bad step adds no second line for that key.
    LoopbackServer server({200, R"({"Endless_Passenger_To_IncreaseSpeed":-3})"});
    UseServer(server);
    StartAndFetch();
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Value(), 5);
}

TEST_F(RemoteValuesTest, ALateSubscriberIsCalledAloneAndOnce) {
    // An empty object is a valid answer: it brings no value, yet subscribers are still called.
    LoopbackServer server({200, "{}"});
    UseServer(server);
    int early = 0, late = 0;
    Firebase::SubscribeDataFetched([&] { ++early; });
    StartAndFetch();
    EXPECT_EQ(early, 1);
    // The fetch is over by now and nothing runs before the check, so the call has to come from
    // within SubscribeDataFetched.
    Firebase::SubscribeDataFetched([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 1) << "earlier subscribers are not called again";
}

TEST_F(RemoteValuesTest, WithoutAnAddressNothingIsFetchedAndTheDefaultsHold) {
    // Having no settings is a normal state: the start-up completes, the wait returns and no
    // warning is logged.
    StartAndFetch();
    EXPECT_TRUE(Firebase::Initialized());
    EXPECT_FALSE(Firebase::DataFetched());
    EXPECT_EQ(RemoteConfigData::RateUsFirst().Value(), 5);
    EXPECT_EQ(RemoteConfigData::RateUsFrequency().Value(), 10);
    EXPECT_EQ(RemoteConfigData::EndlessMaxSpeed().Value(), 8);
    EXPECT_EQ(RemoteConfigData::EndlessPassengerToMaxSpeed().Value(), 400);
    EXPECT_EQ(RemoteConfigData::EndlessPassengerToIncreaseSpeed().Value(), 5);
    EXPECT_FALSE(game::SDKManager::SocialSdkInitialized());
    EXPECT_FALSE(game::SDKManager::AttributionSdkInitialized());
    EXPECT_TRUE(warnings.empty());
}

TEST(HttpClientTest, OnlyHttpsLeavesTheMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // Plain http passes for loopback hosts and fails for another host. One case has a host name
    // that merely begins with the loopback address, which a prefix comparison would let through.
    // The ftp case shows that a loopback host is not enough without the right scheme.
    for (Case c : {Case{"https://config.example.com/values.json", true},
                   Case{"http://127.0.0.1:8080/v", true}, Case{"http://localhost/v", true},
                   Case{"http://[::1]:9/v", true}, Case{"http://config.example.com/v", false},
                   Case{"http://127.0.0.1.example.com/v", false}, Case{"file:///etc/passwd", false},
                   Case{"ftp://127.0.0.1/v", false}, Case{"not a url", false}}) {
        std::string reason;
        EXPECT_EQ(engine::HttpClient::Allowed(c.url, reason), c.allowed) << c.url;
        // A reason is given exactly when the address is refused.
        EXPECT_EQ(reason.empty(), c.allowed) << c.url;
    }
}

TEST_F(RemoteValuesTest, AnAddressThatMayNotBeUsedIsNeverFetched) {
    WriteSettings({{"remoteValuesUrl", "http://config.example.com/values.json"}});
    StartAndFetch();
    EXPECT_TRUE(Firebase::ErrorDetected());
    EXPECT_FALSE(Firebase::DataFetched());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(RemoteValuesTest, ABrokenSettingsFileIsRefusedWithoutQuotingTheKey) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // This key has 32 characters, as the accepted one below has, yet it is refused, so length is
    // not all that counts: it contains lowercase letters. Its first six letters are what the error
    // text is searched for.
    const std::string canary = "CANARYabc0123456789ABCDEFGHIJKLM";
    // A misspelt field is an error rather than ignored, so a typing slip cannot silently switch a
    // service off.
    for (const Case& c :
         {Case{R"({"remoteValuesUrl": 3})", "remoteValuesUrl: expected a text"},
          Case{R"({"remoteValueUrl": "https://x"})", "remoteValueUrl: unknown field"},
          Case{R"({"attributionKey": ")" + canary + "\"}", "attributionKey: expected 32"},
          Case{"{", "not valid JSON"}}) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Read opens it.
        std::ofstream(SettingsFile()) << c.text;
        std::string error;
        EXPECT_FALSE(game::ServiceSettings::Read(SettingsFile(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("CANARY"), std::string::npos) << error;
    }
    std::string error;
    std::ofstream(SettingsFile()) << R"({"attributionKey": "A1B2C3D4E5F6G7H8I9J0K1L2M3N4O5P6"})";
    auto settings = game::ServiceSettings::Read(SettingsFile(), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->attributionKey, "A1B2C3D4E5F6G7H8I9J0K1L2M3N4O5P6");
    EXPECT_TRUE(game::ServiceSettings::Read(folder / "absent.json", error))
        << "no file, no services";
}

// The start-up hands the rating prompt its thresholds (cached or default at once, fetched
// ones when they come) and the store address of the services' settings.
TEST_F(RemoteValuesTest, TheStartUpTellsTheRatingPromptItsThresholdsAndStore) {
    // Both numbers differ from the defaults 5 and 10, so finding them in the prompt shows that the
    // fetched ones arrived.
    LoopbackServer server({200, R"({"Rate_Us_First":3,"Rate_Us_Frequency":7})"});
    WriteSettings({{"remoteValuesUrl", server.Url("/values.json")},
                   {"storeUrl", "https://store.example/tramvale"}});
    // This one call has to start the services and the fetch by itself; the test makes no other
    // start-up call.
    game::Initializer::LoadBasicStuff();
    Firebase::WaitForFetch();
    EXPECT_EQ(game::ShowRateUs::First(), 3);
    EXPECT_EQ(game::ShowRateUs::Interval(), 7);
    EXPECT_EQ(game::ShowRateUs::StoreAddress(), "https://store.example/tramvale");
}

}  // namespace
