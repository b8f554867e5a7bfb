// Commands as the daemons read them, and replies read defensively.
#include <gtest/gtest.h>

#include <string>

#include "station/HamlibProtocol.h"

namespace velmora {
namespace {

TEST(hamlibCommands, LinesTheDaemonsRead) {
    // Angles are rounded to two decimals, so 123.456 goes out as 123.46.
    EXPECT_EQ(pointCommand(123.456, 7.891).line, "P 123.46 7.89");
    EXPECT_EQ(pointCommand(-90, 0).line, "P -90.00 0.00");
    // The number of lines a successful answer holds: two for a position, one for a frequency. Set
    // commands are answered by an RPRT line instead.
    EXPECT_EQ(positionQuery().valueLines, 2);
    EXPECT_EQ(stopCommand().line, "S");
    EXPECT_EQ(parkCommand().line, "K");
    EXPECT_EQ(frequencyCommand(437810222).line, "F 437810222");
    EXPECT_EQ(frequencyQuery().valueLines, 1);
    EXPECT_EQ(splitFrequencyCommand(145986714).line, "I 145986714");
    EXPECT_EQ(splitFrequencyCommand(1).verb(), 'I');
}

// The bytes are a std::string rather than a C string, so that a reply can contain a NUL.
struct ReplyCase {
    const char* name;
    int valueLines;
    std::string bytes;
    ReplyReader::Progress progress;
    int code;
    std::vector<double> values;
};

TEST(replyReader, ReadsRepliesAndRefusesGarbage) {
    using P = ReplyReader::Progress;
    // One byte over the limit and no line end: the reader has to give up without waiting for a
    // newline that may never come.
    const std::string longLine(ReplyReader::kMaxLineBytes + 1, '1');
    // A value counts only once its line has ended, so "123.40\n-5" yields one value and waits for
    // more. A get may end early with a negative RPRT, but RPRT 0 without values is garbage. In the
    // NUL row the split literal keeps \0 and 3 from merging into one octal escape.
    const ReplyCase cases[] = {
        {"set done", 0, "RPRT 0\n", P::Done, 0, {}},
        {"set refused", 0, "RPRT -1\n", P::Done, -1, {}},
        {"CR LF", 0, "RPRT -11\r\n", P::Done, -11, {}},
        {"position", 2, "123.40\n-5.5\n", P::Done, 0, {123.4, -5.5}},
        {"half a position", 2, "123.40\n-5", P::More, 0, {123.4}},
        {"get refused", 1, "RPRT -4\n", P::Done, -4, {}},
        {"frequency", 1, "437810222\n", P::Done, 0, {437810222}},
        {"value for a set", 0, "437810222\n", P::Garbage, 0, {}},
        {"word for a value", 1, "hello\n", P::Garbage, 0, {}},
        {"not a number", 1, "nan\n", P::Garbage, 0, {}},
        {"infinite", 1, "1e999\n", P::Garbage, 0, {}},
        {"RPRT 0 for a get", 1, "RPRT 0\n", P::Garbage, 0, {}},
        {"positive RPRT", 0, "RPRT 2\n", P::Garbage, 0, {}},
        {"positive RPRT for a get", 1, "RPRT 2\n", P::Garbage, 0, {}},
        {"RPRT with junk", 0, "RPRT 0x\n", P::Garbage, 0, {}},
        {"bytes after the reply", 0, "RPRT 0\nRPRT 0\n", P::Garbage, 0, {}},
        {"endless line", 0, longLine, P::Garbage, 0, {}},
        {"NUL", 1, std::string("12\0" "3\n", 5), P::Garbage, 0, {}},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyReader reader(c.valueLines);
        // Byte by byte: the socket may split a reply anywhere.
        P progress = P::More;
        // Only the progress after the last byte is compared, so a reply that was Done must still
        // turn to Garbage when more bytes follow.
        for (char b : c.bytes) progress = reader.feed(std::string_view(&b, 1));
        EXPECT_EQ(progress, c.progress);
        // Code and values are not compared after garbage; those columns are just filler in such
        // rows.
        if (c.progress == P::Garbage) continue;
        EXPECT_EQ(reader.reply().code, c.code);
        EXPECT_EQ(reader.reply().values, c.values);
    }
}

}  // namespace
}  // namespace velmora
