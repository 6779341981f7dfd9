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
  // What a renderer that keeps its place (Renderer::KeepsItsPlace) marks as it changes, and its
  // object's place in the world gone out of date: the next Visible looks at it again.
  void Marked(const Renderer& renderer);
  void WorldStale(const Object& object);
  // A change of a sortable's layer, order or offset: a group's or a canvas's moves every renderer
  // under it.
  void KeyChanged(const Sortable& sortable);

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
  // The same over only those that may have no bounds, each with its bounds: those that keep their
  // place always have them, and are left out while the list is as the last Visible found it.
  template <class Visit>
  void ForEachUnbounded(const Rect& world, Visit visit) const {
    if (!found_.done || found_.members != members_) return ForEachWithin(world, visit);
    for (const size_t at : loose_) {
      const std::optional<Rect> bounds = renderers_[at]->WorldBounds();
      if (!bounds || (!bounds->Empty() && bounds->Overlaps(world))) visit(*renderers_[at], bounds);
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

  // A renderer as the last Visible found it.
  struct Slot {
    Entry entry;
    bool in_view = false;
    // Looked at again, or moved, in this Visible.
    bool again = false;
  };
  // Takes it off the list; false if it was not there.
  bool Unlist(const Renderer& renderer);
  Entry Place(Renderer& renderer) const;
  Slot Look(Renderer& renderer, const Rect& world) const;
  // Every renderer looked at afresh.
  void Find(const Rect& world, std::vector<Slot>& slots, std::vector<const Entry*>& sorted) const;
  // Only the renderers that may have moved looked at again, and the order mended where they did;
  // false if two entries now sort alike.
  bool FindMoved(const Rect& world);
  void CheckFound(const Rect& world) const;
  // Whether the marks are past what is kept, and all is then found afresh.
  bool FullOfMarks();

  // In a list of their own, walked in every frame in which something moved, and each one's place
  // in it.
  std::vector<Renderer*> renderers_;
  std::unordered_map<const Renderer*, size_t> listed_at_;
  std::unordered_set<Renderer*> fresh_;
  std::unordered_map<const Object*, Group> groups_;
  // One for each of `renderers_`, as they stood at the last search afresh.
  std::vector<Slot> slots_;
  std::vector<const Entry*> sorted_;
  // Of those, the ones that do not keep their place, looked at in every Visible that finds.
  std::vector<size_t> loose_;
  // How many renderers that keep their place are listed on each object.
  std::unordered_map<const Object*, int> watched_;
  // Renderers marked and watched objects gone out of date since the last Visible; past a few, all
  // is found afresh.
  std::vector<const Renderer*> marked_;
  std::vector<const Object*> stale_;
  bool all_marked_ = true;
  // Whether two entries of `sorted_` sort alike, so that their order is the sort's own: then what
  // is in view is always found afresh.
  bool ties_ = false;
  // Kept between Visibles, not to be made anew in each.
  std::vector<size_t> moved_;
  std::vector<const Entry*> kept_;
  std::vector<const Entry*> coming_;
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
