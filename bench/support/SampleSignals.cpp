/*
 * Builds count signal records whose every field follows from the index alone, so equal counts give
 * equal lists.
 */
#include "bench/support/SampleSignals.h"

#include "model/vocabulary/ResourceTypes.h"

#include <memory>
#include <string>

std::list<ZOLT_RESOURCE_PTR> SampleSignals(int64_t count)
{
    static const char* const kModels[] = {"HD-SDI", "DVI", "IP camera", "VGA"};
    std::list<ZOLT_RESOURCE_PTR> signals;
    for (int64_t i = 0; i < count; ++i) {
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        const std::string number = std::to_string(i);
        signal->oid = "KOLM_SIGNAL.bench-" + number;
        signal->type = RT_SIGNAL;
        signal->name = "Camera " + number;
        // The model cycles through its four entries, and the output cycles through 1 to 4 on the
        // same index.
        signal->model = kModels[i % 4];
        signal->output = static_cast<int>(i % 4) + 1;
        signal->attachaudio = i % 2 == 0;
        signal->soundchannels = 2;
        signal->extra = {{"ip", "10.0." + std::to_string(i / 250 % 256) + "." + std::to_string(i % 250)},
            {"port", "554"}};
        signals.push_back(std::move(signal));
    }
    return signals;
}
