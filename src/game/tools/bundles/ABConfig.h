#pragma once

#include <string>

/// Where bundles come from in the editor: the project itself, a local test folder, or the server.
enum class ABPath { 编辑, 测试, 线上 };

/// The downloader's configuration, from the resource "AssetBundle/config".
struct ABConfig {
    /// A missing one is logged and made anew, and in the editor written to the project.
    static ABConfig Load();

    /// Where the editor keeps the configuration, under the project's data folder.
    static constexpr const char* CONFIG_PATH = "AssetBundle/config.txt";

    /// The prefix of every file's name; today's date when none is configured.
    std::string version;
    ABPath pathType = ABPath::编辑;
};
