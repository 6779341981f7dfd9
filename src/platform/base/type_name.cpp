/*
 * Demangles a type's name, or keeps the raw one if that fails, and cuts off its scopes.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace doorstep {

std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  // Searching before any '<' spares template arguments: a::List<b::Item> gives List<b::Item>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace doorstep
