#include "game/app/launch_entry.hpp"
#include "shell/Shell.hpp"

int main(int argc, char** argv) {
    return shell::runShell(argc, argv, &launch_entry);
}
