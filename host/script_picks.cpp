#include "host/script_picks.h"

#include "host/messages.h"

namespace host {

namespace {
const char* Answer(PickStep::Kind kind) {
  switch (kind) {
    case PickStep::Kind::Contours: return "contours";
    case PickStep::Kind::Points: return "points";
    case PickStep::Kind::Zero: return "zero";
    case PickStep::Kind::Cancel: return "cancel";
    case PickStep::Kind::View: return "view";
  }
  return "?";
}
}  // namespace

void ScriptPicks::SetViews() {
  while (next_ < steps_.size() && steps_[next_].kind == PickStep::Kind::View) {
    Session::Current().SetConstructionView(steps_[next_].view);
    Session::Current().Note("view " + std::to_string(steps_[next_].view));
    ++next_;
  }
}

bool ScriptPicks::Load(std::string_view text) {
  ParsedPickScript parsed = ParsePickScript(text, Session::Current().drawing());
  errors_ = parsed.errors;
  failed_ = false;
  next_ = 0;
  steps_ = std::move(parsed.steps);
  if (!errors_.empty()) return false;
  SetViews();
  return true;
}

const PickStep* ScriptPicks::Next(const std::string& asked) {
  if (failed_) return nullptr;
  SetViews();
  if (next_ == steps_.size()) {
    errors_.push_back("end of script: the add-in asks for " + asked);
    failed_ = true;
    return nullptr;
  }
  return &steps_[next_++];
}

std::optional<std::vector<Chain>> ScriptPicks::Chains(PickKind kind, const std::string& prompt) {
  bool contours = kind == PickKind::Contours;
  std::string asked = std::string(contours ? "contours" : "points") + " (\"" + prompt + "\")";
  const PickStep* step = Next(asked);
  if (!step || step->kind == PickStep::Kind::Cancel) return std::nullopt;
  PickStep::Kind wanted = contours ? PickStep::Kind::Contours : PickStep::Kind::Points;
  if (step->kind != wanted) {
    errors_.push_back("line " + std::to_string(step->line) + ": the add-in asks for " + asked +
                      ", the script answers " + Answer(step->kind));
    failed_ = true;
    return std::nullopt;
  }
  return step->chains;
}

std::optional<Vec3> ScriptPicks::Point(const std::string& prompt) {
  std::string asked = "a zero point (\"" + prompt + "\")";
  const PickStep* step = Next(asked);
  if (!step || step->kind == PickStep::Kind::Cancel) return std::nullopt;
  if (step->kind != PickStep::Kind::Zero) {
    errors_.push_back("line " + std::to_string(step->line) + ": the add-in asks for " + asked +
                      ", the script answers " + Answer(step->kind));
    failed_ = true;
    return std::nullopt;
  }
  return step->point;
}

bool ScriptPicks::Finished() const { return errors_.empty() && next_ == steps_.size(); }

std::string ScriptPicks::Report() const {
  std::string report;
  for (const std::string& e : errors_) report += e + "\n";
  std::vector<std::string> unused;
  for (std::size_t i = next_; i < steps_.size(); ++i)
    unused.push_back("line " + std::to_string(steps_[i].line) + ": never reached (" + Answer(steps_[i].kind) + ")");
  for (const std::string& line : FirstAndCount(unused)) report += line + "\n";
  return report;
}

}  // namespace host
