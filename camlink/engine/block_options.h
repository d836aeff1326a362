// The picking options that the block dialog offers beside the block: the
// turning check boxes ("Übergänge", "XY Ausgabe") of the turning and Matrix
// add-ins, or an add-in's own (the milling index output). The dialog adds
// their controls to its template and calls them at its steps.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "ui/data_exchange.h"
#include "ui/dialog_template.h"

namespace camlink {

class DLG_BauLaden;

class BlockOptions {
 public:
  virtual ~BlockOptions() = default;
  // The option controls, put into the dialog's template after the lists.
  virtual std::span<const ui::ControlTemplate> Controls() const = 0;
  // Their message map entries, when the dialog is made.
  virtual void Bind(DLG_BauLaden& dialog) = 0;
  // The dialog's start, before the members are first shown: the flags the
  // pickers read are cleared.
  virtual void Start(DLG_BauLaden& dialog) = 0;
  // Control id and text id of each option's label.
  virtual std::span<const std::pair<int, int>> Labels() const = 0;
  virtual void Exchange(ui::DataExchange& dx) = 0;
  // Each template row read, before the test whether it ends the template.
  virtual void TemplateRow(DLG_BauLaden& dialog, int unit, const std::string& text);
};

// The turning check boxes, shown by the profile's option rows.
std::unique_ptr<BlockOptions> TurningOptions();

}  // namespace camlink
