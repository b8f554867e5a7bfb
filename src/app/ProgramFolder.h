// Choosing the folder the program works in. Every file is read and written by
// bare name there, so start-up makes it the working directory.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

struct ProgramFolderChoice {
    std::filesystem::path folder;
    std::string problem;  // empty, or why the folder could not be prepared
};

// The executable's folder when it holds planets2.csv and is writable (the
// build tree and portable copies); otherwise `userDataDir`, created when
// missing and given a copy of every shipped data file it lacks. The shipped
// files come from the executable's folder or, for an installed program, from
// <exeDir>/../share/velmora. The user's own copies are never overwritten.
ProgramFolderChoice chooseProgramFolder(const std::filesystem::path& exeDir,
                                        const std::filesystem::path& userDataDir);

}  // namespace velmora
