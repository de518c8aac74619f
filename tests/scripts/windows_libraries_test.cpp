// Which version of a pinned source package the Windows libraries are built from, given those on the mirror.

#include <gtest/gtest.h>

#include <fstream>

#include "support/desktop.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view pin = "freetype=2.12.1+dfsg-5+deb12u4";

struct Mirror {
    std::string_view has; // the versions, one a line
    std::string_view built;
    std::vector<std::string_view> said; // each in what the script says
};

const Mirror mirrors[] = {
    {"2.12.1+dfsg-5+deb12u5\n2.12.1+dfsg-5+deb12u4\n2.13.0-1\n", "2.12.1+dfsg-5+deb12u4", {}},
    // Debian replaced the point release's revision, twice: the newest is taken, by Debian's order of
    // versions.
    {"2.12.1+dfsg-5+deb12u6\n2.12.1+dfsg-5+deb12u10\n2.13.0-1\n2.12.1+dfsg-5\n",
     "2.12.1+dfsg-5+deb12u10",
     {"warning", "freetype 2.12.1+dfsg-5+deb12u4", "2.12.1+dfsg-5+deb12u10 is built instead"}},
    // Neither another upstream version nor a backport from another release stands in for it.
    {"2.13.0-1\n2.12.1+dfsg-5~bpo11+1\n2.12.1-5\n",
     "",
     {"change the line freetype=2.12.1+dfsg-5+deb12u4 in scripts/windows-libraries", "2.13.0-1"}},
    {"", "", {"change the line freetype=2.12.1+dfsg-5+deb12u4", "none"}},
};

TEST(WindowsLibraries, APinGoneFromTheMirrorIsBuiltAsItsNewestDebianRevisionOrStopsTheBuildSayingWhy) {
    const fs::path script = fs::path(OSSUVEL_TEST_DATA) / "../../scripts/windows-libraries";
    for (const Mirror& mirror : mirrors) {
        SCOPED_TRACE(mirror.has);
        const TemporaryFolder folder;
        std::ofstream(folder.path() / "versions") << mirror.has;
        Process choosing(
            fmt::format("'{}' choose {} <'{}'", script.string(), pin, (folder.path() / "versions").string()));
        const int status = choosing.wait();
        const std::string output = choosing.output();
        EXPECT_EQ(status, mirror.built.empty() ? 1 : 0) << output;
        // The version alone goes to the output's last line; what is said about it, before.
        if (!mirror.built.empty()) {
            EXPECT_TRUE(output.ends_with(fmt::format("{}\n", mirror.built))) << output;
        }
        if (mirror.said.empty()) {
            EXPECT_EQ(output, fmt::format("{}\n", mirror.built));
        }
        for (const std::string_view words : mirror.said)
            EXPECT_NE(output.find(words), std::string::npos) << output;
    }
}

} // namespace
} // namespace ossuvel
