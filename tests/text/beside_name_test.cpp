// The hidden names written beside an output, and telling them from others.
#include "text/beside_name.h"

#include <gtest/gtest.h>

namespace {

using qx::text::BesideName;
using qx::text::BesideWriter;

TEST(BesideName, NamesItsWriterAndIsKnownAgain)
{
    EXPECT_EQ(BesideName("r.QXR", 4242, 0xABCu), ".r.QXR.4242-00000abc.tmp");
    EXPECT_EQ(BesideWriter(BesideName("r.QXR", 4242, 0xABCu), "r.QXR"), 4242);
    // A long final name is cut: the hidden one stays a name the system takes.
    const std::string longName(255, 'n');
    const std::string hidden = BesideName(longName, 2147483647, 0xFFFFFFFFu);
    EXPECT_LE(hidden.size(), 255u);
    EXPECT_EQ(BesideWriter(hidden, longName), 2147483647);
}

TEST(BesideName, OtherNamesHaveNoWriter)
{
    const char* const others[] = {
        "r.QXR",
        ".r.QXR.lock",
        ".r.QXR.4242-00000abc.tmp.old",
        ".r.QXR.4242-00000ABC.tmp",  // upper-case tag
        ".r.QXR.4242-0000abc.tmp",   // seven digits
        ".r.QXR.-00000abc.tmp",      // no process
        ".r.QXR.0-00000abc.tmp",     // process 0
        ".r.QXR.42x2-00000abc.tmp",
        ".r.QXR.12345678901-00000abc.tmp",
        ".s.QXR.4242-00000abc.tmp",  // another output's
        ".r.QXR.x.4242-00000abc.tmp",
        "..r.QXR.4242-00000abc.tmp",
    };
    for (const char* name : others) EXPECT_FALSE(BesideWriter(name, "r.QXR")) << name;
}

} // namespace
