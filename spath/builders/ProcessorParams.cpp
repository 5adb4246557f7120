/*
 * Builds the driver's parameter text from the record's wall geometry. The offsets are unit size
 * times the begin index, the area size is unit size times the cell count, and the window size uses
 * the record's column and row.
 */
#include "spath/builders/ProcessorParams.h"

#include <cstdint>

namespace {

// Products of stored numbers wrap to 32 bits.
std::string Product(int64_t a, int64_t b)
{
    // Unsigned multiplication makes the wrap defined; the low 32 bits are read back as signed, so
    // 70000 × 70000 gives 605032704.
    const uint64_t product = static_cast<uint64_t>(a) * static_cast<uint64_t>(b);
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(product)));
}

} // namespace

std::string MakeProcessorParams(const BASE_PROCESSOR_RESOURCE& record)
{
    // The count includes both ends: begin 2 and end 5 give 4 columns. Widening to 64 bits keeps
    // the subtraction from overflowing.
    const int64_t columns = int64_t{record.endindex.x} - record.beginindex.x + 1;
    const int64_t rows = int64_t{record.endindex.y} - record.beginindex.y + 1;
    return record.ctrlstring + "&l=" + Product(record.unitwidth, record.beginindex.x) +
           "&t=" + Product(record.unitheight, record.beginindex.y) + "&mw=" + Product(columns, record.unitwidth) +
           "&mh=" + Product(rows, record.unitheight) + "&ww=" + Product(record.column, record.unitwidth) +
           "&wh=" + Product(record.row, record.unitheight);
}
