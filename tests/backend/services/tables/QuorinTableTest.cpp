/*
 * Checks how the text of a table becomes typed rows, from the gzip bytes of a file down to the
 * view classes of a logic node's entries. The table tests fill through Fill or TableOf and read
 * rows back by id, the gzip test calls the decoder alone, and the last test turns the raw entries
 * of one node into views. Each test builds its own tables, so none relies on another having run.
 */
#include "backend/services/managers/badges/QuorinTableBadgesItem.h"
#include "backend/services/managers/graph/QuorinTableGraphsItem.h"
#include "backend/services/managers/logic/LogicViews.h"
#include "backend/services/tables/QuorinTableGZipReader.h"
#include "server/tables/Gzip.h"
#include "tests/backend/services/tables/TableFiles.h"

#include <gmock/gmock.h>

namespace Corvane::Quorin {
namespace {

using LocalServer::Gzip;
using testing::ElementsAre;

TEST(QuorinTable, ReadsRowsByTheirKeysAndKeepsThemThroughAReload) {
    // Values are converted to the type of their field: the id "4" becomes key 4 and the number 12
    // becomes the text "12". Field names are matched by case, so "Start" leaves start at 0. Of the
    // two rows with id 9 the later one wins.
    const auto badges = TableOf<BadgesTable>(R"({"list": [
        {"id": 9, "name": "replaced"},
        {"id": "4", "stringID": 12, "isDown": 1, "Start": 8, "levels": [{"id": 1, "name": "Gold", "target": 50}]},
        {"id": 9, "name": "later", "start": 3}]})");
    const auto four = (*badges)[4];
    EXPECT_EQ(std::tie(four->stringID, four->isDown, four->start), std::tuple("12", true, 0));
    EXPECT_EQ(std::tie(four->levels.at(0).name, four->levels.at(0).target), std::tuple("Gold", 50));
    EXPECT_EQ((*badges)[9]->name, "later");
    EXPECT_FALSE((*badges)[5]);

    // A second fill merges into the rows already there. Row 9 is missing from the new text but
    // stays, row 4 is replaced as a whole, and the new row 1 goes to the end of the key order.
    Fill(*badges, R"({"list": [{"id": 1}, {"id": 4}]})");
    EXPECT_THAT(badges->GetItems().Keys(), ElementsAre(9, 4, 1));
    EXPECT_EQ((*badges)[4]->stringID, "");
    // A pointer taken before the reload keeps the old row alive and unchanged.
    EXPECT_EQ(four->stringID, "12");

    const auto graphs = TableOf<GraphsTable>(R"({"list": [{"id": 1, "nodes": [{"inputs": [1, 2], "outputs": [3]}]}]})");
    EXPECT_THAT((*graphs)[1]->nodes.at(0).inputs, ElementsAre(1, 2));
    EXPECT_TRUE(TableOf<GraphsTable>("{}")->Loaded());
}

TEST(QuorinTable, OneBadValueSpoilsTheWholeFile) {
    struct Case {
        std::string row;
        bool lenientReadsIt;
    };
    // Each of these follows a good row with id 1. 2147483648 is one more than a 32-bit int can
    // hold.
    const Case cases[] = {
        {R"({"name": null})", true},  {R"({"id": null})", true}, {R"({"name": [1]})", true},
        {R"({"nodes": 5})", true},    {R"({"id": "x"})", false}, {R"({"id": 2147483648})", false},
        {R"({"nodes": [5]})", false}, {"null", false},
    };
    for (const auto& [row, lenientReadsIt] : cases) {
        SCOPED_TRACE(row);
        const std::string file = R"({"list": [{"id": 1}, )" + row + "]}";
        GraphsTable strict;
        EXPECT_THROW(Fill(strict, file), ConversionError);
        // The good row before the bad one is not kept either.
        EXPECT_FALSE(strict.Loaded() || strict[1]);
        if (lenientReadsIt) {
            // A count of 2 shows that the bad row was kept next to row 1, under a key of its own.
            EXPECT_EQ(TableOf<LogicTable>(file)->GetItems().Count(), 2);
        } else {
            EXPECT_THROW(TableOf<LogicTable>(file), ConversionError);
        }
    }
}

