/*
 * Opens web addresses. GlobalShowURL checks the text, then hands it to the installed handler or to
 * QDesktopServices; SetShowURLHandler swaps that handler.
 */
#include "framework/Browser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "framework/Exceptions.h"

namespace {

ShowURLHandler& CurrentHandler() {
  static ShowURLHandler handler;
  return handler;
}

}  // namespace

void GlobalShowURL(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  // The check comes before the handler, so a replaced handler sees only addresses the desktop
  // would be given.
  if (!parsed.isValid() || (scheme != "http" && scheme != "https") || parsed.host().isEmpty()) {
    throw InvalidArgumentException("Not a web address: " + url);
  }
  if (const ShowURLHandler& handler = CurrentHandler()) {
    handler(url);
    return;
  }
  QDesktopServices::openUrl(parsed);
}

ShowURLHandler SetShowURLHandler(ShowURLHandler handler) {
  ShowURLHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}
