/*
 * Composes the message before moving the strings, since the base class is initialised before the
 * fields.
 */
#include "content/ContentError.h"

ContentError::ContentError(std::string file, std::string place, std::string expected)
    : std::runtime_error(file + ": at " + place + ": expected " + expected),
      file_(std::move(file)),
      place_(std::move(place)),
      expected_(std::move(expected)) {}
