#include "app/web/page_options.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <stdexcept>

EM_JS(char*, quillop_query_parameter, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

namespace quillop::app {

namespace {

std::optional<std::string> Parameter(const char* name) {
  const std::unique_ptr<char, decltype(&std::free)> value(quillop_query_parameter(name), &std::free);
  if (!value) return std::nullopt;
  return std::string(value.get());
}

template <typename Number>
Number NumberParameter(const char* name, Number fallback) {
  const std::optional<std::string> text = Parameter(name);
  if (!text) return fallback;
  Number value{};
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || text->empty()) {
    throw std::invalid_argument(std::string("the address's ") + name + " is not a whole number: " + *text);
  }
  return value;
}

}  // namespace

PageOptions ReadPageOptions() {
  PageOptions options;
  if (auto scene = Parameter("scene")) options.scene = *scene;
  options.seed = NumberParameter<std::uint64_t>("seed", 0);
  options.bot = Parameter("bot");
  options.levels = NumberParameter<int>("levels", 1);
  if (options.levels < 1) throw std::invalid_argument("the address's levels must be at least 1");
  options.fixedStep = Parameter("fixed") == "1";
  return options;
}

}  // namespace quillop::app
