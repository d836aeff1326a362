// The pick script as the source of the host's picks: each pick takes the
// next answer. An answer that does not fit the pick (points for contours),
// or a pick after the last answer, is an error of the run; from the first
// error on every pick is cancelled.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/pick_script.h"
#include "host/session.h"

namespace host {

class ORV_HOST_API ScriptPicks : public PickSource {
 public:
  // Reads the script against the session's drawing, which must stay as it
  // is while the script runs. Views before the first answer are set at once.
  // False, with the errors, when it does not parse.
  bool Load(std::string_view text);

  std::optional<std::vector<Chain>> Chains(PickKind kind, const std::string& prompt) override;
  std::optional<Vec3> Point(const std::string& prompt) override;

  // Every answer was used and nothing failed.
  bool Finished() const;
  // The errors and the answers never reached, one per line ("" when Finished).
  std::string Report() const;
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  void SetViews();
  // The next answer after the views before it, which are set; nullptr at the end.
  const PickStep* Next(const std::string& asked);

  std::vector<PickStep> steps_;
  std::size_t next_ = 0;
  std::vector<std::string> errors_;
  bool failed_ = false;
};

}  // namespace host
