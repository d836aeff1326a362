// The controls of the suite, each with the one set of names that every
// subcommand takes for it (in any case), and what each subcommand offers for
// it, for the unknown-name messages and the table in `orv --help`.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

struct Control {
  const char* title;             // "T Plus"
  std::vector<const char*> names;  // first the one the lists show
};
const std::vector<Control>& Controls();
// The control one of whose names is `name` (ASCII case aside), or nullptr.
const Control* FindControl(std::string_view name);

// What a subcommand offers: per control it serves, one of the control's names
// and what it has for it (the editor, the add-in, the program file).
using Offers = std::vector<std::pair<std::string, std::string>>;
struct OfferRegistrar {
  OfferRegistrar(int order, const char* subcommand, std::function<Offers()> offers);
};

// "MatrixIEditor" for "C:\\ORV\\Edit\\MatrixIEditor.dll": a library in the table.
std::string LibraryTitle(std::string_view windowsPath);

// The index among `offers` of the control `name` names. Throws CommandError
// when it names none ("unknown control NAME") or one the subcommand does not
// serve ("edit has nothing for M32"), either with the names it takes.
std::size_t ChooseControl(const char* subcommand, const std::string& name, const Offers& offers);
// "matrix_i, t_plus/Tplus, ...": every name of each control offered.
std::string OfferedNames(const Offers& offers);
// The table of `orv --help`: each control, its names, and what each
// subcommand offers for it.
std::string ControlTable();

}  // namespace orv
