/*
 * Parses the command line, then either prints the parser's message and returns its exit code, or
 * runs one front end to its end.
 */
#include <iostream>

#include "FrontEnd.h"

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = kestrune_app::ParseOptions(argc, argv, message, exitCode);
    if (!options) {
        (exitCode == 0 ? std::cout : std::cerr) << message;
        return exitCode;
    }
    kestrune_app::FrontEnd frontEnd(std::move(*options), std::cout);
    if (!frontEnd.StartStopped()) kestrune_app::InstallGame(frontEnd);
    return frontEnd.Run();
}
