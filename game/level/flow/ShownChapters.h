#pragma once

#include <vector>

/// Remembers the chapters whose closing popup the player has seen. Chapters count from 0.
namespace Tamberlo::Game::ShownChapters {

/// For a player without the list: counts every chapter that ends before `lastOpenedLevel` as seen.
void CreateIfMissing(const std::vector<int>& chapterEnds, int lastOpenedLevel);

bool Contains(int chapter);
void Add(int chapter);

} // namespace Tamberlo::Game::ShownChapters
