#include "platform/render/kept_frame.h"

// The kept frame while the camera stands still: what drifts drawn over the picture kept under it,
// the still layer, and the canvases laid over the world from their own layer.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/batch.h"
#include "platform/render/gpu.h"
#include "platform/render/kept_frame_boxes.h"
#include "platform/render/still_squares.h"

namespace doorstep {
namespace {

// While pieces drift, what is drawn again over those that pass under the HUD is gathered in at
// most so many boxes: a box is a pass over the HUD's steps, but fewer boxes are larger and put back
// and draw much more.
constexpr size_t kMostBoxesOverDrifting = 24;
// The same where the HUD is put over them from its own layer, in one call whatever their number:
// more, smaller boxes put back and lay fewer pixels, 50,000 a frame under heavy snow against 70,000
// in 24, and past 96 they grow no fewer.
constexpr size_t kMostBoxesUnderLaidCanvases = 96;
// For so many frames after pieces begin to drift, the picture under them is not made whole, which
// at a large size takes longer than a frame may, but only where each frame puts it back: a small
// effect's sparks are gone within a second, and snow that goes on falling has it made after that.
constexpr int kFramesBeforeAPictureUnder = 60;
// Where the picture under drifting pieces is put back, a rect costs the driver about as much as so
// many pixels more of it: joined so, the flakes of heavy snow put it back in about 50 rects rather
// than 115, and the valley under heavy snow costs about 2.5 points of a core less.
constexpr float kPixelsOfAPutBackRect = 256;
constexpr float kPutBackReach = 48;
// Where the canvases reach, gathered in at most so many boxes: their layer is put over only there.
constexpr size_t kMostCanvasReaches = 16;
// Where the HUD changed, its layer waits to be drawn again while the places are at most so many and
// so large a share of the screen: under snow, the weather's sign moves in every frame.
constexpr size_t kMostStaleCanvases = 16;
constexpr float kMostStaleCanvasShare = 0.02f;
// At most this share of the screen is drawn anew on the still layer in a frame, beyond what the
// frame draws itself: making it must not lengthen a frame that is long already, such as the first
// after a pan or a panel's. A box past it is drawn whole, and the layer made there later.
constexpr float kMostDrawnAnewOnTheStillLayer = 0.3f;

// Joins boxes that overlap until none does.
void JoinOverlapping(std::vector<Rect>& boxes) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        if (!boxes[a].Overlaps(boxes[b])) continue;
        boxes[a] = boxes[a].Union(boxes[b]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b--));
        joined = true;
      }
    }
  }
}

// The pixels that each piece of the step may touch: a triangle, or a few that share corners, as
// the two of a picture do.
void AddPieces(const Recording& frame, size_t i, Vec2 screen_size, std::vector<Rect>& pieces) {
  const Recording::Step& step = frame.steps[i];
  if (step.kind != Recording::Kind::kShape) return;
  const auto corners = frame.Vertices(i);
  const auto shape = frame.Indices(i);
  const Rect clip = step.clip.Intersection({{0, 0}, screen_size});
  Rect piece{Vec2(INFINITY), Vec2(-INFINITY)};
  int highest = -1;
  auto close = [&] {
    if (piece.min.x > piece.max.x) return;
    const Rect pixels =
        clip.Intersection({glm::floor(piece.min) - 1.f, glm::ceil(piece.max) + 1.f});
    if (!pixels.Empty()) pieces.push_back(pixels);
    piece = {Vec2(INFINITY), Vec2(-INFINITY)};
  };
  for (size_t t = 0; t + 2 < shape.size(); t += 3) {
    const auto [low, high] = std::minmax({shape[t], shape[t + 1], shape[t + 2]});
    // A triangle that shares no corner with those before starts another piece.
    if (low > highest) close();
    highest = std::max(highest, high);
    for (size_t k = t; k < t + 3; ++k) {
      const SDL_Vertex& corner = corners[static_cast<size_t>(shape[k])];
      const Vec2 at(corner.position.x, corner.position.y);
      piece = {glm::min(piece.min, at), glm::max(piece.max, at)};
    }
  }
  close();
}

// The same for every step that drifts.
void AddDrifting(const Recording& frame, Vec2 screen_size, std::vector<Rect>& pieces) {
  for (size_t i = 0; i < frame.steps.size(); ++i) {
    if (frame.steps[i].drifts) AddPieces(frame, i, screen_size, pieces);
  }
}

