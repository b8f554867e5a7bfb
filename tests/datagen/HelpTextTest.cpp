// Velmora.txt is opened in the desktop's text viewer as a CP932 file with
// CR LF line ends, like every text file of the program.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/TextFile.h"

namespace velmora {
namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HelpText, IsJapaneseCp932WithCrLfLineEnds) {
    const std::string bytes = readBytes(std::string(VELMORA_DATA_DIR) + "/Velmora.txt");
    ASSERT_FALSE(bytes.empty());
    const std::string text = cp932ToUtf8(bytes);
    EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "bytes that are not CP932";
    // A UTF-8 file would decode to mojibake, not to these words.
    EXPECT_NE(text.find("対象衛星(最大5個)"), std::string::npos);
    EXPECT_NE(text.find("赤道面傾斜角"), std::string::npos);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "last line without its line end";
}

}  // namespace
}  // namespace velmora
