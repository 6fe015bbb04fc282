#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace util::url {

using Query = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes a value byte by byte, with upper-case digits; a space becomes "%20".
std::string encode(std::string_view value);

// "a=1&b=2", in the order given. Keys are not encoded.
std::string encodeQuery(const Query& query);

// True for an http or https link without blanks or control characters: the only kind that may be opened.
bool isWebLink(std::string_view link);

// The template with its first "%s" replaced by the text. Templates come from the server, so this is no printf.
std::string fillTemplate(std::string linkTemplate, std::string_view text);

// From the last "." of the link to its end, the dot included; empty when its last path element has none.
std::string getExtension(std::string_view link);

// The name under which a download is kept: the link's MD5 digest followed by its extension.
std::string digestFileName(std::string_view link);
// Whether a name is one that digestFileName() gives for a link with an extension.
bool isDigestFileName(std::string_view name);

}  // namespace util::url
