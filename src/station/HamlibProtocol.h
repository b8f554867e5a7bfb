// The line protocol of Hamlib's network daemons (rotctld, rigctld): one
// command per line; a set command is answered "RPRT n" (0 done, negative an
// error code), a get command by its values one per line, or "RPRT n" when it
// fails. Plain C++: building commands and reading replies needs no socket.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct HamlibCommand {
    std::string line;    // without the newline
    int valueLines = 0;  // 0: a set command, answered by "RPRT n"
    // The command's letter: a newer command of the same letter waiting to be
    // sent replaces an older one.
    char verb() const { return line.empty() ? '\0' : line[0]; }
};

// Rotator (rotctld).
HamlibCommand pointCommand(double azimuth, double elevation);  // P az el
HamlibCommand positionQuery();                                 // p
HamlibCommand stopCommand();                                   // S
HamlibCommand parkCommand();                                   // K
// Radio (rigctld).
HamlibCommand frequencyCommand(int64_t hz);       // F hz
HamlibCommand frequencyQuery();                   // f
HamlibCommand splitFrequencyCommand(int64_t hz);  // I hz: the transmit frequency of split operation

struct HamlibReply {
    int code = 0;                // the RPRT number; 0 for values
    std::vector<double> values;  // a get command's values
};

// Collects one reply from the bytes as they arrive. A line longer than
// kMaxLineBytes, a value that is no finite number, a status line that is not
// "RPRT n" or bytes beyond the reply make it garbage: the stream cannot be
// trusted after that.
class ReplyReader {
public:
    static constexpr std::size_t kMaxLineBytes = 80;
    enum class Progress { More, Done, Garbage };

    explicit ReplyReader(int valueLines) : valueLines_(valueLines) {}
    Progress feed(std::string_view bytes);
    const HamlibReply& reply() const { return reply_; }
    // The reply's lines as received, for the status readout.
    const std::string& text() const { return text_; }

private:
    Progress takeLine(std::string_view line);

    int valueLines_;
    std::string pending_;
    std::string text_;
    HamlibReply reply_;
    Progress progress_ = Progress::More;
};

// "RPRT n" as its number; nothing for any other line.
std::optional<int> replyCode(std::string_view line);

}  // namespace velmora
