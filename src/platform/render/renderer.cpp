/*
 * Builds the key by which sortables are ordered for drawing and tells the run's RenderList when
 * that order may be stale. Groups and renderers join the list when enabled and leave it when
 * disabled; a renderer that keeps its place also marks itself there on a change, but only while it
 * is listed.
 */
#include "platform/render/renderer.h"

#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/render/recording.h"
#include "platform/render/render_list.h"
#include "platform/scene/attributes.h"

namespace doorstep {
namespace {

// Where "Default" stands in kSortingLayers.
constexpr int kDefaultLayerIndex = 1;

struct Serials {
  uint32_t next = 0;
};

}  // namespace

int SortingLayerValue(std::string_view name) {
  const auto* found = std::ranges::find(kSortingLayers, name);
  // "Default" is at index 1 and so gives 0, "Ground" gives -1, and "UI", at index 16, gives 15.
  if (found != kSortingLayers.end()) return found - kSortingLayers.begin() - kDefaultLayerIndex;
  if (!name.empty()) Fault("There is no sorting layer \"{}\"", name);
  return 0;
}

Sortable::Sortable() : serial_(PerRun<Serials>().next++) {}

std::string_view Sortable::SortingLayer() const {
  return kSortingLayers[layer_ + kDefaultLayerIndex];
}

SortKey Sortable::Key() const {
  // Negated so that what stands lower comes in front: y 1 gives -1, greater than the -3 of y 3.
  // The serial parts keys that are otherwise equal.
  return {layer_, order_, SortsByY() ? -(Position().y + sort_offset_) : 0, serial_};
}

void Sortable::Load(const Attributes& attributes) {
  if (std::string layer; attributes.Read("layer", layer)) SetSortingLayer(layer);
  attributes.Read("order", order_);
  attributes.Read("sortOffset", sort_offset_);
}

void Sortable::KeyChanged() {
  // Its key may be set as it is made, before it is on an object or in the list.
  if (ObjectRef()) RenderList::Get().KeyChanged(*this);
}

void SortingGroup::OnEnable() { RenderList::Get().AddGroup(*this); }
void SortingGroup::OnDisable() { RenderList::Get().RemoveGroup(*this); }

void Renderer::Load(const Attributes& attributes) {
  Sortable::Load(attributes);
  attributes.Read("lit", lit_);
  MarkChanged();
}

KeptSteps& Renderer::Kept() {
  if (!kept_) kept_ = std::make_shared<KeptSteps>();
  return *kept_;
}

void Renderer::KeyChanged() {
  Sortable::KeyChanged();
  if (keeps_place_) NoteMarked();
}

void Renderer::NoteMarked() { RenderList::Get().Marked(*this); }

void Renderer::OnEnable() {
  MarkChanged();
  RenderList::Get().Add(*this);
  // Set only after Add, so that the MarkChanged above does not mark a renderer that is not yet
  // listed.
  keeps_place_ = KeepsItsPlace();
}

void Renderer::OnDisable() {
  // What it drew may refer to pictures dropped while it is away.
  kept_.reset();
  Object::MarkSceneChanged();
  keeps_place_ = false;
  RenderList::Get().Remove(*this);
}

REGISTER_COMPONENT(SortingGroup);

}  // namespace doorstep
