// The settings loader on any file: every value it hands out is one the program can use.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFiles files;
    static unsigned count = 0;
    // A new name each time: the toolkit keeps files it has read in a cache by name.
    const std::string name = "settings" + std::to_string(++count) + ".conf";
    const std::string path =
        files.Write(name, std::string_view(reinterpret_cast<const char*>(data), size));
    const mondaro::SettingsValues values =
        mondaro::SettingsFile::Load(QString::fromStdString(path), {1, 17, 0});
    std::remove(path.c_str());
    Require(values.interfaceLanguage >= 1 && values.interfaceLanguage <= 24, "interface code");
    Require(
        (values.source == 1 && values.target == 17) || (values.source == 17 && values.target == 1),
        "a direction of the dictionary");
    Require(values.keyboardChoice[2] == 0, "no third row");
    return 0;
}
