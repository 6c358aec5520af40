#pragma once

#include <QByteArray>

// Standard base64 with a line feed after every 76th character (so a text whose length is a
// multiple of 76 ends with one), and no other white space.
QByteArray StoredText(const QByteArray& bytes);

// The text as a C++ string literal, one source line per text line, each line indented.
QByteArray CppStringLiteral(const QByteArray& text, const QByteArray& indent);
