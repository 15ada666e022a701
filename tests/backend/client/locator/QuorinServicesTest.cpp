#include "backend/client/locator/QuorinServices.h"

#include "backend/client/core/QuorinClient.h"
#include "backend/client/locator/LogUtil.h"
#include "tests/backend/client/BackendClientTest.h"

namespace Corvane::Quorin {
namespace {

using QuorinServicesTest = Testing::EngineTest;

TEST_F(QuorinServicesTest, KeepsTheFirstLocatorUntilTheApplicationEnds) {
    EXPECT_THROW(QuorinServices::Analytics(), std::logic_error);
    QuorinServices::Initialize(MakeServices());
    const auto tracker = QuorinServices::Analytics().GetTracker(0);

    QuorinServices::Initialize(MakeServices());
    EXPECT_THAT(Logged().Errors(), ElementsAre(testing::HasSubstr("[QuorinServices] Locator is already initialized.")));
    EXPECT_EQ(QuorinServices::Analytics().GetTracker(0), tracker);

    Restart();
    EXPECT_FALSE(QuorinServices::IsInitialized());
}

TEST_F(QuorinServicesTest, AClassLoggerIsNamedWithItsNamespaces) {
    QuorinServices::Initialize(MakeServices());
    QuorinServices::LogService().GetLogger<QuorinClient>().Error("typed");
    QuorinServices::LogService().GetLogger<std::vector<int>>().Error("template");
    EXPECT_THAT(Logged().Errors(), ElementsAre(testing::EndsWith("[Corvane.Quorin.QuorinClient] typed"),
                                               testing::EndsWith("[std.vector] template")));
}

TEST(LogUtil, SummarisesNestedExceptions) {
    try {
        try {
            throw std::out_of_range("inner");
        } catch (...) {
            std::throw_with_nested(HttpRequestException("outer"));
        }
    } catch (...) {
        EXPECT_EQ(LogUtil::GetReducedException(std::current_exception()),
                  "HttpRequestException: outer ---> out_of_range: inner");
    }
}

} // namespace
} // namespace Corvane::Quorin
