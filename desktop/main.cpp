// trevolune: the client on the desktop, in a window or headless with a tour.
#include <string>
#include <vector>

#include "desktop/DesktopProgram.h"

int main(int argc, char** argv) {
    DesktopProgram program;
    return program.run(std::vector<std::string>(argv + 1, argv + argc));
}
