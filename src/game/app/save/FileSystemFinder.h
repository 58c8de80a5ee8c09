#pragma once

#include <string>

/// Finds the folder of the save files, and the folders in which earlier versions kept them.
class FileSystemFinder {
public:
    /// Android's files folder when there is one, else the engine's persistent data folder.
    static std::string GetFilePath();

    /// Both give the empty text when there is no activity to ask, and on a failure, which `error` then describes.
    static std::string GetAndroidDataPathWay1(std::string& error);
    static std::string GetAndroidDataPathWay2(std::string& error);

    static std::string PackageId();
    static std::string InternalDataPath();
    static std::string ExternalDataPath();
    static std::string NoMountDataPath();
};
