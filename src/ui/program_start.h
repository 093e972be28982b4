#pragma once
// The start of the desktop program, shared by main and the start-up benchmark so that
// the benchmark times the real path: the application titled "Kontaro", its one main
// window with the command line's project file, and the message loop until that
// window closes.
#include <functional>

namespace kontaro::ui {

class MainWindow;

// `made` sees the window after it was made and before it is shown.
int RunProgram(int argc, char* argv[], const std::function<void(MainWindow&)>& made = {});

} // namespace kontaro::ui