TEST(QuorinTable, DecodesWholeGzipFilesOnly) {
    const std::string file = Gzip(R"({"a": 1})");
    // A byte order mark is skipped, and the contents of two gzip members are joined before
    // parsing.
    for (const std::string& good : {file, Gzip("\xEF\xBB\xBF{\"a\": 1}"), Gzip(R"({"a")") + Gzip(": 1}")}) {
        EXPECT_EQ(QuorinTableGZipReader::Decode(good), (QuorinObject{{"a", 1}}));
    }
    std::string wrongChecksum = file;
    // A gzip file ends with a four-byte checksum and a four-byte length, so the fifth byte from
    // the end belongs to the checksum and the packed content stays intact.
    wrongChecksum[file.size() - 5] ^= 1;
    for (const std::string& bad :
         {std::string(), std::string("{}"), file.substr(0, file.size() - 1), wrongChecksum, Gzip("{"), Gzip("[]")}) {
        EXPECT_ANY_THROW(QuorinTableGZipReader::Decode(bad));
    }
}

// The types are compared first because the cast alone would also accept a class derived from View.
// The result is a copy, since the pointer passed in is usually a temporary. The view must not be
// null.
template <class View, class Base>
View Exactly(const std::shared_ptr<const Base>& view) {
    const Base& base = *view;
    EXPECT_EQ(typeid(base), typeid(View)) << view->type;
    return dynamic_cast<const View&>(base);
}

TEST(LogicViews, GiveEachKindItsClassAndFields) {
    const auto table = TableOf<LogicTable>(R"({"list": [{"id": 1, "tags": ["a", "", null, 7], "nodes": [{
        "requires": [{"type": "item", "itemID": 3, "operator": ">", "value": 2}],
        "vars": [{"type": "condCounter", "name": "wins", "operator": "=", "condValue": 1.5}, {"type": "Attr"}],
        "checks": [{"type": "timeout", "name": "t", "value": 60}, {"type": "attr", "name": "level", "operator": "<"}],
        "results": [{"type": "badge", "itemID": 3, "value": 10}, {"type": "node", "nodeID": 7, "onFail": "true"},
                    {"type": "action", "stringID": "gift", "custom": {"a": 1}}]}]}]})");
    // Empty and null tags are dropped, and the number 7 is kept as text.
    EXPECT_THAT((*table)[1]->tags, ElementsAre("a", "7"));
    const QuorinTableLogicNode& node = (*table)[1]->nodes.at(0);

    const auto item = Exactly<QuorinTableLogicNodeRequireItem>(ToRequire(node.requirements.at(0)));
    EXPECT_EQ(std::tie(item.itemID, item.oper, item.value), std::tuple(3, ">", 2));
    const auto counter = Exactly<QuorinTableLogicNodeVarCondCounter>(ToVar(node.vars.at(0)));
    EXPECT_EQ(std::tie(counter.name, counter.oper, counter.condValue), std::tuple("wins", "=", 1.5f));
    const auto timeout = Exactly<QuorinTableLogicNodeVarTimeout>(ToVar(node.checks.at(0)));
    // The entry has the name "t", but this view leaves its name empty.
    EXPECT_EQ(std::tie(timeout.name, timeout.value), std::tuple("", 60));
    const auto attr = Exactly<QuorinTableLogicNodeCheckAttr>(ToCheck(node.checks.at(1)));
    EXPECT_EQ(std::tie(attr.name, attr.oper), std::tuple("level", "<"));
    const auto badge = Exactly<QuorinTableLogicNodeResultBadge>(ToResult(node.results.at(0)));
    EXPECT_EQ(std::tie(badge.itemID, badge.value), std::tuple(3, 10));
    const auto next = Exactly<QuorinTableLogicNodeResultNode>(ToResult(node.results.at(1)));
    EXPECT_EQ(std::tie(next.nodeID, next.onFail), std::tuple(7, true));
    EXPECT_EQ(Exactly<QuorinTableLogicNodeResultAction>(ToResult(node.results.at(2))).custom, R"({"a":1})");

    // Kinds are matched by case and by role: "Attr" is no known var, and "attr" is known as a
    // check but not as a var.
    EXPECT_FALSE(ToVar(node.vars.at(1)));
    EXPECT_FALSE(ToVar(node.checks.at(1)));
}

} // namespace
} // namespace Corvane::Quorin
