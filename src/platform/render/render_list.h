#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/renderer.h"

namespace doorstep {

// The enabled renderers and sorting groups of the run, and the order in which they are drawn.
class RenderList {
 public:
  struct Entry {
    // From the outermost group down to the renderer itself.
    std::array<SortKey, 4> keys;
    int depth = 0;
    bool lit = true;
    // Whether it has bounds to be culled by: canvases have none.
    bool culled = true;
    Renderer* renderer = nullptr;
  };

  static RenderList& Get();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void AddGroup(Sortable& group);
  void RemoveGroup(Sortable& group);

  // What shows inside `world`, from back to front. The result holds until the next call, and is
  // found again only when the view or something's place changed (Object::PlacementChanges).
  const std::vector<const Entry*>& Visible(const Rect& world);
  // The same in no order, each with its bounds (none for what is never culled).
  template <class Visit>
  void ForEachWithin(const Rect& world, Visit visit) const {
    for (Renderer* renderer : renderers_) {
      const std::optional<Rect> bounds = renderer->WorldBounds();
      if (!bounds || (!bounds->Empty() && bounds->Overlaps(world))) visit(*renderer, bounds);
    }
  }
  // Goes up with every renderer that draws its own tree, such as a canvas (it joins no sorting
  // group), that joins or leaves.
  uint64_t CanvasMembers() const { return canvas_members_; }
  // The renderers enabled since the last call that are still enabled.
  std::vector<Renderer*> TakeFresh();
  // Whether each Visible that keeps what it found also finds it afresh, and faults if that
  // differs: for the tests that compare pictures, in which both would be drawn from the same.
  static void CheckFound(bool on);

 private:
  struct Group {
    Sortable* head;
    bool is_canvas;
  };

  // Takes it off the list; false if it was not there.
  bool Unlist(const Renderer& renderer);
  Entry Place(Renderer& renderer) const;
  void Find(const Rect& world, std::vector<Entry>& entries,
            std::vector<const Entry*>& sorted) const;
  void CheckFound(const Rect& world) const;

  // In a list of their own, walked in every frame in which something moved, and each one's place
  // in it.
  std::vector<Renderer*> renderers_;
  std::unordered_map<const Renderer*, size_t> listed_at_;
  std::unordered_set<Renderer*> fresh_;
  std::unordered_map<const Object*, Group> groups_;
  std::vector<Entry> entries_;
  std::vector<const Entry*> sorted_;
  // What `sorted_` was found from: the view, and the changes that could have changed it.
  struct Found {
    bool done = false;
    Rect world;
    uint64_t placement = 0;
    uint64_t members = 0;
  };
  Found found_;
  // Goes up with every renderer or group that joins or leaves.
  uint64_t members_ = 0;
  uint64_t canvas_members_ = 0;
};

}  // namespace doorstep
