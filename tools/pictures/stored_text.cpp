/*
 * Encodes bytes as base64 split into 76-character lines, and turns such text into a C++ string
 * literal of indented, quoted source lines that keep each line feed as an escaped \n.
 */
#include "tools/pictures/stored_text.h"

QByteArray StoredText(const QByteArray& bytes) {
  const QByteArray plain = bytes.toBase64();
  QByteArray text;
  text.reserve(plain.size() + plain.size() / 76 + 1);
  for (qsizetype at = 0; at < plain.size(); at += 76) {
    const QByteArray line = plain.mid(at, 76);
    text += line;
    // Only a full line gets a feed: 100 characters give 76, a feed, then 24.
    if (line.size() == 76) text += '\n';
  }
  return text;
}

QByteArray CppStringLiteral(const QByteArray& text, const QByteArray& indent) {
  // Base64 needs no escaping but the line feeds.
  QByteArray literal;
  qsizetype at = 0;
  while (at < text.size()) {
    qsizetype end = text.indexOf('\n', at);
    const bool feed = end >= 0;
    if (!feed) end = text.size();
    if (!literal.isEmpty()) literal += '\n';
    literal += indent + '"' + text.mid(at, end - at) + (feed ? "\\n\"" : "\"");
    at = end + (feed ? 1 : 0);
  }
  // Empty text still gives a valid literal.
  if (literal.isEmpty()) literal = indent + "\"\"";
  return literal;
}
