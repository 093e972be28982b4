// The program entry: the information options, else the program (ui/program_start.h).
#include "ui/command_line.h"
#include "ui/program_start.h"

int main(int argc, char* argv[])
{
    // Answered before the application exists, which needs a display.
    if (const std::optional<int> status = kontaro::ui::AnswerInfoOptions(argc, argv))
        return *status;
    return kontaro::ui::RunProgram(argc, argv);
}
