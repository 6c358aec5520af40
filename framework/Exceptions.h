/*
 * Declares the framework's exception classes: RuntimeException adds a virtual ClassName to
 * std::runtime_error, and a macro stamps out one subclass per kind that overrides it. A handler
 * that catches RuntimeException by reference still gets the thrown subclass's own name.
 */
#pragma once

#include <stdexcept>
#include <string>

// The framework's exceptions. Every one carries the name of its class, which the
// unhandled-exception report shows beside the message.
class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message = {}) : std::runtime_error(message) {}
  virtual const char* ClassName() const { return "RuntimeException"; }
  // Copies what() into a std::string; an exception built without a message gives an empty one.
  std::string Message() const { return what(); }
};

// #Name stringizes the argument, so ClassName returns the class's exact spelling.
#define QUORVEL_EXCEPTION(Name)                                                   \
  class Name : public RuntimeException {                                          \
   public:                                                                        \
    explicit Name(const std::string& message = {}) : RuntimeException(message) {} \
    const char* ClassName() const override { return #Name; }                      \
  };

QUORVEL_EXCEPTION(NilObjectException)
QUORVEL_EXCEPTION(IllegalCastException)
QUORVEL_EXCEPTION(OutOfBoundsException)
QUORVEL_EXCEPTION(UnsupportedFormatException)
QUORVEL_EXCEPTION(InvalidArgumentException)
QUORVEL_EXCEPTION(NetworkException)
QUORVEL_EXCEPTION(ThreadAccessingUIException)

#undef QUORVEL_EXCEPTION
