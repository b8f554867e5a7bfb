/*
 * Maps the failure kinds of the catalogue loader and the satellite search to the Japanese texts
 * shown to the user.
 */
#include "run/CatalogTexts.h"

#include "platform/FileError.h"

namespace velmora {

std::string catalogLoadMessage(const CatalogLoadFailure& failure) {
    switch (failure.problem) {
        case CatalogProblem::NoElements: return catalog_text::kNoElements;
        case CatalogProblem::FileNotFound: return catalog_text::kFileNotFound;
        case CatalogProblem::NameLength: return catalog_text::kNameLength;
        case CatalogProblem::Line1Length: return catalog_text::kLine1Length;
        case CatalogProblem::Line1Number: return catalog_text::kLine1Number;
        case CatalogProblem::Line2Length: return catalog_text::kLine2Length;
        case CatalogProblem::Line2Number: return catalog_text::kLine2Number;
        // Leaves the switch because this text is built from errorNumber; the other kinds return
        // fixed texts and ignore that number.
        case CatalogProblem::FileError: break;
    }
    return errorOccurredMessage(failure.errorNumber);
}

std::string searchMessage(SearchProblem problem) {
    // Any value other than TextInvalid gets the no-match text.
    return problem == SearchProblem::TextInvalid ? catalog_text::kSearchTextInvalid
                                                 : catalog_text::kNoMatchingSatellite;
}

}  // namespace velmora
