// Writing and reading a detailed signal list through the archive, against the same document built and parsed
// with pugixml alone.
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "model/forms/ResourceListXml.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The one save path shared by the reference document and the timed Save, so both write the same
// list.
void SaveWithArchive(const std::list<ZOLT_RESOURCE_PTR>& signals, CXmlArchive& archive)
{
    SaveResourceListByType(RT_SIGNAL, true, archive, signals);
}

void AppendChildText(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
}

// The archive's document written node by node: the root with its version, then one item per signal.
void SaveRaw(const std::list<ZOLT_RESOURCE_PTR>& signals, pugi::xml_document& document)
{
    // Each node, attribute and child must come in the archive's order. SaveBaseline compares this
    // document's text with the archive's before timing, and any difference skips the row.
    pugi::xml_node root = document.append_child(XmlTag::VResource);
    root.append_attribute(XmlTag::Version).set_value("1");
    pugi::xml_node list = root.append_child(XmlTag::List);
    for (const ZOLT_RESOURCE_PTR& resource : signals) {
        // An unchecked cast: every entry of the list must be a SIGNAL_RESOURCE.
        const auto& signal = static_cast<const SIGNAL_RESOURCE&>(*resource);
        pugi::xml_node item = list.append_child(XmlTag::Item);
        item.append_attribute(XmlTag::Type).set_value(ResourceTypeTable().GetName(RT_SIGNAL).c_str());
        item.append_attribute(XmlTag::Oid).set_value(signal.oid.c_str());
        item.append_attribute(XmlTag::Name).set_value(signal.name.c_str());
        // Output is written as its signal-type name, audio as its boolean name, channels as a
        // decimal number and the model as plain text.
        AppendChildText(item, XmlTag::Output, GetSignalTypeName(static_cast<uint32_t>(signal.output)));
        AppendChildText(item, XmlTag::AttachAudo, GetBoolName(signal.attachaudio));
        AppendChildText(item, XmlTag::SoundChannels, std::to_string(static_cast<uint32_t>(signal.soundchannels)));
        AppendChildText(item, XmlTag::Model, signal.model);
        // Extra is written even when the signal has no pairs. Each pair becomes an item with First
        // and Second children.
        pugi::xml_node extra = item.append_child(XmlTag::Extra);
        for (const auto& [key, value] : signal.extra) {
            pugi::xml_node entry = extra.append_child(XmlTag::Item);
            AppendChildText(entry, XmlTag::First, key);
            AppendChildText(entry, XmlTag::Second, value);
        }
    }
}

// Prints the root node alone, with no indentation or newlines. Printing a node rather than the
// document leaves out the XML declaration, so the text can match the archive's ToString.
std::string RawText(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.first_child().print(text, "", pugi::format_raw);
    return text.str();
}

// The archive's text for count sample signals. It is the expected output for SaveBaseline and the
// input to both load rows.
std::string SignalListDocument(int64_t count)
{
    CXmlArchive archive(XmlTag::VResource);
    SaveWithArchive(SampleSignals(count), archive);
    return archive.ToString();
}

void Save(benchmark::State& state)
{
    // Sample signals are built before the loop, so only the save is timed.
    const std::list<ZOLT_RESOURCE_PTR> signals = SampleSignals(state.range(0));
    for (auto _ : state) {
        CXmlArchive archive(XmlTag::VResource);
        SaveWithArchive(signals, archive);
        benchmark::DoNotOptimize(archive.Node());
    }
}

void SaveBaseline(benchmark::State& state)
{
    const std::list<ZOLT_RESOURCE_PTR> signals = SampleSignals(state.range(0));
    pugi::xml_document check;
    SaveRaw(signals, check);
    // Runs once before timing. If the texts differ, the baseline would not be doing the same work,
    // and the row is skipped.
    if (RawText(check) != SignalListDocument(state.range(0)))
        state.SkipWithError("the raw document differs from the archive's");
    for (auto _ : state) {
        pugi::xml_document document;
        SaveRaw(signals, document);
        benchmark::DoNotOptimize(document.first_child());
    }
}

void Load(benchmark::State& state)
{
    const std::string text = SignalListDocument(state.range(0));
    for (auto _ : state) {
        // A fresh archive each pass: parse the text, then read the resources back.
        CXmlArchive archive;
        LoadXmlArchiveText(text, archive);
        std::list<ZOLT_RESOURCE_PTR> signals;
        LoadResourceList(signals, archive);
        benchmark::DoNotOptimize(signals.size());
    }
}

// The brief records that the list reader makes, field by field.
std::list<ZOLT_RESOURCE_PTR> LoadRaw(const std::string& text)
{
    // The parse result is not checked. After a failed parse, first_child is a null node and the
    // lookups below yield no items.
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    std::list<ZOLT_RESOURCE_PTR> signals;
    for (pugi::xml_node item : document.first_child().child(XmlTag::List).children(XmlTag::Item)) {
        // Reads every field SaveRaw writes except Extra, into the brief record type.
        auto signal = std::make_shared<BASE_SIGNAL_RESOURCE>();
        signal->type = static_cast<int>(ResourceTypeTable().GetValue(item.attribute(XmlTag::Type).value()));
        signal->oid = item.attribute(XmlTag::Oid).value();
        signal->name = item.attribute(XmlTag::Name).value();
        // child_value gives an empty string for a missing child, so a missing SoundChannels reads
        // as 0 through strtoul.
        signal->output = static_cast<int>(GetSignalTypeByName(item.child_value(XmlTag::Output)));
        signal->attachaudio = GetBoolByName(item.child_value(XmlTag::AttachAudo));
        signal->soundchannels = static_cast<int>(std::strtoul(item.child_value(XmlTag::SoundChannels), nullptr, 10));
        signal->model = item.child_value(XmlTag::Model);
        signals.push_back(std::move(signal));
    }
    return signals;
}

void LoadBaseline(benchmark::State& state)
{
    const std::string text = SignalListDocument(state.range(0));
    // Checks only the record count, not the field values.
    if (LoadRaw(text).size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the raw reader misses records");
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadRaw(text).size());
}

} // namespace

// Each row pairs the archive path with its pugixml counterpart over the same sample text.
KORVANEL_BENCH_ROW({.name = "xml save detailed signals", .project = Save, .baseline = SaveBaseline, .minRatio = 0.8});
KORVANEL_BENCH_ROW({.name = "xml load signal list", .project = Load, .baseline = LoadBaseline, .minRatio = 0.8});
