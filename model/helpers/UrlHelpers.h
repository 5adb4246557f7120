#pragma once

#include <string>
#include <string_view>

// Device addresses: scheme "://" host [":" port] ["/" rest], as in "Marrow://127.0.0.1:5800/MsgPort=5801".
// The scheme may be missing; the host then starts at the beginning. Positions are byte offsets, -1 for none.

// The scheme: the text before "://"; scheme is left unchanged when the address has none.
void SplitUrlScheme(std::string_view address, std::string& scheme);
// The host: after "://", up to the first ":", else the first "/", else the end.
void SplitUrlHost(std::string_view address, std::string& host);
// The characters from start up to end (exclusive; -1 for the end of the text); empty for start -1.
void CopyUrlPart(std::string_view text, int end, int start, std::string& part);
// The leading integer of the characters from start up to end (-1 for the end); value unchanged for start -1.
void ParseUrlPartInt(std::string_view text, int start, int end, int& value);
// The leading integer after the first ":" behind "://", up to the next "/"; the default without such ":".
int GetUrlPort(std::string_view address, int defaultPort);
// Replaces the host of the address, keeping scheme, port and the rest.
void ReplaceUrlHost(std::string& address, std::string_view newHost);
// The value of a key in "key=value&key=value" text: the key is found ignoring case anywhere in the text,
// start is after the next "=", end the next "&" after it (-1 when the value runs to the end);
// both -1 when the key, the "=" or the text is missing.
void FindQueryValue(std::string_view key, std::string_view query, int& start, int& end);
