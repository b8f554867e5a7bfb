/*
 * Writes small planets2.csv files, reads them with readBodyTable and checks the counts and tables
 * in ProgramState or the failure message. The reader takes the file as one run of fields: three
 * for the vertex header, three a vertex, five for the face header and five a face. A failed read
 * leaves both counts at 0, so no half-read mesh can be drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/BodyTable.h"

namespace velmora {
namespace {

using testing::TempFolder;

// The smallest mesh: three vertices on the axes and one triangle over them.
// Header 3,0,0; face header 1,0,0,0,0; face 3,0,1,2,0 (the fifth field unused).
const std::string kTriangleLines =
    "3,0,0\r\n0,0,100\r\n100,0,0\r\n0,100,0\r\n1,0,0,0,0\r\n3,0,1,2,0\r\n";

// countA is the expected number of vertices, countB of faces.
struct MeshCase {
    const char* name;
    std::string content;
    int16_t countA;
    int16_t countB;
};

// The triangle takes 3 + 9 + 5 + 5 = 22 fields however they are split into lines. In the rounding
// case 2.5 becomes 2, and 3 + 6 + 5 uses up its fourteen fields; rounded to 3 it would need
// seventeen and fail.
TEST(readBodyTable, ReadsMeshesWhateverTheLineBreaks) {
    const MeshCase cases[] = {
        {"one record per line", kTriangleLines, 3, 1},
        {"all fields on one line", "3,0,0,0,0,100,100,0,0,0,100,0,1,0,0,0,0,3,0,1,2,0", 3, 1},
        {"LF line ends and split records", "3,0\n0\n0,0\n100,100,0,0,0,100,0\n1,0,0,0,0\n3,0,1,2,0\n", 3, 1},
        {"anything after the last face is not read", kTriangleLines + "junk,1,2\r\n", 3, 1},
        {"counts read as reals, halves to even", "2.5,0,0,0,0,100,100,0,0,0,0,0,0,0", 2, 0},
        {"empty file gives an empty mesh", "", 0, 0},
        {"blank lines only give an empty mesh", "\r\n\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        // A new folder and state for each case keep the counts of one mesh from passing for those
        // of the next.
        TempFolder dir;
        dir.write("planets2.csv", c.content);
        ProgramState state;
        BodyTableRead read = readBodyTable(state, (dir / "planets2.csv").string());
        EXPECT_TRUE(read.ok()) << c.name << ": " << (read.ok() ? std::string() : meshFailureMessage(read.failure()));
        EXPECT_EQ(state.BodyCountA, c.countA) << c.name;
        EXPECT_EQ(state.BodyCountB, c.countB) << c.name;
    }
}

// The tables are indexed by field first and by row second. The header values 7 and 8 differ so
// that swapped fields would show.
TEST(readBodyTable, StoresTheTriangleInTheTables) {
    TempFolder dir;
    dir.write("planets2.csv", "3,7,8\r\n0,0,100\r\n100,0,0\r\n0,100,0\r\n1,0,0,0,0\r\n3,0,1,2,9\r\n");
    ProgramState state;
    ASSERT_TRUE(readBodyTable(state, (dir / "planets2.csv").string()).ok());
    // Row 0 holds the header; vertex k sits in row k, columns 1..3.
    EXPECT_EQ(state.BodyTableA[1][0], 3);
    EXPECT_EQ(state.BodyTableA[2][0], 7);
    EXPECT_EQ(state.BodyTableA[3][0], 8);
    EXPECT_EQ(state.BodyTableA[3][1], 100);  // vertex 1: z
    EXPECT_EQ(state.BodyTableA[1][2], 100);  // vertex 2: x
    EXPECT_EQ(state.BodyTableA[2][3], 100);  // vertex 3: y
    // Face 1: three corners over vertex numbers 0, 1, 2.
    EXPECT_EQ(state.BodyTableB[1][1], 3);
    // Corner numbers are stored as in the file, from 0, while vertex rows start at 1: corner 0
    // means the vertex in row 1.
    EXPECT_EQ(state.BodyTableB[2][1], 0);
    EXPECT_EQ(state.BodyTableB[3][1], 1);
    EXPECT_EQ(state.BodyTableB[4][1], 2);
}

// With 700 vertices the highest corner number is 699. Reading it back from row 700 shows that the
// last row is usable and the bounds do not stop one short.
TEST(readBodyTable, ReadsTheFullCapacity) {
    std::string content = "700,0,0\r\n";
    for (int k = 0; k < 700; ++k) content += "0,0,100\r\n";
    content += "700,0,0,0,0\r\n";
    for (int k = 0; k < 700; ++k) content += "4,0,699,1,2\r\n";
    TempFolder dir;
    dir.write("planets2.csv", content);
    ProgramState state;
    ASSERT_TRUE(readBodyTable(state, (dir / "planets2.csv").string()).ok());
    EXPECT_EQ(state.BodyCountA, 700);
    EXPECT_EQ(state.BodyCountB, 700);
    EXPECT_EQ(state.BodyTableB[3][700], 699);
}

struct BadMeshCase {
    const char* name;
    std::string content;
    std::string reason;  // part of the message that says what is wrong
};

// Counts may be 0 to 700 and corners 0 to the vertex count less one: with three vertices corner 3
// is refused, and with none even corner 0 is. The message names the file and, for a bad face, its
// number counted from 1.
TEST(readBodyTable, RefusesAnUnusableMeshWithAMessage) {
    const BadMeshCase cases[] = {
        {"ends inside the vertices", "3,0,0\r\n0,0,100\r\n", "途中で終わっています"},
        {"ends inside the faces", "3,0,0,0,0,100,100,0,0,0,100,0,2,0,0,0,0,3,0,1,2,0", "途中で終わっています"},
        {"vertex count above 700", "701,0,0\r\n", "頂点数が0～700の範囲外です"},
        {"negative vertex count", "-1,0,0\r\n", "頂点数が0～700の範囲外です"},
        {"vertex count not a number", "many,0,0\r\n", "頂点数が数値ではありません"},
        {"face count above 700", "0,0,0,701,0,0,0,0\r\n", "面数が0～700の範囲外です"},
        {"five corners", "3,0,0,0,0,100,100,0,0,0,100,0,1,0,0,0,0,5,0,1,2,0", "面1の頂点数が3でも4でもありません"},
        {"corner beyond the vertices", "3,0,0,0,0,100,100,0,0,0,100,0,1,0,0,0,0,3,0,1,3,0", "面1の頂点番号が範囲外です"},
        {"negative corner", "3,0,0,0,0,100,100,0,0,0,100,0,1,0,0,0,0,3,-1,1,2,0", "面1の頂点番号が範囲外です"},
        {"fractional corner", "3,0,0,0,0,100,100,0,0,0,100,0,1,0,0,0,0,3,0.5,1,2,0", "面1の頂点番号が範囲外です"},
        {"faces without vertices", "0,0,0,1,0,0,0,0,3,0,0,0,0", "面1の頂点番号が範囲外です"},
        {"coordinate too large for a double", "1,0,0,1e999,0,0,0,0,0,0,0", "数値が範囲外です"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.write("planets2.csv", c.content);
        ProgramState state;
        // Set to other than 0 so that the zeros checked below must come from the failed read.
        state.BodyCountA = 5;  // left over from an earlier mesh
        state.BodyCountB = 5;
        BodyTableRead read = readBodyTable(state, (dir / "planets2.csv").string());
        ASSERT_FALSE(read.ok()) << c.name;
        const std::string message = meshFailureMessage(read.failure());
        EXPECT_NE(message.find("planets2.csv"), std::string::npos) << c.name;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(state.BodyCountA, 0) << c.name;
        EXPECT_EQ(state.BodyCountB, 0) << c.name;
    }
}

// A missing file is a failure with its own code, whereas an empty one reads as a mesh of nothing.
TEST(readBodyTable, MissingFileGivesAnEmptyMeshAndCode53) {
    TempFolder dir;
    ProgramState state;
    BodyTableRead read = readBodyTable(state, (dir / "planets2.csv").string());
    ASSERT_FALSE(read.ok());
    const std::string message = meshFailureMessage(read.failure());
    EXPECT_NE(message.find("(ｺｰﾄﾞ 53)"), std::string::npos) << message;
    EXPECT_EQ(state.BodyCountA, 0);
    EXPECT_EQ(state.BodyCountB, 0);
}

}  // namespace
}  // namespace velmora
