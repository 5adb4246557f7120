#include "wall/stages/MatrixWindowProcessors.h"

#include "model/records/ProcessorRecords.h"
#include "model/vocabulary/ProcessorModelName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "wall/walls/MultiWall.h"

#include <algorithm>

namespace {

// The processor's output board named by the grid code, when the processor is of the family; found stays null
// when no board matches.
bool FindBexOutput(CMultiWall& multiWall, int gridCode, const std::string& processor,
                   std::shared_ptr<PROCESSOR_RESOURCE>& record, const SIGNAL_BOARD*& found)
{
    record = std::dynamic_pointer_cast<PROCESSOR_RESOURCE>(
        multiWall.Neighbours().resources->GetResource(RT_PROCESSOR, processor));
    if (!record || (FindNoCase(record->model, kBex5ModelName) == std::string::npos &&
                    FindNoCase(record->model, kBex7ModelName) == std::string::npos))
        return false;
    const auto slot = static_cast<unsigned>((gridCode >> 16) & 0xFF);
    const auto channel = static_cast<unsigned>((gridCode >> 8) & 0xFF);
    const auto board = std::find_if(record->display.begin(), record->display.end(), [&](const SIGNAL_BOARD& output) {
        return output.slot == slot && output.channel == channel;
    });
    found = board == record->display.end() ? nullptr : &*board;
    return true;
}

int EvenThird(int size)
{
    const int third = size / 3;
    return third - third % 2;
}

} // namespace

bool GetBexOutputRect(CMultiWall& multiWall, int gridCode, const std::string& processor, WND_RECT& rect)
{
    std::shared_ptr<PROCESSOR_RESOURCE> record;
    const SIGNAL_BOARD* output = nullptr;
    if (!FindBexOutput(multiWall, gridCode, processor, record, output))
        return false;
    if (output)
        rect = WND_RECT{output->cube.x * record->unitwidth, output->cube.y * record->unitheight, record->unitwidth,
                        record->unitheight};
    return true;
}

bool GetBexPreviewRect(CMultiWall& multiWall, int gridCode, const std::string& processor, WND_RECT& rect)
{
    // The low byte numbers the cell's ninths from 1 to 9; any other would place the preview in a neighbouring
    // cell (0 before the first ninth, 10 and above past the third row), so such a code places nothing.
    const int ninth = gridCode & 0xFF;
    if (ninth < 1 || ninth > 9)
        return false;
    std::shared_ptr<PROCESSOR_RESOURCE> record;
    const SIGNAL_BOARD* output = nullptr;
    if (!FindBexOutput(multiWall, gridCode, processor, record, output))
        return false;
    if (output) {
        const int width = EvenThird(record->unitwidth);
        const int height = EvenThird(record->unitheight);
        const int k = ninth - 1;
        rect = WND_RECT{output->cube.x * record->unitwidth + (k % 3) * width,
                        output->cube.y * record->unitheight + (k / 3) * height, width, height};
    }
    return true;
}
