// The words and the colour with which the windows tell how old the element
// sets behind a position or a pass time are.
#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <vector>

#include "orbit/ElementAge.h"

namespace velmora {

// The colour of an age that is stale (the palette's red).
QColor staleAgeColor();

// "119 日前" or, for an epoch still to come, "20 日後": whole days; "1 日以内"
// within a day either way.
QString ageDaysText(const ElementAge& age);

// One tracked set and its age.
struct NamedAge {
    std::string name;  // the name line as read
    ElementAge age;
};

// The information box at tracking start: one line per set
// ("ISS (ZARYA): 119 日前の軌道要素"), what that means and how to get newer
// sets. Empty when `staleSets` is.
QString staleElementsMessage(const std::vector<NamedAge>& staleSets);

// "軌道要素: 最古 119 日前" as rich text, in staleAgeColor() when stale: for a
// heading that names the oldest set among those it covers.
QString oldestAgeHtml(const ElementAge& oldest);

// The tooltip of a set in the satellite list: its epoch (JST) and its age,
// to a tenth of a day, marked when stale.
QString elementAgeToolTip(double epochJd, const ElementAge& age);

}  // namespace velmora
