/*
 * Tests the parsing of the game's command line and the built game's answer to help and to bad
 * options. parsed puts a program name in front and calls CommandLine::parse. runGame spawns the
 * built binary with a small environment, sends its output into files in the test's folder, and
 * returns the exit status with both texts. The last test also checks that neither help nor a parse
 * error creates a data folder.
 */
#include "support/BrinholdTest.h"
#include "support/BuildPaths.h"

#include "app/CommandLine.h"
#include "platform/foundation/Files.h"

#include <fcntl.h>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>

namespace {

class CommandLineTest : public BrinholdTest {
protected:
    // Taken by value so that the program name can go first, as argv[0] does from main. For
    // example, {"--help"} is parsed with a count of 2.
    static CommandLine parsed(std::vector<const char*> arguments)
    {
        arguments.insert(arguments.begin(), "brinhold");
        return CommandLine::parse(int(arguments.size()), arguments.data());
    }

    struct Run {
        // Stays -1 when the spawn fails or the child does not exit normally, for example when a
        // signal kills it.
        int status = -1;
        std::string out, err;
    };
    // The built game run with the arguments, its home and data home in the test's folder.
    Run runGame(const std::vector<std::string>& arguments) const
    {
        const std::string game = brinholdGame(), out = (dataDir / "out.txt").string(), err = (dataDir / "err.txt").string();
        // Only these four variables reach the child. HOME and XDG_DATA_HOME point under
        // dataDir/home, so any data folder the game made would show up there. The dummy SDL
        // drivers let it run with no display or sound.
        std::vector<std::string> environment{"HOME=" + (dataDir / "home").string(),
                                             "XDG_DATA_HOME=" + (dataDir / "home" / "share").string(),
                                             "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        // posix_spawn takes char* arrays, hence const_cast. The strings stay alive until the call
        // returns, and both arrays end in nullptr as posix_spawn requires.
        std::vector<char*> argv{const_cast<char*>(game.c_str())}, envp;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (auto& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Each run truncates the files, so no earlier run's output can leak into this run's texts.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        Run run;
        // waitpid blocks until the child ends. If the spawn fails, the files may not exist and
        // both texts read as empty.
        if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
            int raw = 0;
            ::waitpid(pid, &raw, 0);
            run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = platform::Files::read(out).value_or("");
        run.err = platform::Files::read(err).value_or("");
        return run;
    }
};

TEST_F(CommandLineTest, EachOptionTakesItsValueInBothForms)
{
    // Each option is accepted both as "--opt value" and as "--opt=value".
    auto options = parsed({"--data-dir", "/tmp/a", "--screenshot=/tmp/shot.png"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/a"));
    EXPECT_EQ(options.screenshot, std::filesystem::path("/tmp/shot.png"));
    EXPECT_FALSE(options.gallery);
    EXPECT_FALSE(options.help);

    options = parsed({"--gallery", "out", "--data-dir=/tmp/b"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.gallery, std::filesystem::path("out"));
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/b"));

    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"-h"}).help);
    // No arguments at all parse with no error.
    EXPECT_EQ(parsed({}).error, "");
}

TEST_F(CommandLineTest, WhatDoesNotReadIsSaid)
{
    // Covers a value missing in either form, a following option that is not taken as the value, a
    // lookalike option name, a stray word, a repeated option, and --screenshot together with
    // --gallery.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--data-dir"}, "--data-dir needs DIR"},
        {{"--data-dir="}, "--data-dir needs DIR"},
        {{"--data-dir", "--screenshot", "x.png"}, "--data-dir needs DIR"},
        {{"--data-directory", "/x"}, "unknown option --data-directory"},
        {{"--other"}, "unknown option --other"},
        {{"stray"}, "unexpected argument stray"},
        {{"--data-dir", "/a", "--data-dir", "/b"}, "--data-dir is given twice"},
        {{"--screenshot", "a.png", "--gallery", "g"}, "--screenshot and --gallery cannot be given together"},
    };
    for (const auto& [arguments, error] : cases) EXPECT_EQ(parsed(arguments).error, error) << arguments.front();
}

TEST_F(CommandLineTest, TheUsageNamesEveryOptionOnALineOfItsOwn)
{
    const std::string usage = CommandLine::usage();
    // Each option must start a line of its own, indented two spaces and followed by a space.
    for (const char* line : {"\n  --data-dir DIR ", "\n  --screenshot FILE ", "\n  --gallery FOLDER ", "\n  -h, --help "})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    // The README lists the same lines.
    const std::string readme = platform::Files::read(std::filesystem::path(brinholdSourceDir()) / "README.md").value_or("");
    std::istringstream lines(usage);
    // Each usage line starting with "  -" must appear in the README as a whole line indented four
    // spaces.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  -")) EXPECT_NE(readme.find("\n    " + line + "\n"), std::string::npos) << line;
}

TEST_F(CommandLineTest, TheGamePrintsItsUsageForHelpAndTouchesNoDataFolder)
{
    const Run help = runGame({"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    // Help prints exactly the usage on stdout, exits with 0 and writes nothing on stderr.
    EXPECT_EQ(help.out, CommandLine::usage());
    EXPECT_EQ(help.err, "");

    const Run wrong = runGame({"--data-dir", (dataDir / "player").string(), "--bogus"});
    EXPECT_NE(wrong.status, 0);
    EXPECT_EQ(wrong.out, "");
    // A bad option exits nonzero and prints nothing on stdout. Its stderr carries the program
    // name, the message, a blank line and then the usage.
    EXPECT_EQ(wrong.err, "brinhold: unknown option --bogus\n\n" + CommandLine::usage());

    // Neither run created the home or the given data folder.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "home"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "player"));
}

}  // namespace
