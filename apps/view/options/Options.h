/*
 * Holds the settings of one run, with defaults for whatever the command line leaves out.
 */
#pragma once

#include <string>
#include <vector>

struct Options {
    std::vector<std::string> content;
    std::vector<std::string> scenes;
    std::vector<std::string> templates;
    // Empty when not given, otherwise x, y and z.
    std::vector<float> from;
    std::vector<float> at;
    std::vector<double> times{0.0};
    // Width, then height.
    std::vector<int> size{1280, 720};
    float spacing = 2;
    float fieldOfView = 60;
    bool smooth = false;
    bool timed = false;
    std::string out = "view.png";
};

/// Exits after printing the help or a mistake.
Options ParseOptions(int argc, char** argv);
