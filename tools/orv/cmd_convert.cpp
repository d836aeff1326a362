// orv convert CONTROL FILE: rewrites a program file as its MZK file through
// the converter's export, as the T Plus and M Plus add-ins call it.
#include <sys/stat.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "converter/mzk_converters.h"
#include "orv/abi.h"
#include "platform/diagnostic_lines.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/orv/command.h"
#include "tools/orv/controls.h"

namespace {

constexpr const char* kConverterLibrary = "C:\\ORV\\KONVERT\\CimcoConverter.dll";
using CimcoConverterStart = char* (*)(const char*, const char*);

// The files beside the program file that may be its MZK file (names are
// matched without regard to case), each with the identity of what it holds.
// The converter puts a new file in place, so a written MZK file is a new one.
std::map<std::string, std::pair<dev_t, ino_t>> MzkCandidates(const std::string& programFile) {
  std::map<std::string, std::pair<dev_t, ino_t>> found;
  std::string name = platform::LastComponent(programFile);
  if (name.size() < 3) return found;
  std::string folder = programFile.substr(0, programFile.size() - name.size());
  std::string mzkName = name.substr(0, name.size() - 3) + "MZK";
  for (const std::string& path : platform::FindFiles(folder.empty() ? "." : folder, mzkName)) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) found[path] = {st.st_dev, st.st_ino};
  }
  return found;
}

// The controls the converter takes, by the names its callers pass, with
// their program files.
orv::Offers ConverterOffers() {
  orv::Offers offers;
  for (const converter::CimcoControl& c : converter::CimcoControls()) offers.emplace_back(c.name, c.extension);
  return offers;
}
orv::OfferRegistrar offers(60, "convert", ConverterOffers);

void Convert(const std::string& controlName, const std::string& file) {
  // The converter takes its names exactly as its callers spell them.
  std::string control = ConverterOffers()[orv::ChooseControl("convert", controlName, ConverterOffers())].first;
  orv::LoadedExport start = orv::LoadExportOrFail(kConverterLibrary, "CimcoConverterStart");
  std::string programFile = platform::MapPath(file);
  auto before = MzkCandidates(programFile);

  std::vector<std::string> said;
  {
    platform::DiagnosticLines collected;
    orv::TakeResultString(start.As<CimcoConverterStart>()(file.c_str(), control.c_str()));
    said = std::move(collected.lines);
  }

  orv::QuoteDiagnostics("convert " + file, said);
  // Success is this call's own: a converter that said why it did not convert
  // did not write the MZK file found changed (another call did).
  if (said.empty()) {
    for (const auto& [path, identity] : MzkCandidates(programFile)) {
      auto old = before.find(path);
      if (old == before.end() || old->second != identity) {
        orv::Print("wrote " + path);
        return;
      }
    }
    orv::PrintError("convert " + file + ": no MZK file written");
  }
  throw orv::CommandExit{2};
}

orv::CommandRegistrar registrar(60, "convert", [](CLI::App& app) {
  auto* command = app.add_subcommand("convert", "Rewrite a program file as its CIMCO MZK file beside it");
  auto control = std::make_shared<std::string>();
  auto file = std::make_shared<std::string>();
  command->add_option("CONTROL", *control, orv::OfferedNames(ConverterOffers()) + " (any case)")->required();
  command->add_option("FILE", *file, "The program file (deleted once converted)")->required();
  command->callback([control, file] { Convert(*control, *file); });
});

}  // namespace
