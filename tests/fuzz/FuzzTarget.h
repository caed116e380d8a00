// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: a scratch folder for the files they write,
// and the rule that a failed check ends the run with its input saved.

#include "FuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace lesson::fuzz {

// A folder of this process, ending in a separator, removed at exit; in
// memory when /dev/shm is there, since every input is written to a file.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::filesystem::path base =
            ::access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lesson-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

inline const std::string& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path();
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// libFuzzer saves the input of a run that aborts.
template <typename Check>
int runCheck(Check check)
{
    try {
        check();
    } catch (const FuzzFinding& finding) {
        std::fprintf(stderr, "FINDING: %s\n", finding.what());
        std::abort();
    }
    return 0;
}

}  // namespace lesson::fuzz
