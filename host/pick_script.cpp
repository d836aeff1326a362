#include "host/pick_script.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "host/messages.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace host {

namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::optional<double> Number(const std::string& word) {
  platform::ScannedNumber n = platform::ScanNumber(word);
  // A number out of range would hand the add-in a point at infinity.
  if (!n.found() || n.length != word.size() || !std::isfinite(n.value)) return std::nullopt;
  return n.value;
}

class Parser {
 public:
  Parser(Drawing& d, ParsedPickScript& out) : d_(d), out_(out) {}

  void Line(int number, const std::vector<std::string>& words) {
    line_ = number;
    std::string step = Lower(words[0]);
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (open_) {
      if (step == "end") {
        open_.reset();
        if (!args.empty()) Error("end takes nothing");
      } else if (step == "chain") {
        if (args.size() != 1) return Error("chain takes one entity");
        if (auto el = Element(args[0])) {
          // One look at the drawing's ends for all the script's chains.
          if (!ends_) ends_ = std::make_unique<ChainEnds>(d_);
          out_.steps[*open_].chains.push_back(ChainFrom(d_, *ends_, *el->entity, el->reversed));
        }
      } else if (step == "elements") {
        if (args.empty()) return Error("elements takes one entity or more");
        // Each element goes on from the chain's end as single chaining
        // takes it; one written against its direction must meet it so.
        std::vector<ChainElement> elements;
        bool firstAsWritten = false;
        for (const std::string& a : args) {
          auto el = Element(a);
          if (!el) return;
          if (elements.empty()) firstAsWritten = el->reversed;
          const Entity* last = elements.empty() ? nullptr : elements.back().entity;
          Joining j = Join(elements, *el->entity, el->reversed ? std::optional<bool>(true) : std::nullopt,
                           firstAsWritten);
          if (j.fault == Joining::Fault::InChain) return Error(JoinFaultText(j.fault, Excerpt(el->entity->handle)));
          if (j.fault == Joining::Fault::Apart)
            return Error(JoinFaultText(j.fault, Excerpt(el->entity->handle)) + " at " + Excerpt(last->handle));
        }
        out_.steps[*open_].chains.push_back(ChainOf(std::move(elements)));
      } else {
        Error("\"" + Excerpt(words[0]) + "\" inside contours: chain, elements or end expected");
      }
      return;
    }
    PickStep s;
    s.line = number;
    if (step == "contours") {
      if (!args.empty()) Error("contours takes nothing; its chains follow up to end");
      s.kind = PickStep::Kind::Contours;
      out_.steps.push_back(s);
      open_ = out_.steps.size() - 1;
      openLine_ = number;
    } else if (step == "points") {
      s.kind = PickStep::Kind::Points;
      std::vector<ChainElement> picked;
      for (const std::string& a : args) {
        auto el = Element(a);
        if (!el) return;
        picked.push_back(*el);
      }
      s.chains.push_back(Chain{std::move(picked), false});
      out_.steps.push_back(std::move(s));
    } else if (step == "zero") {
      s.kind = PickStep::Kind::Zero;
      if (args.size() == 3) {
        auto x = Number(args[0]), y = Number(args[1]), z = Number(args[2]);
        if (!x || !y || !z) return Error("zero takes three numbers or an entity");
        s.point = {*x, *y, *z};
      } else if (args.size() == 1) {
        const Entity* e = Find(args[0]);
        if (!e) return;
        s.point = e->kind == Kind::Arc ? ArcCentre(*e) : e->e1;
      } else {
        return Error("zero takes three numbers or an entity");
      }
      out_.steps.push_back(s);
    } else if (step == "cancel") {
      if (!args.empty()) return Error("cancel takes nothing");
      out_.steps.push_back(s);
    } else if (step == "view") {
      std::string text;
      for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
      std::string why;
      std::optional<short> view = args.empty() ? std::nullopt : ParseView(d_.views, text, &why);
      if (!view) return Error(args.empty() ? "view takes a view number or nine matrix entries" : why);
      s.kind = PickStep::Kind::View;
      s.view = *view;
      out_.steps.push_back(s);
    } else if (step == "chain" || step == "elements" || step == "end") {
      Error(step + " outside contours");
    } else {
      Error("unknown step \"" + Excerpt(words[0]) + "\"");
    }
  }

  void Finish() {
    if (open_) {
      line_ = openLine_;
      Error("contours without end");
      open_.reset();
    }
  }

 private:
  void Error(const std::string& text) { out_.errors.push_back("line " + std::to_string(line_) + ": " + text); }

  const Entity* Find(const std::string& handle) {
    const Entity* e = d_.Find(handle);
    if (!e) Error("no entity " + Excerpt(handle) + " in the drawing");
    return e;
  }
  std::optional<ChainElement> Element(const std::string& word) {
    bool reversed = word.size() > 1 && word[0] == '-';
    const Entity* e = Find(reversed ? word.substr(1) : word);
    if (!e) return std::nullopt;
    return ChainElement{e, reversed};
  }
  Vec3 ArcCentre(const Entity& arc) {
    const View* v = d_.views.Find(arc.view);
    return v ? ToWorld(v->matrix, arc.center) : arc.center;
  }

  Drawing& d_;
  ParsedPickScript& out_;
  int line_ = 0, openLine_ = 0;
  std::optional<std::size_t> open_;  // the contours step that takes chains
  std::unique_ptr<ChainEnds> ends_;
};

}  // namespace

ParsedPickScript ParsePickScript(std::string_view text, Drawing& drawing) {
  ParsedPickScript out;
  Parser parser(drawing, out);
  int number = 0;
  for (const std::string& line : platform::SplitTextLines(text)) {
    ++number;
    std::vector<std::string> words = Words(line);
    if (!words.empty()) parser.Line(number, words);
  }
  parser.Finish();
  return out;
}

}  // namespace host
