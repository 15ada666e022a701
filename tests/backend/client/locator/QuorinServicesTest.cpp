/*
 * Tests the static QuorinServices locator: which services it makes at once, which on first use,
 * and in what order it lets them go. A recording factory writes to a journal when it makes a
 * service, and the Noted wrapper writes again when that service is destroyed, so one list shows
 * the whole order. Further tests cover repeated initialization, the end of the application, logger
 * names and the summary of nested exceptions.
 */
#include "backend/client/locator/QuorinServices.h"

#include "backend/client/core/QuorinClient.h"
#include "backend/client/locator/EngineServices.h"
#include "backend/client/locator/LogUtil.h"
#include "tests/backend/client/BackendClientTest.h"

namespace Corvane::Quorin {
namespace {

using QuorinServicesTest = Testing::EngineTest;
using testing::ElementsAre;

using Journal = std::vector<std::string>;

/// A service that notes in a journal when it ends.
template <class Service>
struct Noted final : Service {
    // The journal is held by reference and written to in the destructor, so it must outlive the
    // service. The tests declare it before they call Initialize.
    Noted(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    ~Noted() override { journal.push_back("ended " + name); }

    Journal& journal;
    std::string name;
};

struct Log : ILogService {
    Logger GetLogger(std::string_view categoryName) override { return EngineLogService().GetLogger(categoryName); }
};
struct Analytics : IQuorinAnalyticsService {
    // The stubs return null where a result is required but not used; these tests look only at when
    // a service is made and ended.
    std::shared_ptr<QuorinAnalyticsTracker> GetTracker(int /*contextId*/) override { return nullptr; }
    void SetTracker(IQuorinCommunicatorAnalyticsTracker* /*externalTracker*/) override {}
};
struct Runner : Framework::IMainThreadRunner {
    void RunInMainThread(std::function<void()> action) override { action(); }
};
struct Stopwatches : IStopwatchFactory {
    std::unique_ptr<IStopwatch> Create() override { return nullptr; }
};
struct Http : IHttpClientFactory {
    std::unique_ptr<IHttpClient> CreateHttpClient() override { return nullptr; }
};
struct Reachability : IInternetReachabilityProvider {
    bool IsInternetAvailable() const override { return true; }
};

/// Services that note in a journal when they are made and when they end.
class RecordingServices final : public IQuorinServiceLocatorFactory {
public:
    explicit RecordingServices(Journal& journal) : _journal(journal) {}

    // Shared preferences are a reference to an existing instance that the locator does not own, so
    // there is an entry for making them but none for ending them.
    Framework::ISharedPrefs& CreateSharedPrefs() override {
        _journal.emplace_back("made prefs");
        return Framework::SharedPrefs::Instance();
    }
    std::unique_ptr<ILogService> CreateLogService() override { return Make<Log>("log"); }
    std::unique_ptr<IQuorinAnalyticsService> CreateAnalyticsService() override { return Make<Analytics>("analytics"); }
    std::unique_ptr<Framework::IMainThreadRunner> CreateMainThreadRunner() override { return Make<Runner>("runner"); }
    // Returned by value, so this too has no entry for its end.
    ApplicationInfo CreateApplicationInfo() override {
        _journal.emplace_back("made application info");
        return {};
    }
    std::unique_ptr<IStopwatchFactory> CreateFuzzyStopwatchFactory() override {
        return Make<Stopwatches>("stopwatches");
    }
    std::unique_ptr<IHttpClientFactory> CreateHttpClientFactory() override { return Make<Http>("http"); }
    std::unique_ptr<IInternetReachabilityProvider> CreateInternetReachabilityProvider() override {
        return Make<Reachability>("reachability");
    }

private:
    template <class Service>
    std::unique_ptr<Service> Make(const std::string& name) {
        // The entry is written before the service is constructed, and the matching one comes from
        // the destructor of Noted.
        _journal.push_back("made " + name);
        return std::make_unique<Noted<Service>>(_journal, name);
    }

