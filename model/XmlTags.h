/*
 * Gives each XML element and attribute name one named constant, grouped by the kind of document
 * that uses it. Each is an inline constexpr char array, so it has static storage and a single
 * address across translation units. XML_NVP keeps only the pointer, so a pair built from one of
 * these names never outlives its text. Names are matched exactly as spelled, case and punctuation
 * included.
 */
#pragma once

// Every XML name the archive and its value forms use, each spelled once. Record forms add their own names here.
namespace XmlTag {

// Document frame
inline constexpr char Version[] = "version";
inline constexpr char VResource[] = "VResource";
inline constexpr char VData[] = "VData";
inline constexpr char XmlParam[] = "XmlParam";

// Containers
inline constexpr char Item[] = "item";
// First and Second name the two child elements of a stored pair.
inline constexpr char First[] = "first";
inline constexpr char Second[] = "second";
inline constexpr char List[] = "list";

// Common attributes
inline constexpr char Oid[] = "oid";
inline constexpr char Name[] = "name";
// Oid and Value are the two attributes that each oid-value list item carries.
inline constexpr char Value[] = "value";
// Type is also the attribute that the resource and window type codes are written to through their
// name tables.
inline constexpr char Type[] = "type";
inline constexpr char Index[] = "index";

// Names with a fixed-name pair maker
inline constexpr char Key[] = "key";
// Output also names the attribute in which WriteSignalTypeAttribute stores a signal type.
inline constexpr char Output[] = "output";
inline constexpr char Window[] = "window";
inline constexpr char WndRect[] = "wndrect";
inline constexpr char Routing[] = "routing";
inline constexpr char Option[] = "option";
inline constexpr char Desc[] = "desc";

// Property documents
inline constexpr char Param[] = "param";
inline constexpr char Group[] = "group";
inline constexpr char RadioGroup[] = "radiogroup";
inline constexpr char SupportRelatedGroup[] = "supportrelatedgroup";
inline constexpr char ShowWarnTips[] = "showwarntips";
inline constexpr char DelayTime[] = "delaytime";
inline constexpr char RelatedItems[] = "relateditems";
inline constexpr char RelatedCommands[] = "relatedcommands";
inline constexpr char Ui[] = "ui";
inline constexpr char Default[] = "default";
inline constexpr char Min[] = "min";
inline constexpr char Max[] = "max";
inline constexpr char Associate[] = "associate";
inline constexpr char AutoSet[] = "autoset";

// Windows, roads and window results
inline constexpr char Left[] = "left";
inline constexpr char Top[] = "top";
inline constexpr char Width[] = "width";
inline constexpr char Height[] = "height";
inline constexpr char Src[] = "src";
inline constexpr char Dest[] = "dest";
inline constexpr char Model[] = "model";
inline constexpr char Channel[] = "channel";
inline constexpr char ChannelOutput[] = "channeloutput";
inline constexpr char Inport[] = "inport";
inline constexpr char Outport[] = "outport";
inline constexpr char InportOutput[] = "inportoutput";
inline constexpr char OutportOutput[] = "outportoutput";
inline constexpr char SpathRoad[] = "spathroad";
inline constexpr char ParamFile[] = "paramfile";
inline constexpr char GroupId[] = "groupid";
// The capital W and lower-case m are part of the name; since look-ups are case-sensitive,
// "walldesktopmode" would be a different element.
inline constexpr char WallDesktopMode[] = "WallDesktopmode";
inline constexpr char Style[] = "style";
// A hyphen is a legal XML name character, so "enable-mark" is written and matched as one name.
inline constexpr char EnableMark[] = "enable-mark";
inline constexpr char Handle[] = "handle";
inline constexpr char Status[] = "status";
inline constexpr char StatusTree[] = "statustree";
inline constexpr char Action[] = "action";
inline constexpr char Subroutine[] = "subroutine";

// Channels
inline constexpr char LogicNo[] = "logicno";
inline constexpr char Support[] = "support";
inline constexpr char OutputCount[] = "output-count";
inline constexpr char Headwater[] = "headwater";
inline constexpr char AvailableInput[] = "availableinput";

} // namespace XmlTag
