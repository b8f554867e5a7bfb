// Text files written as a whole or not at all.
#include "platform/TextFile.h"

namespace velmora {

void replaceTextFile(const std::string& path, const std::function<void(TextWriter&)>& writeLines) {
    ReplacingTextFile file(path);
    writeLines(file.writer());
    file.commit();
}

}  // namespace velmora
