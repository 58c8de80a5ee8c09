/*
 * Binds the command line to an Options through CLI11. Parsing writes straight into the fields, so
 * one that the command line leaves out keeps its default.
 */
#include "apps/view/options/Options.h"

#include <CLI/CLI.hpp>

namespace {

void Declare(CLI::App& app, Options& options) {
    app.add_option("--content", options.content, "Further folders of built content");
    app.add_option("--scene", options.scenes, "Scenes to load together");
    app.add_option("--template", options.templates, "Templates or models, set in a row along x");
    app.add_option("--spacing", options.spacing, "Of that row");
    // "1,2,3" is split at the commas and has to give exactly three numbers; anything else is a
    // parse error.
    app.add_option("--from", options.from, "Where the camera stands: x,y,z")->delimiter(',')->expected(3);
    app.add_option("--at", options.at, "What it looks at: x,y,z")->delimiter(',')->expected(3);
    app.add_option("--fov", options.fieldOfView, "Vertical field of view; 3.3 is a 20x scope");
    app.add_option("--times", options.times, "Seconds after loading; several give a strip")->delimiter(',');
    app.add_option("--size", options.size, "Of one picture: WxH")->delimiter('x')->expected(2);
    app.add_flag("--smooth", options.smooth, "Multisample, as a hardware GPU would");
    app.add_flag("--timed", options.timed, "Also measure a frame");
    app.add_option("--out", options.out, "The PNG file");
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Draws content through the game's renderer.");
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well as for mistakes. exit() prints the fitting text and
        // gives the process its code, which is 0 for help.
        std::exit(app.exit(error));
    }
    return options;
}
