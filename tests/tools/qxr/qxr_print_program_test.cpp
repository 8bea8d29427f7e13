// qxr starts without Qt and hands the print command over to its print
// program, installed in QXBêta's private folder: what the print program
// answers, what qxr alone still does, and what it says when that program
// is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "compress/archive_files.h"
#include "support/scratch_dir.h"

namespace {

using qx::test::Bytes;
using qx::test::ReadBytes;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

class QxrPrintProgram : public ::testing::Test {
protected:
    // Runs `program` with `arguments` (already quoted) in the scratch directory.
    Outcome Run(const std::string& program, const std::string& arguments) const
    {
        const std::string command = "cd '" + dir_.Path().string() + "' && '" + program + "' " + arguments + " >'" +
                                    dir_.File(".out") + "' 2>'" + dir_.File(".err") + "'";
        const int status = std::system(command.c_str());
        const Bytes out = ReadBytes(dir_.File(".out"));
        const Bytes err = ReadBytes(dir_.File(".err"));
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(out.begin(), out.end()),
                std::string(err.begin(), err.end())};
    }
    static std::string BuiltQxr()
    {
        const char* bin = std::getenv("QX_BIN_DIR");
        return std::string(bin ? bin : ".") + "/qxr";
    }

    qx::test::ScratchDir dir_;
};

TEST_F(QxrPrintProgram, QxrNeedsNoQtLibrary)
{
    const Outcome libraries = Run("ldd", "'" + BuiltQxr() + "'");
    ASSERT_EQ(libraries.exitCode, 0) << libraries.err;
    EXPECT_NE(libraries.out.find("libqxcompress"), std::string::npos) << libraries.out;
    EXPECT_EQ(libraries.out.find("libQt"), std::string::npos) << libraries.out;
}

TEST_F(QxrPrintProgram, ThePrintProgramAnswersForTheCommand)
{
    const Outcome missing = Run(BuiltQxr(), "print absent.QXR --pdf out.pdf");
    EXPECT_EQ(missing.exitCode, 66) << missing.err;
    EXPECT_EQ(missing.err.rfind("qxr print: ", 0), 0u) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(dir_.File("out.pdf")));

    const Outcome noArchive = Run(BuiltQxr(), "print --pdf out.pdf");
    EXPECT_EQ(noArchive.exitCode, 64);
    EXPECT_EQ(noArchive.err.rfind("Usage : qxr print ARCHIVE", 0), 0u) << noArchive.err;
}

TEST_F(QxrPrintProgram, WithoutThePrintProgramQxrSaysSoAndItsOtherCommandsWork)
{
    // A copy of qxr with no private folder beside it.
    std::filesystem::create_directory(dir_.File("bin"));
    const std::string lone = dir_.File("bin/qxr");
    std::filesystem::copy_file(BuiltQxr(), lone);

    const Outcome print = Run(lone, "print absent.QXR --pdf out.pdf");
    EXPECT_EQ(print.exitCode, 70);
    EXPECT_NE(print.err.find("qxr-print"), std::string::npos) << print.err;

    const Outcome help = Run(lone, "print --help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Usage : qxr print ARCHIVE", 0), 0u) << help.out;
    EXPECT_EQ(Run(lone, "--version").exitCode, 0);
}

} // namespace
