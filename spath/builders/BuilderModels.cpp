/*
 * Model tests used to choose a builder, all ignoring the case of A to Z only.
 */
#include "spath/builders/BuilderModels.h"

#include "platform/Text.h"
#include "spath/graph/SPathTexts.h"

bool ModelIs(std::string_view model, std::string_view name)
{
    return EqualsNoCase(model, name);
}

bool ModelContains(std::string_view model, std::string_view part)
{
    return FindNoCase(model, part) != std::string_view::npos;
}

bool IsIpBoxModel(std::string_view model)
{
    return ModelIs(model, kDRW7100Model) || ModelIs(model, kRQM520xModel);
}

bool IsBex5Model(std::string_view model)
{
    // The family text is also a prefix of kBex500Model, so that exact model is excluded while
    // longer names in the family still match.
    return ModelContains(model, kBex5Family) && !ModelIs(model, kBex500Model);
}
