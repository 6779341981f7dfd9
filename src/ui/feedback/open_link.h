#pragma once

#include <string_view>

namespace doorstep {

// Opens a page in the browser. Where it cannot be opened (no browser on the machine, or an address
// that is no web page), the address goes to the clipboard and a tip says so: a tap on a link never
// does nothing at all.
void OpenLink(std::string_view url);

}  // namespace doorstep
