#pragma once

#include <functional>

/// The way back to the thread that runs the frames.
namespace Engine::MainThread {

bool IsCurrent();

/// Queues work for the start of the next frame, in the order of posting. For any thread.
void Post(std::function<void()> work);

/// Runs what has been posted so far. For the frame loop.
void RunPosted();

} // namespace Engine::MainThread
