#pragma once

namespace Engine {

/// Runs the body of a main(). An exception from it becomes one line on the console and the exit code 1.
int RunProgram(int argc, char** argv, int (*body)(int argc, char** argv));

} // namespace Engine
