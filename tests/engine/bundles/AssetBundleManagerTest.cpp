/*
 * Runs the bundle manager against a local web server, a scripted delivery service, packed files
 * and a cache folder, and checks where a bundle comes from and when it is unloaded. Publish() puts
 * an archive and the manifest that names it on the server, Initialize() starts a fresh manager,
 * and Get() runs frames until that manager hands over a bundle or null. Cache files outlast a
 * manager, so a case that counts downloads has to mind what earlier steps left there.
 */
#include "engine/bundles/AssetBundleManager.h"

#include "engine/bundles/AssetDelivery.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "server/content/ContentRoutes.h"
#include "server/site/Site.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Gives its answers in turn, and stalls once they have run out.
struct ScriptedDelivery : AssetDelivery {
    Future<Answer> Retrieve(const std::string&, std::function<void(float)>) override {
        const Promise<Answer> promise;
        if (asked < answers.size()) {
            promise.Set(answers[asked]);
        }
        ++asked;
        return promise.GetFuture();
    }

    Future<bool> ShowCellularDataConfirmation() override {
        const Promise<bool> promise;
        promise.Set(allowsMobileData);
        return promise.GetFuture();
    }

    std::vector<Answer> answers;
    bool allowsMobileData = false;
    std::size_t asked = 0;
};

class AssetBundleManagerTest : public Testing::EngineTest {
protected:
    AssetBundleManagerTest() : EngineTest(Packed::Empty) {
        LocalServer::AddContentRoutes(_site, _served.Path());
        _site.Open();
        Settings::OverlayFile(_site.SettingsFile());
        _archive = Publish("level1", "first");
    }

    // Stops the server first, because its handlers hold this and raise _downloads, and the members
    // declared after _site are destroyed before it.
    ~AssetBundleManagerTest() override { _site.Https().Stop(); }

    // The manifest grows with each new name. A second call for the same name replaces its entry,
    // so copies packed or cached earlier no longer match it. Returns the archive so that a case
    // can pack, cut or alter the very bytes that the manifest names.
    std::string Publish(const std::string& name, std::string text, std::vector<std::string> dependencies = {}) {
        const std::string archive = ZipBundle({{"scenes/" + name + ".json", text}, {"art/" + name, ""}});
        (_manifest.bundles[name] = BundleInfo::Of(archive)).dependencies = dependencies;
        Files::Replace(_served / "Android" / name, archive);
        Files::Replace(_served / "Android/Android", _manifest.ToJson());
        return archive;
    }

    /// Makes the first server answer for "level1" in its own way.
    void FirstServerGives(LocalServer::WebResponse response) {
        // Only requests through this route count as downloads; those to the second server do not.
        _site.Https().Route("/lmb2/Android/1.0/Android/level1", [this, response](const auto&) {
            ++_downloads;
            return response;
        });
    }

    // Replaces any earlier manager, so bundles it had loaded are gone while the cache files stay.
    // One base address ends in a slash and the other does not, and both must work.
    bool Initialize(PrioritizationStrategy strategy = PrioritizationStrategy::PrioritizeStreamingAssets) {
        _manager.emplace(&_delivery);
        _manager->SetBaseUri({Settings::GetString("content.firstServer") + "/lmb2/Android/1.0/",
                              Settings::GetString("content.secondServer") + "/lmb2/Android/1.0"});
        _manager->SetPrioritizationStrategy(strategy);
        std::optional<bool> success;
        _manager->Initialize([&](bool worked) { success = worked; });
        EXPECT_TRUE(RunUntil([&] { return success.has_value(); }));
        return success.value_or(false);
    }

    // The optional tells a callback with null, which is a failed request, from no callback at all,
    // which fails the expectation.
    Ref<AssetBundle> Get(const std::string& name = "level1", bool assetDelivery = false,
                         DownloadSettings settings = DownloadSettings::UseCacheIfAvailable) {
        std::optional<Ref<AssetBundle>> result;
        _manager->GetBundle(name, [&](const auto& bundle) { result = bundle; }, settings, assetDelivery);
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(nullptr);
    }

    static std::optional<std::string> Level() { return Content::Read("scenes/level1.json"); }
    std::filesystem::path CacheFile() const { return DataFolder() / "bundles/level1"; }

