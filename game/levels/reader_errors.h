/*
 * Exception types that carry the name of the offending parameter or object beside the message. The
 * null and range errors derive from ArgumentError, so their handlers must stand before one for the
 * base; ObjectDisposedError shares only std::logic_error with them.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace levels {

// Errors of FastStringReader, shaped like the usual text-reader contract.

class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(const std::string& paramName)
      : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  // The name comes first here, the other way round from ArgumentError; both are strings, so
  // swapped arguments still compile.
  ArgumentOutOfRangeError(const std::string& paramName, const std::string& message)
      : ArgumentError(message + " (Parameter '" + paramName + "')", paramName) {}
};

class ObjectDisposedError : public std::logic_error {
 public:
  ObjectDisposedError(std::string objectName, const std::string& message)
      : std::logic_error(message), objectName_(std::move(objectName)) {}
  const std::string& objectName() const { return objectName_; }

 private:
  std::string objectName_;
};

}  // namespace levels
