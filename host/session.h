// The host of this process: the drawing, the construction view, where picks
// come from, and the transcript of what the add-in asked. The C functions
// of host_api.h work on it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/chaining.h"
#include "host/drawing.h"
#include "host/host_api.h"

namespace host {

enum class PickKind { Contours, Points };

// Answers the picks; the script (pick_script.h) and the terminal
// (terminal_picker.h) are the two sources.
class ORV_HOST_API PickSource {
 public:
  virtual ~PickSource();
  // The chains chosen, in order (empty: none); nothing for cancel.
  virtual std::optional<std::vector<Chain>> Chains(PickKind kind, const std::string& prompt) = 0;
  // The point picked, in world coordinates; nothing for cancel.
  virtual std::optional<Vec3> Point(const std::string& prompt) = 0;
};

class ORV_HOST_API Session {
 public:
  static Session& Current();

  void SetDrawing(Drawing drawing);
  Drawing& drawing() { return drawing_; }
  short constructionView() const;
  // False for an unknown view.
  bool SetConstructionView(short view);

  // Not owned; nullptr: every pick is cancelled, with a diagnostic.
  void SetPickSource(PickSource* source) { picks_ = source; }
  PickSource* pickSource() const { return picks_; }

  // Each line the host notes (CP1252): pickers started, picks asked and
  // answered, views set.
  void SetTranscript(std::function<void(const std::string&)> sink) { transcript_ = std::move(sink); }
  void Note(const std::string& line) const;

 private:
  Drawing drawing_;
  PickSource* picks_ = nullptr;
  std::function<void(const std::string&)> transcript_;
};

// The entity record of an entity (the pointer is the entity itself).
ORV_HOST_API __ent EntityRecord(const Drawing& drawing, const Entity& entity);
// "3 chains (5, 1, 2 elements)" and the like, for transcripts.
ORV_HOST_API std::string DescribeChains(const std::vector<Chain>& chains, PickKind kind);
// "%0.3f" of each coordinate, separated by blanks.
ORV_HOST_API std::string FormatPoint(Vec3 p);

}  // namespace host
