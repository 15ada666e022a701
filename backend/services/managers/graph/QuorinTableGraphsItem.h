/*
 * Lays out a row of the graphs table: each item holds its nodes, and each type's Describe ties its
 * fields to the keys they are read from. A new field must be added to Describe as well, or it
 * keeps its default.
 */
#pragma once

#include "backend/services/tables/QuorinTable.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct QuorinTableGraphNode {
    int id = 0;
    std::string type;
    std::string note;
    std::string data;
    std::vector<int> inputs;
    std::vector<int> outputs;

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("type", type)("note", note)("data", data)("inputs", inputs)("outputs", outputs);
    }
};

/// One graph that the server can run for a player.
struct QuorinTableGraphsItem : QuorinTableItem {
    std::string name;
    std::string stringID;
    std::string note;
    std::vector<QuorinTableGraphNode> nodes;

    void Describe(const QuorinTableParser& fields) {
        // The id comes from the base class but is bound here with the rest.
        fields("id", id)("name", name)("stringID", stringID)("note", note)("nodes", nodes);
    }
};

using GraphsTable = TypedQuorinTable<QuorinTableGraphsItem>;

} // namespace Corvane::Quorin