// Where on the screen the steps drawn after what drifts reach, in tiles: a step of the HUD is often
// one picture page's buttons from both edges of the screen, whose box is the whole width, so each
// of its pieces is marked alone.
class Reached {
 public:
  static constexpr float kTile = 16;

  Reached(const Recording& frame, size_t begin, Vec2 screen_size)
      : columns_(static_cast<int>(std::ceil(screen_size.x / kTile))),
        rows_(static_cast<int>(std::ceil(screen_size.y / kTile))),
        tiles_(static_cast<size_t>(columns_ * rows_), false) {
    std::vector<Rect> pieces;
    for (size_t i = begin; i < frame.steps.size(); ++i) {
      const Recording::Step& step = frame.steps[i];
      const Rect reach = step.touched.Intersection(step.clip);
      if (reach.Empty()) continue;
      if (step.kind != Recording::Kind::kShape) {
        Mark(reach);
        continue;
      }
      pieces.clear();
      AddPieces(frame, i, screen_size, pieces);
      for (const Rect& piece : pieces) Mark(piece.Intersection(reach));
    }
  }

  bool Overlaps(const Rect& pixels) const {
    bool any = false;
    ForTiles(pixels, [&](size_t tile) { any = any || tiles_[tile]; });
    return any;
  }

 private:
  void Mark(const Rect& pixels) {
    ForTiles(pixels, [&](size_t tile) { tiles_[tile] = true; });
  }

  template <class Visit>
  void ForTiles(const Rect& pixels, Visit visit) const {
    if (pixels.Empty()) return;
    const int x0 = std::clamp(static_cast<int>(pixels.min.x / kTile), 0, columns_ - 1);
    const int y0 = std::clamp(static_cast<int>(pixels.min.y / kTile), 0, rows_ - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(pixels.max.x / kTile)), 1, columns_);
    const int y1 = std::clamp(static_cast<int>(std::ceil(pixels.max.y / kTile)), 1, rows_);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) visit(static_cast<size_t>(y * columns_ + x));
    }
  }

  int columns_;
  int rows_;
  std::vector<bool> tiles_;
};

}  // namespace