    Testing::TempFolder _served;
    Testing::TempFolder _siteFolder;
    LocalServer::Site _site{_siteFolder.Path()};
    Manifest _manifest;
    std::string _archive;
    std::atomic<int> _downloads = 0;
    ScriptedDelivery _delivery;
    std::optional<AssetBundleManager> _manager;
};

TEST_F(AssetBundleManagerTest, RequestsShareOneDownloadAndTheLastReferenceUnloads) {
    FirstServerGives({.body = _archive});
    ASSERT_TRUE(Initialize());
    std::vector<Ref<AssetBundle>> got;
    const auto request = [&] { return _manager->GetBundle("level1", [&](const auto& it) { got.push_back(it); }); };
    const auto progress = request();
    EXPECT_EQ(request(), progress);
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(progress->mProgress, 1);
    // The bundle is loaded by now, so the request calls back before it returns and has no progress
    // to give.
    EXPECT_EQ(request(), nullptr);
    ASSERT_THAT(got, ElementsAre(got[0], got[0], got[0]));
    EXPECT_THAT(got[0]->ScenePaths(), ElementsAre("scenes/level1.json"));

    // Three requests were answered, so it takes three unloads; the first two leave the scene
    // readable.
    _manager->UnloadBundle(got[0]);
    _manager->UnloadBundle("level1", false);
    EXPECT_EQ(Level(), "first");
    _manager->UnloadBundle(got[0]);
    EXPECT_FALSE(got[0] || Level());

    EXPECT_TRUE(Get());
    _manager->UnloadBundle(got[0]);
    EXPECT_TRUE(Level()) << "a stale handle takes nothing from a later load";
    EXPECT_EQ(_downloads, 1);
}

TEST_F(AssetBundleManagerTest, ABadReplyIsNeverCachedAndTheNextAddressIsTried) {
    std::string tampered = _archive;
    tampered[10] ^= 1; // A time stamp: still a sound archive, but not the one.
    ASSERT_TRUE(Initialize());
    // Each reply differs from what the manifest names: cut short, altered, too long, or an error
    // status. The second server then supplies the right archive, and one line is logged for the
    // failure.
    for (const LocalServer::WebResponse& reply : std::vector<LocalServer::WebResponse>{
             {.body = _archive.substr(0, 50)}, {.body = tampered}, {.body = _archive + "more"}, {.status = 503}}) {
        Logged().Clear();
        Files::Remove(CacheFile());
        FirstServerGives(reply);
        EXPECT_TRUE(Get());
        EXPECT_EQ(Files::Read(CacheFile()), _archive);
        EXPECT_EQ(Logged().Count("Refused") + Logged().Count("Cannot download"), 1);
        // Otherwise the next round would find the bundle loaded and ask no server.
        _manager->UnloadBundle("level1", true);
    }

    Files::Remove(CacheFile());
    // Now the second server is wrong as well, while the first still answers 503. The first is
    // asked three times before the request fails, and not even a partial file may stay in the
    // cache folder.
    Files::Replace(_served / "Android/level1", tampered);
    _downloads = 0;
    EXPECT_FALSE(Get());
    EXPECT_EQ(_downloads, 3);
    EXPECT_THAT(Files::List(CacheFile().parent_path()), IsEmpty());
}

TEST_F(AssetBundleManagerTest, TheCacheIsRepairedBypassedOnRequestAndNotNeeded) {
    FirstServerGives({.body = _archive});
    Files::Replace(CacheFile(), _archive.substr(0, 50));
    ASSERT_TRUE(Initialize() && Get());
    EXPECT_EQ(Files::Read(CacheFile()), _archive);

    // The new manager has nothing loaded but finds a good cache file, so the second download is
    // due to the setting alone.
    ASSERT_TRUE(Initialize() && Get("level1", false, DownloadSettings::DoNotUseCache));
    EXPECT_EQ(_downloads, 2);

    Files::Remove(CacheFile());
    SetDiskFull(true);
    EXPECT_TRUE(Initialize() && Get());
}

