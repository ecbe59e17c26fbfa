#pragma once

#include "ui/shell/widget_factory.h"

// Designer widgets that several built popups dress alike.
namespace cindervale::ui {

/// The blue button and the green one.
Button& CreateYesButton(WidgetFactory& w, std::string_view name, NodeRef parent, std::string_view label,
                        double fontSize, ClickAction action, const ButtonOptions& options = {});
Button& CreateGoButton(WidgetFactory& w, std::string_view name, NodeRef parent, std::string_view label, double fontSize,
                       ClickAction action, const ButtonOptions& options = {});

/// The close button of an overlay. It plays no click: closing has a sound of its own.
Button& CreateOverlayCloseButton(WidgetFactory& w, std::string_view name, NodeRef parent, ClickAction close);

struct CurrencyPill {
  std::string_view name;
  Box box;
  WidgetFactory::Picture icon;
  std::string_view valueName;
  double fontSize;
};

/// A dark plate with an icon and a balance. Answers the balance's text.
TextLabel& CreateCurrencyPill(WidgetFactory& w, NodeRef parent, const CurrencyPill& pill);

}  // namespace cindervale::ui
