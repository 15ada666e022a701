#pragma once

#include "engine/core/Json.h"
#include "tools/packer/storyboard/Director.h"
#include "tools/packer/storyboard/Storyboard.h"

#include <string>
#include <vector>

namespace Packer {

/// Lays a storyboard out along one animation, with the events that the game steers it by (docs/timeline.md).
class Production {
public:
    /// Throws a DataError with the storyboard's file and line.
    Production(int levelNumber, const Storyboard& storyboard, Library library);

    Engine::Json Skeleton() const;
    Engine::Json Scene(const std::string& skeletonFile, const std::string& backdropTemplate) const;
    const Extras& GetExtras() const { return _director.GetExtras(); }

    /// Of the props, the choices and the keepsakes.
    std::set<std::string> Pictures() const;

private:
    struct Choices {
        std::string correct;
        std::string wrong;
        std::string bought;
        bool isLeftCorrect;
        float viewHeight;
    };

    void ActStage(const Stage& stage);
    std::string ActBranch(const Block& choice, const std::string& kind, float choiceTime, const Cast::Actors& atChoice);
    float ComeBack(const Line& choice, const Actor& atChoice);
    void Depart(const Line& choice);
    void ActEnding(const Block& ending);
    void ActOwnMove(const std::string& move, const Line& cause, const std::vector<float>& values = {});

    Library _library;
    Rig _rig;
    Cast _cast;
    Director _director;
    std::vector<Choices> _stages;
    float _time = 0;
};

} // namespace Packer
