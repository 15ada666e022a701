/*
 * Turns the catalogue's JSON into item records, one for each element and in file order. A
 * DataError thrown while reading, parsing or converting ends up in Load, which then gives no list
 * at all rather than a partial one. The caller can so tell a failed read from an empty catalogue.
 */
#include "game/meta/catalogue/MarketItemsLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Content.h"

#include <nlohmann/json.hpp>

namespace Tamberlo::Game {

namespace {

constexpr char CatalogueFile[] = "items.json";

// Other keys, such as the name that tells the artist what to draw, are left alone.
MarketItem ReadItem(const Engine::Field& record) {
    MarketItem item;
    // The file stores the method as a number, which is cast to the enum below: 2 gives Ads. The
    // enumerators must therefore keep their order.
    int method = 0;
    Engine::Fields fields(record);
    fields("id", item.id)("groupID", item.groupID)("distributionMethod", method);
    fields("price", item.price)("moddedPrice", item.moddedPrice);
    fields("rewardID", item.rewardID)("heistRewardID", item.heistRewardID);
    item.distributionMethod = static_cast<DistributionMethod>(method);
    return item;
}

} // namespace

std::optional<std::vector<MarketItem>> MarketItemsLoader::Load() {
    try {
        const Engine::Json json = Engine::ParseJson(Engine::Content::ReadOrThrow(CatalogueFile), CatalogueFile);
        const Engine::FieldContext context{.file = CatalogueFile};
        std::vector<MarketItem> items;
        for (const Engine::Field& record : Engine::Field(json, context).Elements()) {
            items.push_back(ReadItem(record));
        }
        return items;
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("{}", error.what());
        return std::nullopt;
    }
}

} // namespace Tamberlo::Game
