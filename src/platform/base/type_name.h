#pragma once

#include <string>
#include <typeinfo>

namespace doorstep {

// A class's own name, without its namespaces: "RoomManager".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace doorstep
