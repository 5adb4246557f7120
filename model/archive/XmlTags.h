/*
 * Holds the archive's element and attribute names as inline constexpr char arrays, grouped by the
 * kind of document that uses them. Each array has one address in every translation unit, so it can
 * serve as a template argument, as the fixed-name pair makers in XmlNvp.h use it, and a pointer to
 * it stays valid for the whole run. Look-ups compare names exactly, so the mixed case, hyphens and
 * underscores below are part of the stored format.
 */
#pragma once

// Every XML name the archive and its value forms use, each spelled once. Record forms add their own names here.
namespace XmlTag {

// Document frame
inline constexpr char Version[] = "version";
inline constexpr char VResource[] = "VResource";
inline constexpr char VData[] = "VData";
inline constexpr char XmlParam[] = "XmlParam";
inline constexpr char Response[] = "response";
inline constexpr char Record[] = "record";
inline constexpr char Request[] = "request";
inline constexpr char Command[] = "command";
inline constexpr char Start[] = "start";
inline constexpr char End[] = "end";
inline constexpr char ServerIp[] = "serverip";

// Containers
inline constexpr char Item[] = "item";
// SaveXmlPair writes first as element text and second through its own save function, while the
// string map writes both as element text.
inline constexpr char First[] = "first";
inline constexpr char Second[] = "second";
inline constexpr char List[] = "list";

// Common attributes
inline constexpr char Oid[] = "oid";
inline constexpr char Name[] = "name";
inline constexpr char Value[] = "value";
// Type is the attribute that the resource and window type codes are written to through their name
// tables.
inline constexpr char Type[] = "type";
// Index is read by the integer-attribute rule, so "0x1A" and "26" give the same value.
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
// The capital W and lower-case m are part of the name; since matching is case-sensitive,
// "walldesktopmode" would be a different element.
inline constexpr char WallDesktopMode[] = "WallDesktopmode";
inline constexpr char Style[] = "style";
// Hyphenated names such as this one, "output-count", "slave-mode" and "z-order" are valid XML
// names and are written as they stand.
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

// Resource items: devices
inline constexpr char CtrlString[] = "ctrlstring";
inline constexpr char InportCount[] = "inportcount";
inline constexpr char OutportCount[] = "outportcount";
inline constexpr char Extra[] = "extra";
inline constexpr char WndChannel[] = "wndchannel";
inline constexpr char SignalChannel[] = "signalchannel";
inline constexpr char Decollator[] = "decollator";
inline constexpr char Row[] = "row";
inline constexpr char Column[] = "column";
inline constexpr char UnitWidth[] = "unitwidth";
inline constexpr char UnitHeight[] = "unitheight";
inline constexpr char Engine[] = "engine";
inline constexpr char Mcu[] = "mcu";
inline constexpr char Fpga[] = "fpga";
inline constexpr char Flash[] = "flash";
inline constexpr char BeginIndex[] = "beginindex";
inline constexpr char EndIndex[] = "endindex";
inline constexpr char SoftVersion[] = "softversion";
inline constexpr char CommVersion[] = "commversion";
inline constexpr char Display[] = "display";
inline constexpr char DisplayBackup[] = "displaybackup";
inline constexpr char Collect[] = "collect";
inline constexpr char Ip[] = "ip";
inline constexpr char Slot[] = "slot";
inline constexpr char Cube[] = "cube";
inline constexpr char Device[] = "device";
// The one-letter names fall on bits 56 ('x' is 120) and 57 ('y' is 121) of the child-initial mask.
inline constexpr char X[] = "x";
inline constexpr char Y[] = "y";

// Walls
inline constexpr char WallWidth[] = "wallwidth";
inline constexpr char WallHeight[] = "wallheight";
inline constexpr char Lsp[] = "lsp";
inline constexpr char Pro[] = "pro";
// The camel case in "syncStartIndex" is part of the stored spelling.
inline constexpr char SyncStartIndex[] = "syncStartIndex";

// Groups and accounts
inline constexpr char Leaf[] = "leaf";
inline constexpr char Priority[] = "priority";
inline constexpr char AllowRepeat[] = "allowrepeat";
inline constexpr char WallOption[] = "walloption";
inline constexpr char SignalOption[] = "signaloption";
inline constexpr char ModeOption[] = "modeoption";
inline constexpr char PlanOption[] = "planoption";
inline constexpr char MDeviceOption[] = "mdeviceoption";
inline constexpr char Permission[] = "permission";
inline constexpr char Password[] = "password";

// Signals and signal pools; "AttachAudo" is the spelling the stored documents use.
inline constexpr char AttachAudo[] = "AttachAudo";
// Upper- and lower-case initials differ by 32, so modulo 64 they never share a mask bit: 'S' (83)
// maps to 19 and 's' (115) to 51, which keeps "SoundChannels" and "signal" apart.
inline constexpr char SoundChannels[] = "SoundChannels";
inline constexpr char Signal[] = "signal";

// Scenes
inline constexpr char WallId[] = "wallid";
inline constexpr char Wall[] = "wall";
inline constexpr char CloseDesktopType[] = "closeDesktopType";
inline constexpr char DesktopMode[] = "desktopmode";
inline constexpr char SlaveMode[] = "slave-mode";
inline constexpr char ClosedWndType[] = "closedwndtype";
inline constexpr char ClearArea[] = "cleararea";
inline constexpr char CubeDesktop[] = "CubeDesktop";
inline constexpr char Desktop[] = "desktop";
inline constexpr char ModeMDeviceVideoClose[] = "ModeMDeviceVideoClose";
inline constexpr char ModeMDeviceAudioClose[] = "ModeMDeviceAudioClose";
inline constexpr char ZOrder[] = "z-order";
inline constexpr char Loop[] = "loop";

// Schemes
inline constexpr char Manual[] = "manual";
inline constexpr char Repeat[] = "repeat";
inline constexpr char Schedule[] = "schedule";
inline constexpr char Week[] = "week";
inline constexpr char Day[] = "day";
inline constexpr char Sequence[] = "sequence";
inline constexpr char Milliseconds[] = "milliseconds";
inline constexpr char ModeId[] = "modeid";

// Timed actions of the cube SDK: screen protection and automatic show modes
inline constexpr char AutoScreenProtects[] = "AutoScreenProtects";
inline constexpr char Forbid[] = "forbid";
inline constexpr char StartTimes[] = "startTimes";
inline constexpr char RunMode[] = "runMode";
inline constexpr char ProtectMode[] = "protectMode";
inline constexpr char RunTime[] = "runTime";
inline constexpr char AdvanceNofiyTime[] = "advanceNofiyTime"; // the stored files' spelling
inline constexpr char CubeIndex[] = "cubeindex";
inline constexpr char Id[] = "id";
inline constexpr char Times[] = "times";

// Lists and rights
inline constexpr char Detail[] = "detail";
// Underscored names such as "oid_list" and "param_list" are single XML names, and the underscore
// is part of the match.
inline constexpr char OidList[] = "oid_list";
inline constexpr char User[] = "user";
inline constexpr char Add[] = "add";
inline constexpr char Del[] = "del";
inline constexpr char StartRow[] = "startrow";
inline constexpr char StartCol[] = "startcol";
inline constexpr char EndRow[] = "endrow";
inline constexpr char EndCol[] = "endcol";

// Change documents of the resource store
inline constexpr char Xml[] = "xml";
inline constexpr char Data[] = "data";
inline constexpr char FileName[] = "filename";
inline constexpr char ParamList[] = "param_list";
inline constexpr char DeviceId[] = "deviceid";

} // namespace XmlTag
