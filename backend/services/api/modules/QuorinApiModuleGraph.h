/*
 * Declares the records that a listing of graphs is read into, and the module that fetches them,
 * alters graphs and announces their changes. Get delivers the full state, while the events carry
 * an id alone, so a listener finds the other details in a listing.
 */
#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct UserGraphState {
    int nodeID = 0;
    // Stays an untyped value, so whoever reads it must check its shape.
    QuorinValue vars;
    // Part of the graph's state, and separate from the error code that a callback gets about its
    // request.
    std::string errorCode;

    void Describe(RecordFields& fields) { fields("nodeID", nodeID)("vars", vars)("errorCode", errorCode); }
};

struct UserGraph {
    int id = 0;
    UserGraphState state;

    // The state is a record too, so an entry is shaped as id and state, with nodeID, vars and
    // errorCode inside state.
    void Describe(RecordFields& fields) { fields("id", id)("state", state); }
};

/// The graphs that the server runs for the user. GraphLogicManager keeps a mirror of them.
class QuorinApiModuleGraph final : public QuorinApiModule {
public:
    explicit QuorinApiModuleGraph(AbstractQuorinApiService& service);
    using GetCallback = Callback<std::vector<UserGraph>>;
    using ChangeCallback = std::function<void(const std::string& name, const std::string& errorCode)>;
    using SetCallback = ChangeCallback;
    using ChooseCallback = Callback<>;

    /// Each gives the graph's id.
    Engine::Event<int> Aborted;
    Engine::Event<int> Finished;
    Engine::Event<int> Restarted;

    bool Get(GetCallback callback);
    bool Change(const std::string& name, int graphID, int val, ChangeCallback callback = nullptr);
    bool Set(const std::string& name, int graphID, int val, SetCallback callback = nullptr);
    bool Choose(int graphID, int choice, ChooseCallback callback = nullptr);
};

} // namespace Corvane::Quorin
