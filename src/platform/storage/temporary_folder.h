// A fresh folder that is removed, with all that is in it, when this goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services/log.h"

namespace tolvo {

class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tolvo-XXXXXX") {
        if (!mkdtemp(path.data())) Fail("cannot make the folder {}", path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string path;
};

}  // namespace tolvo
