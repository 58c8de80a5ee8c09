/*
 * Turns command-line flags into one content build and reports how it went. The flags fill a
 * BuildOptions in main, Build supplies the folders left empty and a progress printer, and
 * ContentBuild takes the options over and runs. Errors that the build collects and exceptions that
 * reach main both go to stderr and give a failing exit code.
 */
#include "bake/build/ContentBuild.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

int Build(bake::BuildOptions options) {
    if (options.content.empty()) options.content = options.assets / "content";
    // With --out /work/build/content this gives /work/build/bake-cache. The weak form accepts an
    // output folder that does not exist yet.
    if (options.cache.empty()) options.cache = std::filesystem::weakly_canonical(options.out / "..") / "bake-cache";
    options.onProgress = [](const std::string& line) {
        fmt::print("{}\n", line);
        // A piped stdout is buffered, so without the flush progress would show late.
        std::fflush(stdout);
    };

    const bake::BuildReport report = bake::ContentBuild(std::move(options)).Run();
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        bake::BuildOptions options;
        CLI::App flags(
            "Builds Kelvora's content: evaluates Jsonnet and bakes recipes into models, pictures and sounds.");
        flags.add_option("--assets", options.assets, "The folder with content/, lib/ and art/")->required();
        flags.add_option("--out", options.out, "The folder to build into")->required();
        flags.add_option("--content", options.content, "Build this folder in place of the assets' content/");
        flags.add_option("--cache", options.cache, "Where results are kept; bake-cache beside --out by default")
            ->envname("KELVORA_BAKE_CACHE");
        flags.add_option("--host", options.host,
                         "Build the bundles of regions and weapons into this folder, for a web server");
        flags.add_option("--only", options.only, "Build only the files whose paths contain this text");
        // Returns from main on a bad flag or on --help, so Build is not reached then.
        CLI11_PARSE(flags, argc, argv);
        return Build(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