TEST_F(AssetBundleManagerTest, APackedBundleServesWhileItIsTheOneThatTheManifestNames) {
    Pack("Android/level1", _archive);
    ASSERT_TRUE(Initialize() && Get());
    EXPECT_FALSE(Files::Exists(CacheFile()));
    ASSERT_TRUE(Initialize(PrioritizationStrategy::PrioritizeRemote) && Get());
    EXPECT_TRUE(Files::Exists(CacheFile()));

    // The manifest now names other bytes, so the packed and the cached copy are both out of date
    // and the server is asked, although packed files have priority.
    Publish("level1", "second");
    ASSERT_TRUE(Initialize() && Get());
    EXPECT_EQ(Level(), "second");
}

TEST_F(AssetBundleManagerTest, StartsOfflineOnThePackedManifestAndCatchesUpOnceOnline) {
    Device::SetReachability(Reachability::NotReachable);
    EXPECT_FALSE(Initialize());
    EXPECT_FALSE(Get());
    EXPECT_TRUE(Logged().Contains("AssetBundleManager must be initialized before you can get a bundle."));

    // Packed before level2 is published, so this manifest does not know it.
    Pack("Android/Android", _manifest.ToJson());
    Pack("Android/level1", _archive);
    Publish("level2", "new");
    ASSERT_TRUE(Initialize());
    EXPECT_TRUE(Get());
    EXPECT_FALSE(Get("level2"));
    Device::SetReachability(Reachability::ReachableViaLocalAreaNetwork);
    // Works without another Initialize(): the manager picks up the newer manifest itself once the
    // network is back.
    EXPECT_TRUE(Get("level2"));
}

TEST_F(AssetBundleManagerTest, DependenciesComeAndGoWithTheirBundle) {
    Publish("level2", "needs the first", {"level1"});
    Publish("level3", "cannot be had", {"level2"});
    Files::Remove(_served / "Android/level3");
    ASSERT_TRUE(Initialize());
    const Ref<AssetBundle> bundle = Get("level2");
    // A failed level3 must not keep hold of level2, which it needs: the single unload below has to
    // free level2 and, with it, level1.
    EXPECT_FALSE(Get("level3"));
    EXPECT_TRUE(bundle && Level());
    _manager->UnloadBundle(bundle);
    EXPECT_FALSE(bundle || Level());
}

TEST_F(AssetBundleManagerTest, AssetDeliveryComesBeforeTheServersAndFallsBackOnThem) {
    using enum AssetDelivery::Status;
    const struct {
        std::vector<AssetDelivery::Answer> answers;
        bool allowsMobileData;
        int downloads;
        const char* line;
    } cases[] = {
        {{{Available, _archive}}, false, 0, "Try loading from play store asset delivery"},
        {{{WaitingForWifi}, {Available, _archive}}, true, 0, "ShowCellularDataConfirmation"},
        {{{WaitingForWifi}, {Available, _archive}}, false, 1, "The user did not accept the confirmation"},
        {{{Failed, "", "NetworkError"}}, false, 1, "Asset delivery loading failed: NetworkError"},
        {{{Available, ""}}, false, 1, "Refused"},
        {{}, false, 1, "Stalled"},
    };
    FirstServerGives({.body = _archive});
    for (const auto& [answers, allowsMobileData, downloads, line] : cases) {
        // A file cached by the case before would hide both the delivery and the download.
        Files::Remove(CacheFile());
        _delivery = {};
        _delivery.answers = answers;
        _delivery.allowsMobileData = allowsMobileData;
        EXPECT_TRUE(Initialize() && Get("level1", true)) << line;
        EXPECT_EQ(_downloads.exchange(0), downloads) << line;
        EXPECT_TRUE(Logged().Contains(line)) << line;
    }
}

TEST_F(AssetBundleManagerTest, DisposingUnloadsAllAndCallsNobodyBack) {
    Publish("level2", "under way");
    // The frames decide how far the request has got when the manager is disposed. A callback
    // before that is allowed, one after it is not, and the second of running gives a late one time
    // to show up.
    for (const int frames : {0, 1, 2}) {
        ASSERT_TRUE(Initialize() && Get());
        bool disposed = false;
        _manager->GetBundle("level2", [&](const auto&) { EXPECT_FALSE(disposed); });
        Step(frames);
        _manager->Dispose();
        disposed = true;
        RunFor(1s);
        EXPECT_FALSE(Level() || Content::Exists("scenes/level2.json"));
    }
}

} // namespace
} // namespace Engine
