// What the process entry hands the layer before the program's WinMain runs. No toolkit types.
#pragma once

// Keeps the process arguments for the window system, which reads its own options from them.
void AfxSetProcessArguments(int argc, char** argv);