bool KeptFrame::ShowDrifting(Vec2i screen_size, bool whole, bool pans, bool view_moved) {
  if (whole || pans || view_moved) {
    frames_drifting_ = 0;
    return false;
  }
  // What drifts is drawn in one run of steps: the layer holds what is drawn before it, and what is
  // drawn after it is drawn again over the pieces.
  const auto drifts = [](const Recording::Step& step) { return step.drifts; };
  const auto first = std::ranges::find_if(now_.steps, drifts);
  if (first == now_.steps.end()) {
    frames_drifting_ = 0;
    return false;
  }
  const auto after = std::find_if_not(first, now_.steps.end(), drifts);
  if (std::find_if(after, now_.steps.end(), drifts) != now_.steps.end()) return false;
  const size_t drift_begin = static_cast<size_t>(first - now_.steps.begin());
  const size_t drift_end = static_cast<size_t>(after - now_.steps.begin());
  const size_t last_begin =
      static_cast<size_t>(std::ranges::find_if(last_.steps, drifts) - last_.steps.begin());

  const Rect screen{{0, 0}, Vec2(screen_size)};
  const auto area = [](const std::vector<Rect>& boxes) { return Area(boxes); };
  // The pieces where they were and where they are. Those under what is drawn after them are put
  // back in boxes, over which that is drawn again.
  std::vector<Rect> pieces;
  // A piece wholly under what a later step paints opaque, such as a button of the HUD, shows
  // nowhere, where it was or where it is: what covers it now and did not before is a difference.
  // The steps whose pieces are all hidden so are not drawn.
  std::vector<Rect> covers;
  for (size_t i = drift_end; i < now_.steps.size(); ++i) {
    const Recording::Step& step = now_.steps[i];
    const Rect cover = step.cover.Intersection(step.clip);
    if (step.kind == Recording::Kind::kShape && !cover.Empty()) covers.push_back(cover);
  }
  const auto hidden = [&](const Rect& piece) {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(piece); });
  };
  AddDrifting(last_, screen.max, pieces);
  std::erase_if(pieces, hidden);
  std::vector<bool> shows(drift_end - drift_begin);
  for (size_t i = drift_begin; i < drift_end; ++i) {
    const size_t first = pieces.size();
    AddPieces(now_, i, screen.max, pieces);
    const auto gone =
        std::remove_if(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end(), hidden);
    shows[i - drift_begin] = gone != pieces.begin() + static_cast<std::ptrdiff_t>(first);
    pieces.erase(gone, pieces.end());
  }
  // Where what lies under the pieces changed, and where anything else did. While the picture under
  // them holds nothing of the last frame and they began to drift lately, it is drawn only where it
  // is put back.
  const bool put_back_only = !under_holds_last_ && frames_drifting_ < kFramesBeforeAPictureUnder;
  std::vector<Rect> under =
      under_holds_last_ ? DifferencesBefore(last_, last_begin, now_, drift_begin, screen.max)
      : put_back_only   ? std::vector<Rect>{}
                        : std::vector<Rect>{screen};
  if (area(under) > kMostInBoxes * screen.Area()) under = {screen};
  std::vector<Rect> redrawn = under;
  if (under_holds_last_ || put_back_only) {
    for (const Rect& box : Differences(last_, now_, screen.max, false, true)) {
      redrawn.push_back(box);
    }
  }
  const Reached over(now_, drift_end, screen.max);
  // With the canvases put over the boxes from their layer, a box costs little but its pixels.
  const bool lays = gpu_.Premultiplied() && ComposesOnALayer(now_, CanvasesBegin(now_));
  const size_t most_boxes = lays ? kMostBoxesUnderLaidCanvases : kMostBoxesOverDrifting;
  std::vector<Rect> put_back;
  for (const Rect& piece : pieces) (over.Overlaps(piece) ? redrawn : put_back).push_back(piece);
  // The layer holds the whole screen, or is drawn where it is put back, so a join may put back
  // pixels that no piece touched; but not where what is drawn after the pieces reaches, which it
  // would cover.
  JoinWhereCheaper(put_back, kPixelsOfAPutBackRect, kPutBackReach,
                   [&](const Rect& joined) { return !over.Overlaps(joined); });
  std::vector<Rect> boxes =
      redrawn.empty() ? redrawn : BoxesAround(redrawn, screen.max, most_boxes);
  // What is drawn after the pieces is drawn once in each box, so none may overlap another.
  JoinOverlapping(boxes);
  const bool draws_whole = area(boxes) > kMostInBoxes * screen.Area();
  cores_.BeforeFrame(area(boxes) <= kMostInSmallFrame * screen.Area());
  if (draws_whole) boxes = {screen};
  if (put_back_only) {
    under.clear();
    if (!draws_whole) {
      under = put_back;
      under.insert(under.end(), boxes.begin(), boxes.end());
    }
  }

  // Drawn from here on as the frame just recorded.
  changed_ = true;
  drew_whole_ = draws_whole;
  canvases_changed_ = now_.unculled_hash != last_.unculled_hash;
  std::swap(last_, now_);
  size_ = screen_size;
  world_holds_last_ = false;
  over_holds_last_ = false;
  FitPictures();
  LayCanvases();
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  under_holds_last_ = false;
  const bool onto_window = KeepsWhatWasShown();
  if (!MakePicture(under_) || (!onto_window && !MakePicture(picture_))) {
    whole_ = true;
    return true;
  }
  SDL_SetRenderTarget(renderer, under_);
  // The still layer holds none of what drifts.
  if (!DrawOverStillLayer(under, drift_begin)) {
    for (const Rect& box : under) Draw(box, 0, drift_begin);
  }
  under_holds_last_ = !put_back_only;
  frames_drifting_ = put_back_only ? frames_drifting_ + 1 : 0;

  SDL_SetRenderTarget(renderer, onto_window ? nullptr : picture_);
  if (draws_whole) {
    if (!DrawOverStillLayer(boxes)) Draw(screen);
  } else {
    // The layer put back where the pieces were and are and in the boxes, in one call whatever
    // their number; the pieces over it; and what is drawn after them again in the boxes.
    PutBack(under_, std::array{&put_back, &boxes});
    {
      // Setting a clip sends what the batch gathered: the pieces, which share one, are sent in a
      // call for each of their pictures, not one each.
      Batch batch(gpu_, Vec2(size_));
      std::optional<Rect> clip;
      for (size_t i = drift_begin; i < drift_end; ++i) {
        if (!shows[i - drift_begin]) continue;
        if (clip != last_.steps[i].clip) batch.SetClip(*(clip = last_.steps[i].clip));
        batch.AddRecorded(last_, i);
      }
    }
    // The canvases over them from their layer, if it holds them, rather than drawn again.
    const bool laid = CanvasesLaidFrom(drift_end);
    std::vector<Rect> fresh;
    std::vector<Rect> stale;
    for (const Rect& box : boxes) (laid && !OnStaleCanvases(box) ? fresh : stale).push_back(box);
    DrawApart(stale, drift_end, last_.steps.size(), /*clear=*/false);
    DrawApart(fresh, drift_end, canvases_begin_, /*clear=*/false);
    if (!fresh.empty()) {
      const std::vector<Rect> under = UnderCanvases(fresh);
      canvases_.PutOver(std::array{&under});
      ++with_canvases_laid_;
    }
    ++drifted_;
  }

  if (onto_window) {
    std::vector<Rect> shown = boxes;
    shown.insert(shown.end(), put_back.begin(), put_back.end());
    if (!drew_whole_ && ShowPart(shown, screen_size, kMostCopiesShown)) {
      CountShown(false);
      return true;
    }
    CountShown(true);
    return true;
  }
  // Reading makes the driver finish, as showing a window does.
  if (Hidden()) gpu_.Read({0, 0, 1, 1});
  SDL_SetRenderTarget(renderer, nullptr);
  if (!Hidden()) SDL_RenderCopy(renderer, picture_, nullptr, nullptr);
  CountShown(true);
  return true;
}

