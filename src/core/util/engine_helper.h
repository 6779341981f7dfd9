// Odd jobs on the scene tree, on lists and on countdowns.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace doorstep {
namespace Engine_Helper {

// The children go at the end of the frame. No parent is no error.
void DeleteAllChild(Ref<Object> parent);
// The children leave the parent at once.
void DeleteAllChildExceptFirst(Ref<Object> parent);
void HideAllChild(Ref<Object> parent);

// The empty sprite if there is no such picture.
inline Sprite LoadSprite(std::string_view path) { return Sprite::Find(path); }

// "1d5h", "2h0min" or "0min59s" until a target in server time (TwoUnitsOfTime); one that has
// passed leaves zero.
std::string GetRemainTimeString(DateTime target);
// "29:03:00"
std::string GetRemainTimeString_ShowDetailed(DateTime target);

template <class T>
void Shuffle(std::vector<T>& list, int count = 1) {
  for (int i = 0; i < count; ++i) Random::Shuffle(list);
}

// `count` + 1 of the set at random, though never all of it, with `must` among them.
template <class T>
std::vector<T> GetRandomSubSet(std::vector<T> set, int count, const T& must) {
  Shuffle(set);
  set.resize(std::max(0, std::min(static_cast<int>(set.size()) - 1, count + 1)));
  if (!set.empty() && std::ranges::find(set, must) == set.end()) {
    set[Random::Range(0, static_cast<int>(set.size()))] = must;
  }
  return set;
}

template <class Map>
void TryAddValue(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map[key] = std::move(value);
}

}  // namespace Engine_Helper

namespace ComponentExtention {

template <class T>
Ref<T> GetOrAddComponent(Object& object) {
  return object.GetOrAdd<T>();
}

template <class T>
Ref<T> GetOrAddComponent(const Component& neighbour) {
  return GetOrAddComponent<T>(neighbour.GetObject());
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

// The first element that passes the test, or null.
template <class List, class Test>
auto* Find(List& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace ComponentExtention
}  // namespace doorstep
