// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The options a player may type, and what the program answers to each, with no
// display at all: nothing here may need a window.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Answer {
    const char* name;
    QStringList words;
    int status;
    const char* out; // what stdout starts with; empty: nothing
    const char* err; // what stderr holds; empty: nothing
};

void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << answer.name;
}

class CommandLine : public ::testing::TestWithParam<Answer> {};

TEST_P(CommandLine, AnswersEachOptionWithoutADisplay)
{
    const Answer& expected = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KUWANTERA_PROGRAM), expected.words);
    ASSERT_TRUE(program.waitForFinished(30000));
    const std::string out = program.readAllStandardOutput().toStdString();
    const std::string err = program.readAllStandardError().toStdString();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), expected.status);
    EXPECT_EQ(out.rfind(expected.out, 0), 0U) << out;
    EXPECT_EQ(out.empty(), std::string(expected.out).empty()) << out;
    if (std::string(expected.err).empty())
        EXPECT_EQ(err, "");
    else
        EXPECT_NE(err.find(expected.err), std::string::npos) << err;
}

const Answer kAnswers[] = {
    {"Help", {"--help"}, 0, "Usage: kuwantera", ""},
    {"ShortHelp", {"-h"}, 0, "Usage: kuwantera", ""},
    {"HelpAfterAMode", {"--by-ear", "--help"}, 0, "Usage: kuwantera", ""},
    {"Version", {"--version"}, 0, "kuwantera 1.0\n", ""},
    {"UnknownOption", {"--loud"}, 2, "", "kuwantera: unknown option '--loud'\nUsage: kuwantera"},
    {"UnknownOptionBeforeHelp", {"--loud", "--help"}, 2, "", "unknown option '--loud'"},
    {"QtsOwnOptionsDoNotReachQt", {"-platform", "xcb"}, 2, "", "unknown option '-platform'"},
    {"AWordAfterAMode", {"--sound", "scores.txt"}, 2, "", "unknown option 'scores.txt'"},
    {"AnEmptyWord", {""}, 2, "", "unknown option ''"},
};

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine, ::testing::ValuesIn(kAnswers), [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