bool KeptFrame::DrawOverStillLayer(const std::vector<Rect>& boxes) {
  if (!DrawOverStillLayer(boxes, last_.steps.size())) return false;
  ++on_still_;
  return true;
}

bool KeptFrame::DrawOverStillLayer(const std::vector<Rect>& boxes, size_t end) {
  if (!still_frame_ || last_.HasFilters()) return false;
  FitPictures();
  if (!MakePicture(still_)) return false;
  std::vector<Rect> squares;
  for (const Rect& box : boxes) squares.push_back(still_squares_.OnSquares(box));
  // Boxes apart are made on the layer together and have it put back in one call; where two
  // overlap, box by box, since what is drawn over the layer must be drawn once.
  if (Apart(squares)) {
    DrawOverStillLayerApart(squares, end);
  } else {
    for (const Rect& box : squares) DrawOverStillLayerApart({box}, end);
  }
  return true;
}

void KeptFrame::DrawOverStillLayerApart(const std::vector<Rect>& boxes, size_t end) {
  // Where the canvases' layer holds what is drawn over the world, the still layer and what lies
  // over it hold the world alone, and the canvases are put over all of it in one call; but not
  // where the layer waits to be drawn again.
  if (end != last_.steps.size() || !CanvasesLaidFrom(0)) {
    return DrawOverStillLayerApart(boxes, end, /*laid=*/false);
  }
  std::vector<Rect> fresh;
  std::vector<Rect> stale;
  for (const Rect& box : boxes) (OnStaleCanvases(box) ? stale : fresh).push_back(box);
  if (!stale.empty()) DrawOverStillLayerApart(stale, end, /*laid=*/false);
  if (!fresh.empty()) DrawOverStillLayerApart(fresh, end, /*laid=*/true);
}

bool KeptFrame::OnStaleCanvases(const Rect& box) const {
  return std::ranges::any_of(canvas_stale_, [&](const Rect& stale) { return stale.Overlaps(box); });
}

