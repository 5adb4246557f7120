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
inline constexpr char First[] = "first";
inline constexpr char Second[] = "second";
inline constexpr char List[] = "list";

// Common attributes
inline constexpr char Oid[] = "oid";
inline constexpr char Name[] = "name";
inline constexpr char Value[] = "value";
inline constexpr char Type[] = "type";
inline constexpr char Index[] = "index";

// Names with a fixed-name pair maker
inline constexpr char Key[] = "key";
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

} // namespace XmlTag
