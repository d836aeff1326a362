// orv ui-demo: runs the sample dialog library under a script or a terminal.
#include <iostream>

#include "platform/cp1252.h"
#include "platform/printable.h"
#include "tools/orv/command.h"
#include "tools/orv/front_end.h"

namespace {

struct Options {
  std::string text;
  orv::FrontEndOptions ui;
} g_options;

void UiDemo() {
  orv::LoadedExport start = orv::LoadExportOrFail("C:\\ORV\\Edit\\UiDemo.dll", "UiDemoStart");
  std::string input = platform::Utf8ToCp1252(g_options.text);
  std::string result;
  orv::RunUnderFrontEnd(g_options.ui,
                        [&] { result = orv::TakeResultString(start.As<char* (*)(const char*)>()(input.c_str())); });
  orv::Print(platform::PrintableUtf8(result));
}

orv::CommandRegistrar registrar(90, "ui-demo", [](CLI::App& app) {
  CLI::App* command = app.add_subcommand("ui-demo", "Run the sample dialog library (UiDemoStart) under a front end");
  command->add_option("--text", g_options.text, "Text for the name field")->type_name("TEXT");
  orv::AddFrontEndOptions(*command, g_options.ui);
  command->callback(UiDemo);
});

}  // namespace
