/*
 * Sorts a model text into families. The 08LCD family is a fixed pair of names; the other families
 * come from the type of the record that the installed host's registry holds.
 */
#include "cubedrv/frames/CubeModelFamily.h"

#include "cubedrv/frames/CubeDriverHost.h"

namespace {

bool IsRegisteredAs(std::string_view model, std::string_view type)
{
    const std::optional<CUBE_MODEL_RECORD> record = CubeDriverHost().FindCubeModel(model);
    return record && record->type == type;
}

} // namespace

bool IsCube08LCD(std::string_view model)
{
    return model == "QK7140" || model == "L-764";
}

bool IsCubeQYRLCD(std::string_view model)
{
    // The default host registers only "QK7140" as LCD, and that name is 08LCD, so under the
    // default host no model is QYRLCD.
    return IsRegisteredAs(model, "LCD") && !IsCube08LCD(model);
}

bool IsCubeWUD(std::string_view model)
{
    return IsRegisteredAs(model, "WUD");
}