    Journal& _journal;
};

TEST_F(QuorinServicesTest, DisposeReleasesWhatWasMadeInOrderAndMakesRoomForAnotherFactory) {
    Journal journal;
    // Initialize makes just three things: the runner, the application info and the reachability
    // provider. As nothing else is used before Dispose, nothing else may appear in the journal,
    // not even for the sake of being released.
    QuorinServices::Initialize(std::make_unique<RecordingServices>(journal));
    QuorinServices::Dispose();
    EXPECT_THAT(journal, ElementsAre("made runner", "made application info", "made reachability", "ended runner",
                                     "ended reachability"));
    EXPECT_FALSE(QuorinServices::IsInitialized());
    EXPECT_THROW(QuorinServices::LogService(), std::logic_error);

    journal.clear();
    QuorinServices::Initialize(std::make_unique<RecordingServices>(journal));
    // Each of these is made by its first use, so the journal follows the order of the calls. The
    // three entries from Initialize are cut off before the comparison.
    QuorinServices::HttpClientFactory();
    QuorinServices::FuzzyStopwatchFactory();
    QuorinServices::Analytics();
    QuorinServices::LogService();
    QuorinServices::SharedPrefs();
    journal.erase(journal.begin(), journal.begin() + 3);
    EXPECT_THAT(journal, ElementsAre("made http", "made stopwatches", "made analytics", "made log", "made prefs"));

    journal.clear();
    QuorinServices::Dispose();
    // Services end in a fixed order that is not the order in which they were made, nor its
    // reverse: the log was made after http and stopwatches, yet ends first.
    EXPECT_THAT(journal, ElementsAre("ended log", "ended analytics", "ended runner", "ended reachability", "ended http",
                                     "ended stopwatches"));
    EXPECT_THAT(Logged().Errors(), testing::IsEmpty());
}

TEST_F(QuorinServicesTest, KeepsTheFirstLocatorUntilTheApplicationEnds) {
    EXPECT_THROW(QuorinServices::Analytics(), std::logic_error);
    QuorinServices::Initialize(MakeServices());
    const auto tracker = QuorinServices::Analytics().GetTracker(0);

    // A second call without Dispose in between logs an error and changes nothing. The unchanged
    // tracker shows that the first services are still in place.
    QuorinServices::Initialize(MakeServices());
    EXPECT_THAT(Logged().Errors(), ElementsAre(testing::HasSubstr("[QuorinServices] Locator is already initialized.")));
    EXPECT_EQ(QuorinServices::Analytics().GetTracker(0), tracker);

    Restart();
    EXPECT_FALSE(QuorinServices::IsInitialized());
}

TEST_F(QuorinServicesTest, AClassLoggerIsNamedWithItsNamespaces) {
    QuorinServices::Initialize(MakeServices());
    QuorinServices::LogService().GetLogger<QuorinClient>().Error("typed");
    // The name is built from the type, with dots for the namespace separators and without template
    // arguments, so every vector shares the logger std.vector.
    QuorinServices::LogService().GetLogger<std::vector<int>>().Error("template");
    EXPECT_THAT(Logged().Errors(), ElementsAre(testing::EndsWith("[Corvane.Quorin.QuorinClient] typed"),
                                               testing::EndsWith("[std.vector] template")));
}

TEST(LogUtil, SummarisesNestedExceptions) {
    try {
        try {
            throw std::out_of_range("inner");
        } catch (...) {
            // This must run inside the handler, because throw_with_nested attaches the exception
            // being handled. It throws a type derived from both the given exception and
            // std::nested_exception, yet the summary has to show the plain class name, without
            // namespaces.
            std::throw_with_nested(HttpRequestException("outer"));
        }
    } catch (...) {
        EXPECT_EQ(LogUtil::GetReducedException(std::current_exception()),
                  "HttpRequestException: outer ---> out_of_range: inner");
    }
}

} // namespace
} // namespace Corvane::Quorin
