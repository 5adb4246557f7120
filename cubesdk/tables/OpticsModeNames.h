#pragma once

#include "cubesdk/tables/CubeValueRecord.h"
#include "model/records/PropertyItems.h"

#include <vector>

// Names the custom optics modes of a property item after the cube's answers: the option "OpticsMode.Custom<n>"
// (n from 1 to 10) becomes "<n>-<first value>" of the first answer named "OpticsModeNameGet_Custom<n>". Options
// without such an answer, or whose answer holds no value, keep their names.
void ApplyOpticsModeNames(PROPERTY_ITEM& item, const std::vector<CUBE_VALUE_RECORD>& answers);
