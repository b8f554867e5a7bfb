// satellite.pdf: an A4 overview of the preset satellites, with what each is
// for and its orbit figures computed from the shipped element sets.
#pragma once

#include <string>

namespace datagen {

// Reads the preset element file and the notes (catalogue number|Japanese
// name|purpose, UTF-8) and writes the PDF. Every element set needs a note
// and every note an element set, so the document cannot drift from the file.
// Returns an error message, empty on success.
std::string writePresetDocument(const std::string& tlePath, const std::string& notesPath,
                                const std::string& pdfPath);

}  // namespace datagen
