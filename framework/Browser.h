#pragma once

#include <functional>
#include <string>

// Opens a web page in the system browser and returns at once. Only absolute "http" and
// "https" URLs with a host are opened; anything else (an empty text, "file:", "javascript:")
// raises InvalidArgumentException, so the program can never hand the desktop a local file or
// a script. Whether the desktop then manages to start a browser is not reported: the user
// sees a page or nothing, as with any link.
void GlobalShowURL(const std::string& url);

// Replaces the opening of the browser with `handler` (tests record the URL instead of
// launching anything); an empty handler restores the browser. Returns the handler it replaces.
// URLs are checked as above before the handler sees them.
using ShowURLHandler = std::function<void(const std::string& url)>;
ShowURLHandler SetShowURLHandler(ShowURLHandler handler);