void KeptFrame::DrawOverStillLayerApart(const std::vector<Rect>& boxes, size_t end, bool laid) {
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  if (laid) end = canvases_begin_;
  const float most_anew = kMostDrawnAnewOnTheStillLayer * static_cast<float>(size_.x * size_.y);
  float anew = 0;
  std::vector<StillSquares::Plan> plans;
  std::vector<Part> on_layer;
  for (const Rect& box : boxes) {
    StillSquares::Plan plan = still_squares_.PlanBox(box, last_, end, now_, shown_);
    // A box whose layer would hold nothing, or that would make too much of it anew, is drawn
    // whole.
    if (plan.cut == 0 || anew + plan.area_anew > most_anew) {
      plan.cut = 0;
    } else {
      anew += plan.area_anew;
      for (const Rect& pixels : plan.anew) on_layer.push_back({pixels, 0, plan.cut, true});
      for (const auto& added : plan.added) {
        on_layer.push_back({added.pixels, added.from, plan.cut, false});
      }
    }
    plans.push_back(std::move(plan));
  }
  if (!on_layer.empty()) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, still_);
    DrawParts(on_layer);
    SDL_SetRenderTarget(renderer, target);
  }
  std::vector<Rect> put_back;
  std::vector<Part> over;
  for (const StillSquares::Plan& plan : plans) {
    if (plan.cut > 0) {
      still_squares_.Keep(plan);
      put_back.push_back(plan.box);
    }
    over.push_back({plan.box, plan.cut, end, plan.cut == 0});
  }
  PutBack(still_, std::array{&put_back});
  DrawParts(over);
  if (laid) {
    std::vector<Rect> laid_over;
    for (const StillSquares::Plan& plan : plans) laid_over.push_back(plan.box);
    laid_over = UnderCanvases(laid_over);
    canvases_.PutOver(std::array{&laid_over});
    ++with_canvases_laid_;
  }
}

void KeptFrame::LayCanvases() {
  canvases_laid_ = false;
  std::vector<Rect> boxes = Disjoint(std::exchange(canvas_changes_, {}));
  const size_t begin = CanvasesBegin(last_);
  if (last_.HasFilters() || !ComposesOnALayer(last_, begin)) return canvases_.Forget();
  // Where nothing changed, the layer is not even made the target: changing it costs the driver a
  // pass of its own.
  if (boxes.empty() && canvases_.Holds(size_)) {
    canvases_begin_ = begin;
    canvases_laid_ = true;
    return;
  }
  // A small change, such as a sign on the HUD that moves in every frame, is drawn on the window
  // with the rest of the HUD there, and the layer is left to wait there, so that it is not made the
  // target in every frame; until it is drawn again, what lies there is drawn as before.
  if (canvases_.Holds(size_)) {
    std::vector<Rect> stale = canvas_stale_;
    stale.insert(stale.end(), boxes.begin(), boxes.end());
    stale = Disjoint(stale);
    if (stale.size() <= kMostStaleCanvases &&
        Area(stale) <= kMostStaleCanvasShare * static_cast<float>(size_.x * size_.y)) {
      canvas_stale_ = std::move(stale);
      canvases_begin_ = begin;
      canvases_laid_ = true;
      return;
    }
    boxes = std::move(stale);
  }
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (canvases_.BeginDrawing(size_, boxes)) {
    // Onto the layer cleared there, so each box once.
    DrawApart(boxes, begin, last_.steps.size(), /*clear=*/false);
    canvases_.Drawn();
    // Where the layer is transparent, putting it over changes nothing and costs its pixels.
    std::vector<Rect> reaches(last_.reaches.begin() + static_cast<std::ptrdiff_t>(begin),
                              last_.reaches.end());
    canvas_reach_ = Disjoint(BoxesAround(reaches, Vec2(size_), kMostCanvasReaches));
    canvas_stale_.clear();
    canvases_begin_ = begin;
    canvases_laid_ = true;
  } else {
    canvases_.Forget();
  }
  SDL_SetRenderTarget(renderer, target);
}

std::vector<Rect> KeptFrame::UnderCanvases(const std::vector<Rect>& boxes) const {
  std::vector<Rect> under;
  for (const Rect& box : boxes) {
    for (const Rect& reach : canvas_reach_) {
      const Rect both = box.Intersection(reach);
      if (!both.Empty()) under.push_back(both);
    }
  }
  return under;
}

bool KeptFrame::DrawOnPicture(const std::vector<Rect>& boxes) {
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  FitPictures();
  if (!MakePicture(picture_)) return false;
  SDL_SetRenderTarget(renderer, picture_);
  if (!DrawOverStillLayer(boxes)) DrawBoxes(boxes);
  // Reading makes the driver finish, as showing a window does.
  if (Hidden()) gpu_.Read({0, 0, 1, 1});
  SDL_SetRenderTarget(renderer, nullptr);
  return true;
}

}  // namespace doorstep
