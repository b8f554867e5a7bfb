// Orbit mean-element messages (OMM) in CSV form, turned into element sets for
// the objects whose catalogue numbers do not fit five digits. A pure function
// of the bytes received, so it can be tested and fuzzed alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ElementText.h"

namespace velmora::download {

struct OmmConversion {
    bool ok = false;
    std::string problem;       // when !ok: the data is not OMM CSV at all
    std::vector<TleSet> sets;  // one per converted row, in the order received
    int skipped = 0;           // rows above 99999 that could not be converted
};

// The five characters of a catalogue number in the Alpha-5 form: up to 99999
// as five digits; 100000..339999 as a letter for the ten-thousands (A = 10 ..
// Z = 33, I and O left out) and four digits. Nothing for other numbers.
std::optional<std::string> alpha5(long catalogNumber);

// Reads CSV with a header row naming the OMM columns (OBJECT_NAME, OBJECT_ID,
// EPOCH, MEAN_MOTION, ECCENTRICITY, INCLINATION, RA_OF_ASC_NODE,
// ARG_OF_PERICENTER, MEAN_ANOMALY, CLASSIFICATION_TYPE, NORAD_CAT_ID,
// ELEMENT_SET_NO, REV_AT_EPOCH, BSTAR, MEAN_MOTION_DOT, MEAN_MOTION_DDOT) in
// any order. Rows whose NORAD_CAT_ID is above 99999 become element sets with
// their Alpha-5 number, every field written as in a TLE and both checksums
// computed; rows at or below 99999 are left out (the element text has them).
// A row that cannot be written as a TLE, or whose orbit the accurate model
// cannot use (orbitIsUsable), is skipped and counted.
OmmConversion convertOmmCsv(std::string_view bytes);

}  // namespace velmora::download
