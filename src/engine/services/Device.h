#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"

namespace engine {

NAMED_ENUM(RuntimePlatform, Android, IPhone, WindowsPlayer, WindowsEditor, MacEditor);

NAMED_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown);

/// Facts about the device and the installation, filled in by the host before the first scene loads.
class Device : public Service<Device> {
public:
    /// The desktop reports Android, so that the game takes its device branches.
    RuntimePlatform platform = RuntimePlatform::Android;
    /// Selects the game's editor branches.
    bool isEditor = false;
    SystemLanguage language = SystemLanguage::English;

    std::string applicationVersion;
    std::string uniqueIdentifier;
    std::string model;
    std::string operatingSystem;
    std::string graphicsDeviceName;
    int systemMemoryMegabytes = 0;
    /// Of the screen, in pixels to the inch; 0 when it is not known.
    float pixelDensity = 0;

    /// Where the save and other lasting files go.
    std::string persistentDataPath;
    /// Its parent folder belongs to the game too, and holds what can be fetched again.
    std::string temporaryCachePath;
    /// The read-only files shipped with the game.
    std::string streamingAssetsPath;
};

}  // namespace engine
